// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Telling where an LZH archive starts: at the start of a ".lzh" file, or after the
// program of a self-extracting ".exe". Only the first member header is looked at; the
// archiver reads the rest.

#include <cstdint>
#include <optional>
#include <string_view>

namespace installer {

// True when a member header starts at `offset`: a method "-lh?-" or "-lz?-" two bytes
// in, a header level of 0 to 3, and for levels 0 and 1 a matching header checksum
// (which keeps the method text inside an extractor's program from passing for one).
bool IsLzhHeaderAt(std::string_view bytes, std::size_t offset);

// The offset of the first member header in the bytes, if any.
std::optional<std::size_t> FindLzhHeader(std::string_view bytes);

} // namespace installer
