// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A byte source over memory the caller keeps alive.

#include "unlha32/ByteSource.h"

#include <string_view>

namespace unlha {

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(uint8_t* buffer, std::size_t size) override;
    uint64_t Skip(uint64_t size) override;

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace unlha
