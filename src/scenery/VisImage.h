// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The parts of a scenery library file image, found through the header's offsets.

#include "messages/Message.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scenery {

class VisImage {
public:
    struct Record {
        std::uint8_t Attribute;
        std::uint8_t State;
        std::string_view AreaText;
        std::string_view Title;
    };

    // Reads the image's parts. Every read stays inside the image; a part that lies
    // outside it, runs to its end without its terminator, or exceeds its capacity
    // fails the read. Returns true when every part was read; false otherwise, and
    // Failure() then says what was wrong and at which offset. The views point into
    // the image, which must outlive them.
    bool Parse(std::string_view image);

    const messages::Message& Failure() const { return failure_; }

    std::string_view Title;
    std::string_view Description;
    std::string_view OldList;    // without its two closing zero bytes; empty when absent
    std::string_view TailBlock;  // likewise
    std::vector<Record> Records; // in file order

private:
    template <typename Name>
    bool ReadText(std::size_t offset, std::size_t capacity, const Name& name,
                  std::string_view& text, std::size_t& next);
    bool ReadBlock(std::size_t wordOffset, const messages::Text& what, std::string_view& block);
    bool ReadAreaList();
    bool Fail(messages::Message reason);
    std::size_t Word(std::size_t offset) const;

    std::string_view image_;
    messages::Message failure_;
};

} // namespace scenery
