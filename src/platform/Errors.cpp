// SPDX-License-Identifier: GPL-2.0-or-later
#include "Errors.h"

#include "PlatformMessages.h"

namespace platform {
namespace {

// Empty reason bytes give the bare text with just the file name. A reason given as a message
// (Bytes() null) or as non-empty bytes fills the second place of the "because" text.
messages::Message Describe(const messages::Text& bare, const messages::Text& because, const std::string& fileName,
                           const messages::Argument& reason)
{
    const std::string* bytes = reason.Bytes();
    if (bytes && bytes->empty())
        return messages::Message(bare, {fileName});
    return messages::Message(because, {fileName, reason});
}

} // namespace

// A platform error's message comes back as a message and keeps the user's language. Any other
// exception, or a platform error made from bare text, gives its what() as bytes.
messages::Argument ReasonOf(const std::exception& error)
{
    const auto* platformError = dynamic_cast<const PlatformError*>(&error);
    if (platformError && !platformError->Said().Empty())
        return platformError->Said();
    return std::string(error.what());
}

// With the default reason, an empty string, the message names only the file.
FileOpenError::FileOpenError(const std::string& fileName, const messages::Argument& reason)
    : PlatformError(Describe(texts::CannotOpenFile, texts::CannotOpenFileBecause, fileName, reason))
{
}

FileCreateError::FileCreateError(const std::string& fileName, const messages::Argument& reason)
    : PlatformError(Describe(texts::CannotCreateFile, texts::CannotCreateFileBecause, fileName, reason))
{
}

} // namespace platform
