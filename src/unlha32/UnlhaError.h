// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one error type inside the archiver: a result code for the caller and a reason
// for the output buffer. Thrown wherever a step fails and caught only at the entry point.

#include "unlha32/Unlha.h"

#include <stdexcept>
#include <string>

namespace unlha {

class UnlhaError : public std::runtime_error {
public:
    UnlhaError(UnlhaResult code, const std::string& reason) : std::runtime_error(reason), code_(code) {}
    UnlhaResult Code() const { return code_; }

private:
    UnlhaResult code_;
};

} // namespace unlha
