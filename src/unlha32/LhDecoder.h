// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The decoder of the -lh5-, -lh6- and -lh7- methods: LZ77 over a sliding history,
// coded in blocks, each block with its own Huffman codes for literals and match
// lengths, for match distances, and for the lengths of the first code. The methods
// differ only in the size of the history (2^DictBits bytes).

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"

#include <cstdint>

namespace unlha {

template <int DictBits>
class LhDecoder {
public:
    // Decodes `originalSize` bytes from `packed` into `out`. Throws UnlhaError
    // (UnlhaCorruptData) when the data is no valid stream or ends too early. Memory use
    // is the history plus fixed buffers, whatever the sizes claim.
    static void Decode(ByteSource& packed, uint64_t originalSize, ByteSink& out);
};

extern template class LhDecoder<13>;
extern template class LhDecoder<15>;
extern template class LhDecoder<16>;

} // namespace unlha
