// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Our -lh5- compressor: LZ77 over the 8 KiB history with hash chains and lazy
// matching, coded in blocks with static Huffman codes built per block, in the bit
// stream every LHA decoder reads.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"

#include <cstdint>

namespace unlha {

class Lh5Encoder {
public:
    // Compresses everything `in` holds into `out`. Returns false, with part of the
    // stream written, as soon as the output reaches `limit` bytes: the data does not
    // shrink and is better stored. Memory use is fixed, whatever the input size.
    bool Encode(ByteSource& in, ByteSink& out, uint64_t limit);

    // Bytes written by the last Encode.
    uint64_t PackedSize() const { return packedSize_; }

private:
    uint64_t packedSize_ = 0;
};

} // namespace unlha
