// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one table from a member's method name ("-lh5-") to the decoder that reads it.

#include "unlha32/ByteSink.h"
#include "unlha32/ByteSource.h"

#include <cstdint>
#include <string_view>

namespace unlha {

// Decodes `originalSize` bytes of packed data into the sink; throws UnlhaError.
using DecodeFunction = void (*)(ByteSource& packed, uint64_t originalSize, ByteSink& out);

// The decoder for a method name, or null when the method is not read.
DecodeFunction FindDecoder(std::string_view method);

// "-lhd-" marks a folder entry: no data, nothing to extract.
bool IsFolderMethod(std::string_view method);

} // namespace unlha
