// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The packed data of one member: at most `limit` bytes of the archive, so a decoder
// can never read into the next header.

#include "unlha32/ByteSource.h"

namespace unlha {

class LimitedSource : public ByteSource {
public:
    LimitedSource(ByteSource& inner, uint64_t limit) : inner_(inner), left_(limit) {}
    std::size_t Read(uint8_t* buffer, std::size_t size) override;
    uint64_t Skip(uint64_t size) override;

    // Bytes of the limit not yet read.
    uint64_t Left() const { return left_; }

private:
    ByteSource& inner_;
    uint64_t left_;
};

} // namespace unlha
