// SPDX-License-Identifier: GPL-2.0-or-later
#include "TestData.h"

#include <random>

namespace unlha_test {

// mt19937 is fully specified by the standard, so a given seed always yields the same bytes; each
// byte is the low 8 bits of one output.
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xFF);
    return s;
}

// Random words, each followed by a space, with "\r\n" among them for line breaks. The result is
// cut to exactly `size`, so it may end in the middle of a word.
std::string TextLike(std::size_t size, unsigned seed)
{
    static const char* const kWords[] = {"aircraft", "panel", "scenery", "the", "of", "and", "texture",
                                         "model", "runway", "altitude", "heading", "wind", "\r\n", "1995",
                                         "FS5", "garage", "pilots", "=", "[Section]", "Cessna"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < size) {
        s += kWords[rng() % (sizeof kWords / sizeof kWords[0])];
        s += ' ';
    }
    s.resize(size);
    return s;
}

// Each record is an opcode byte from 0x20 to 0x25, a zero byte and three random-walking 16-bit
// little-endian coordinates, 8 bytes in all. Opcode 0 adds 6 more, giving 14. The last record may
// be cut short.
std::string ModelLike(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s;
    int x = 0, y = 0, z = 0;
    while (s.size() < size) {
        const int op = static_cast<int>(rng() % 6);
        s += static_cast<char>(0x20 + op);
        s += '\0';
        x += static_cast<int>(rng() % 64) - 32;
        y += static_cast<int>(rng() % 16) - 8;
        z += static_cast<int>(rng() % 64) - 32;
        for (int v : {x, y, z}) {
            s += static_cast<char>(v & 0xFF);
            s += static_cast<char>((v >> 8) & 0xFF);
        }
        if (op == 0)
            s += std::string("\x06\x00\x10\x00\x00\x00", 6);
    }
    s.resize(size);
    return s;
}

std::string TextureLike(std::size_t side, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(side * side, '\0');
    for (std::size_t y = 0; y < side; ++y)
        for (std::size_t x = 0; x < side; ++x) {
            // Each 32x32 tile gets one base value, so tile (1,0) gives 7 % 40 + 0x40 = 0x47.
            // Values run from 0x40 to 0x67.
            const auto base = static_cast<int>(((x / 32) * 7 + (y / 32) * 13) % 40) + 0x40;
            // About one pixel in eight gets 0 to 4 added. This draws a second number only on that
            // branch, so the sequence depends on earlier draws.
            const int noise = (rng() % 8 == 0) ? static_cast<int>(rng() % 5) : 0;
            s[y * side + x] = static_cast<char>(base + noise);
        }
    return s;
}

// Fixed seeds give every run the same samples, so failures reproduce.
std::vector<Sample> Samples()
{
    return {
        {"empty", ""},
        {"one_byte", "x"},
        {"two_bytes", "ab"},
        {"long_run", std::string(300000, 'A')},
        {"random_small", RandomBytes(1000, 1)},
        {"random_large", RandomBytes(200000, 2)},
        {"text", TextLike(150000, 3)},
        {"model", ModelLike(120000, 4)},
        {"texture", TextureLike(256, 5)},
        {"mixed", TextLike(20000, 6) + RandomBytes(30000, 7) + std::string(70000, '\0') + ModelLike(40000, 8)},
    };
}

} // namespace unlha_test
