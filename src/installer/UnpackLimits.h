// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The limits that keep an archive bomb from filling the disk: at most 2 GiB unpacked,
// and at most 1,000 bytes unpacked for each byte of the archive. Sizes in headers can
// lie, so the bytes actually read are counted too.

#include <cstdint>
#include <string>

namespace installer {

inline constexpr uint64_t MaxUnpackedBytes = uint64_t{2} << 30;
inline constexpr uint64_t MaxRatio = 1000;

class UnpackLimits {
public:
    // `archiveBytes`: the source's size on disk; 0 for a folder, which has no ratio.
    explicit UnpackLimits(uint64_t archiveBytes) : archiveBytes_(archiveBytes) {}

    // Counts `bytes` more of `member`. Throws SourceError naming the member once a
    // limit is passed.
    void Count(uint64_t bytes, const std::string& member);

    uint64_t Total() const { return total_; }

private:
    uint64_t archiveBytes_;
    uint64_t total_ = 0;
};

} // namespace installer
