// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Where the archiver writes bytes to. Failures throw UnlhaError.

#include <cstddef>
#include <cstdint>

namespace unlha {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void Write(const uint8_t* data, std::size_t size) = 0;
};

} // namespace unlha
