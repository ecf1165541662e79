// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The error classes of the platform. An error of one of these classes that no
// handler catches ends the current command and is shown in the standard error
// box (platform/ui/ErrorBox.h); the program goes on.

#include <stdexcept>
#include <string>

namespace platform {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened for reading. The message names the file.
class FileOpenError : public PlatformError {
public:
    explicit FileOpenError(const std::string& fileName, const std::string& reason = {});
};

// A file could not be created or written. The message names the file and the step.
class FileCreateError : public PlatformError {
public:
    explicit FileCreateError(const std::string& fileName, const std::string& reason = {});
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
