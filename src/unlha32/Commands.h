// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The four commands of Unlha, as documented in Unlha.h. Each returns the text for the
// output buffer and throws UnlhaError on failure.

#include "unlha32/CommandLine.h"

#include <string>

namespace unlha {

std::string RunAdd(const CommandLine& line);
std::string RunExtract(const CommandLine& line);
std::string RunList(const CommandLine& line);
std::string RunTest(const CommandLine& line);

} // namespace unlha
