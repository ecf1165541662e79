// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Deterministic noise for the made-up file contents: the same name always gives the
// same bytes, so two sample prefixes written from one build are identical.

#include <cstdint>
#include <string_view>

namespace samplesim {

class SampleRandom {
public:
    // Seeded from a text (FNV-1a), usually the file's base name and its kind.
    explicit SampleRandom(std::string_view seedText)
    {
        uint32_t hash = 2166136261u;
        for (char c : seedText)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        state_ = hash ? hash : 1u;
    }

    // xorshift32: never returns 0 and never sticks.
    uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    // A value from 0 to bound - 1 (bound > 0).
    uint32_t Below(uint32_t bound) { return Next() % bound; }

private:
    uint32_t state_;
};

} // namespace samplesim
