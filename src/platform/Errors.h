// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The error classes of the platform. An error of one of these classes that no
// handler catches ends the current command and is shown in the standard error
// box (platform/ui/Dialogs.h); the program goes on. An error made from a message
// is shown in the user's language; what() is its English, for logs and tests.

#include "messages/Message.h"

#include <stdexcept>
#include <string>

namespace platform {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit PlatformError(const messages::Message& said)
        : std::runtime_error(messages::English(said)), said_(said)
    {
    }

    // What the error says, as a message; empty for an error made from bare text.
    const messages::Message& Said() const { return said_; }

private:
    messages::Message said_;
};

// What `error` says, to fill the place of a reason: its message, or its bare text.
messages::Argument ReasonOf(const std::exception& error);

// A file could not be opened for reading. The message names the file and, unless
// `reason` is empty bytes, why: a message of platform/PlatformMessages.h or the
// system's own words.
class FileOpenError : public PlatformError {
public:
    explicit FileOpenError(const std::string& fileName, const messages::Argument& reason = std::string());
};

// A file could not be created or written. The message names the file and the step.
class FileCreateError : public PlatformError {
public:
    explicit FileCreateError(const std::string& fileName, const messages::Argument& reason = std::string());
};

// A settings value is missing, of the wrong type, or the settings file cannot be written.
class RegistryError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// A folder or drive cannot be entered, or another input/output failure.
class InOutError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

} // namespace platform
