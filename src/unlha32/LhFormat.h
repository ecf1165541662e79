// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The constants of the -lh5- family's bit stream, shared by decoder and encoder.

namespace unlha::lh {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kNc = 256 + kMaxMatch - kMinMatch + 2; // literals and match lengths: 510
constexpr int kCBits = 9;                            // bits of a count of kNc
constexpr int kNt = 19;                              // symbols of the temporary table
constexpr int kTBits = 5;

// Distance codes: one per bit length of a distance below the history size.
constexpr int PositionCodes(int dictBits) { return dictBits + 1; }
// -lh5- counts its 14 codes in 4 bits; -lh6- and -lh7- need 5.
constexpr int PositionCountBits(int dictBits) { return dictBits < 15 ? 4 : 5; }

} // namespace unlha::lh
