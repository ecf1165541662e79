// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/Lh5Encoder.h"

#include "unlha32/BitWriter.h"
#include "unlha32/LhBlockWriter.h"
#include "unlha32/LhFormat.h"
#include "unlha32/MatchFinder.h"

#include <memory>

namespace unlha {

namespace {

constexpr int kDictBits = 13;
// Candidates examined per position, and the held match from which the next position is
// not searched for a longer one: on the benchmark's mixed corpus, halving the chain and
// skipping that search costs 0.2% of size and saves a fifth of the packing time.
constexpr int kMaxChain = 128;
constexpr int kLazyLimit = 24;
// A 3-byte match far back costs about as much as three literals: take it only near.
constexpr uint32_t kFarForShortMatch = 2048;

} // namespace

bool Lh5Encoder::Encode(ByteSource& in, ByteSink& out, uint64_t limit)
{
    BitWriter bits(out);
    auto blocks = std::make_unique<LhBlockWriter>(bits, kDictBits);
    auto finder = std::make_unique<MatchFinder>(in, kDictBits, kMaxChain);

    // Lazy matching: a match found at one position is held back for one byte, and
    // dropped for a literal when the next position starts a longer match.
    MatchFinder::Match held;
    uint8_t heldByte = 0;
    bool holding = false;
    for (int avail = finder->Available(); avail > 0; avail = finder->Available()) {
        MatchFinder::Match here =
            holding && held.length >= kLazyLimit ? MatchFinder::Match{} : finder->Longest(holding ? held.length : 0);
        if (here.length == lh::kMinMatch && here.distance >= kFarForShortMatch)
            here.length = 0;
        if (holding && held.length >= lh::kMinMatch && here.length <= held.length) {
            // The held match starts one byte back and covers this byte.
            blocks->Match(held.length, held.distance);
            for (int k = 1; k < held.length; ++k) {
                finder->Advance();
                finder->Available();
            }
            holding = false;
            held = {};
        } else {
            if (holding)
                blocks->Literal(heldByte);
            held = here;
            heldByte = finder->Byte();
            holding = true;
            finder->Advance();
        }
        if (bits.Size() >= limit) {
            packedSize_ = bits.Size();
            return false;
        }
    }
    if (holding)
        blocks->Literal(heldByte);
    blocks->Finish();
    bits.Finish();
    packedSize_ = bits.Size();
    return packedSize_ < limit;
}

} // namespace unlha
