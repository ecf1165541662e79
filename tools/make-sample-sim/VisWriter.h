// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes a scenery library file ("world.vis"): a 36-byte header of offsets, the
// library title and description, the fixed block, the old list, the area records and
// the tail block, laid out one after the other in that order.

#include <cstdint>
#include <string>
#include <vector>

namespace samplesim {

struct VisArea {
    std::string title;     // code page 932 bytes, at most 255
    std::string areaText;  // the record's first text, at most 1023
    uint8_t state;         // 0 sleeping, 3 default scenery, anything else available
    uint8_t attribute;     // kept by the program, never interpreted
};

class VisWriter {
public:
    VisWriter(std::string title, std::string description);

    void AddArea(VisArea area) { areas_.push_back(std::move(area)); }

    // A block is read back up to its first pair of zero bytes, and a leading zero
    // makes it empty, so a block must not start or end with a zero nor hold two in a
    // row; the writer adds the closing pair.
    void SetOldList(std::string block) { oldList_ = std::move(block); }
    void SetTailBlock(std::string block) { tailBlock_ = std::move(block); }

    const std::vector<VisArea>& Areas() const { return areas_; }

    // The whole file. Throws std::invalid_argument when a text or block breaks the
    // rules above or the file would pass the 30720 bytes the program reads.
    std::string Build() const;

private:
    std::string title_;
    std::string description_;
    std::string oldList_;
    std::string tailBlock_;
    std::vector<VisArea> areas_;
};

} // namespace samplesim
