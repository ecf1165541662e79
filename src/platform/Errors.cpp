// SPDX-License-Identifier: GPL-2.0-or-later
#include "Errors.h"

namespace platform {
namespace {

std::string Describe(const char* what, const std::string& fileName, const std::string& reason)
{
    std::string text = std::string(what) + " \"" + fileName + "\"";
    if (!reason.empty())
        text += ": " + reason;
    return text;
}

} // namespace

FileOpenError::FileOpenError(const std::string& fileName, const std::string& reason)
    : PlatformError(Describe("Cannot open file", fileName, reason))
{
}

FileCreateError::FileCreateError(const std::string& fileName, const std::string& reason)
    : PlatformError(Describe("Cannot create file", fileName, reason))
{
}

} // namespace platform
