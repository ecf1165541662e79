// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Building the Huffman codes the encoder writes: code lengths limited to 16 bits and
// the canonical codes the decoders rebuild from those lengths alone.

#include <cstdint>

namespace unlha::huffman {

// Fills one length per symbol: 0 for a symbol of frequency 0, otherwise at most
// maxLength, with shorter codes for more frequent symbols. Needs at least two symbols
// of non-zero frequency; the code it gives is complete.
void BuildLengths(const uint32_t* frequencies, int count, int maxLength, uint8_t* lengths);

// The canonical codes for the lengths: by length, then by symbol, shortest first.
void BuildCodes(const uint8_t* lengths, int count, uint16_t* codes);

} // namespace unlha::huffman
