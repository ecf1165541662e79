// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Members that Mac LHA stored in MacBinary: the data begins with a 128-byte header
// naming the file and the lengths of its data and resource forks, the forks follow,
// each padded to 128 bytes. The file a user wants elsewhere is the data fork.
//
// Nothing marks such a member but the writer's system byte ('m'), which Mac LHA sets for
// plain members too, so the header is recognised by its fields: the bytes MacBinary
// keeps zero, a name that is the member's own, fork lengths that account for the
// member's size, and either the CRC of a MacBinary II header or the zero tail of a
// MacBinary I one. Anything else is extracted as stored.

#include "unlha32/ByteSink.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace unlha {

// True when `header` (128 bytes) is the MacBinary header of a member called `name` whose
// data is `memberSize` bytes; `dataFork` then receives the data fork's length.
bool IsMacBinaryHeader(const uint8_t* header, std::string_view name, uint64_t memberSize, uint64_t& dataFork);

// Passes a member's data on, or only its data fork when it begins with a MacBinary
// header of that member.
class MacBinarySink : public ByteSink {
public:
    MacBinarySink(ByteSink& inner, std::string name, uint64_t memberSize);

    void Write(const uint8_t* data, std::size_t size) override;

    // Passes on what is still held back (a member shorter than a MacBinary header).
    void Finish();

private:
    ByteSink& inner_;
    std::string name_;
    uint64_t memberSize_;
    std::array<uint8_t, 128> header_{};
    std::size_t held_ = 0;
    bool decided_ = false;
    uint64_t pass_ = ~uint64_t{0}; // bytes still to pass on: the data fork, or everything
};

} // namespace unlha
