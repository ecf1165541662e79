// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the archiver reads bytes from: an archive or file on disk, or memory (tests,
// fuzzing). Failures throw UnlhaError.

#include <cstddef>
#include <cstdint>

namespace unlha {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Reads up to `size` bytes; fewer only at the end. Returns the count (0 at the end).
    virtual std::size_t Read(uint8_t* buffer, std::size_t size) = 0;

    // Passes over `size` bytes. Returns how many there were (fewer at the end).
    virtual uint64_t Skip(uint64_t size);
};

} // namespace unlha
