// SPDX-License-Identifier: GPL-2.0-or-later
// The -lh5- coder and the decoders of its family, without archives around them.

#include "TestData.h"

#include "platform/Crc16.h"
#include "unlha32/HuffmanCode.h"
#include "unlha32/Lh5Encoder.h"
#include "unlha32/LhDecoder.h"
#include "unlha32/MemorySource.h"
#include "unlha32/Methods.h"
#include "unlha32/UnlhaError.h"

#include <gtest/gtest.h>

#include <random>

using namespace unlha;
using unlha_test::Sample;

namespace {

// Collects everything an encoder or decoder writes into one string, in the order of the Write
// calls, so a test can compare the whole output at once.
class StringSink : public ByteSink {
public:
    void Write(const uint8_t* data, std::size_t size) override { bytes.append(reinterpret_cast<const char*>(data), size); }
    std::string bytes;
};

// `shrank` is whatever Lh5Encoder::Encode returned. The tests decode the returned bytes only when
// it is true; for inputs that cannot shrink they only check that it is false.
std::string Encode(const std::string& input, bool& shrank)
{
    MemorySource in(input);
    StringSink out;
    Lh5Encoder encoder;
    shrank = encoder.Encode(in, out, input.size());
    return out.bytes;
}

// Looks up the decoder by method name and runs it with the claimed original size. FindDecoder
// gives nullptr for methods it does not read, so only names it knows may be passed here.
std::string Decode(const char* method, const std::string& packed, uint64_t size)
{
    MemorySource in(packed);
    StringSink out;
    FindDecoder(method)(in, size, out);
    return out.bytes;
}

} // namespace

TEST(Crc16, MatchesTheCheckValueOfTheArcCrc)
{
    const std::string text = "123456789";
    EXPECT_EQ(platform::Crc16::Of(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0xBB3D);
    // Pieces give the same as the whole (the 8-byte steps and the byte tail agree).
    const std::string data = unlha_test::RandomBytes(1001, 9);
    // 13 is one 8-byte step plus a 5-byte tail. The second call therefore starts off an 8-byte
    // boundary and covers the other 988 of the 1001 bytes.
    platform::Crc16 pieces;
    pieces.Update(reinterpret_cast<const uint8_t*>(data.data()), 13);
    pieces.Update(reinterpret_cast<const uint8_t*>(data.data()) + 13, data.size() - 13);
    EXPECT_EQ(pieces.Value(), platform::Crc16::Of(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

TEST(HuffmanCode, LimitsSkewedFrequenciesTo16BitsAndStaysComplete)
{
    // Fibonacci frequencies make an unlimited Huffman code 39 deep.
    std::vector<uint32_t> freq(40);
    // freq[i] runs 1, 1, 2, 3, 5, 8…, rising with i. That is why the check below requires each
    // length to be no longer than the one before it.
    uint32_t a = 1, b = 1;
    for (auto& f : freq) {
        f = a;
        const uint32_t c = a + b;
        a = b;
        b = c;
    }
    std::vector<uint8_t> lengths(freq.size());
    huffman::BuildLengths(freq.data(), static_cast<int>(freq.size()), 16, lengths.data());
    // Kraft sum scaled by 2^16: a code of length L adds 2^(16-L). Only a complete prefix code sums
    // to exactly 65536; for example, lengths 1, 2, 2 give 32768 + 16384 + 16384.
    uint64_t kraft = 0;
    for (std::size_t i = 0; i < freq.size(); ++i) {
        ASSERT_GE(lengths[i], 1);
        ASSERT_LE(lengths[i], 16);
        kraft += uint64_t{1} << (16 - lengths[i]);
        if (i > 0) { // more frequent, never longer
            EXPECT_LE(lengths[i], lengths[i - 1]);
        }
    }
    EXPECT_EQ(kraft, uint64_t{1} << 16);
}

class RoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(RoundTrip, DecodesToTheInputAndShrinksWhatCanShrink)
{
    const Sample& s = GetParam();
    bool shrank = false;
    const std::string packed = Encode(s.bytes, shrank);
    // A sample counts as incompressible when its name starts with "random" (rfind at 0 is a
    // starts-with test) or it has fewer than 3 bytes. Only shrank == false is required then, and
    // nothing is decoded.
    const bool incompressible = s.name.rfind("random", 0) == 0 || s.bytes.size() < 3;
    if (incompressible) {
        EXPECT_FALSE(shrank);
        return;
    }
    ASSERT_TRUE(shrank);
    EXPECT_LT(packed.size(), s.bytes.size());
    EXPECT_EQ(Decode("-lh5-", packed, s.bytes.size()), s.bytes);
}

INSTANTIATE_TEST_SUITE_P(Samples, RoundTrip, ::testing::ValuesIn(unlha_test::Samples()),
                         [](const auto& param) { return param.param.name; });

TEST(Decoders, RejectDamagedStreamsWithoutCrashingOrRunningOn)
{
    const std::string input = unlha_test::TextLike(50000, 11) + unlha_test::ModelLike(30000, 12);
    bool shrank = false;
    const std::string packed = Encode(input, shrank);
    ASSERT_TRUE(shrank);

    // Cut short: the decoder notices instead of inventing data.
    EXPECT_THROW(Decode("-lh5-", packed.substr(0, packed.size() / 2), input.size()), UnlhaError);
    // A claimed size far beyond the data ends at the data's end, quickly.
    EXPECT_THROW(Decode("-lh5-", packed, uint64_t{1} << 32), UnlhaError);

    // Damage anywhere: an error or output of the claimed size (the CRC then decides).
    std::mt19937 rng(13);
    // Every decoder gets damaged -lh5- streams on even rounds and plain random bytes of 1 to 3000
    // bytes on odd rounds. Either outcome passes, but an exception other than UnlhaError escapes
    // and fails the test.
    for (const char* method : {"-lh5-", "-lh6-", "-lh7-"}) {
        for (int round = 0; round < 300; ++round) {
            std::string bad = round % 2 == 0 ? packed : unlha_test::RandomBytes(1 + rng() % 3000, rng());
            // Bits are flipped only on even rounds; the random rounds are used as they come.
            for (int flips = 0; flips < 4 && round % 2 == 0; ++flips)
                bad[rng() % bad.size()] ^= static_cast<char>(1 << (rng() % 8));
            try {
                EXPECT_EQ(Decode(method, bad, input.size()).size(), input.size());
            } catch (const UnlhaError& e) {
                EXPECT_EQ(e.Code(), UnlhaCorruptData) << e.what();
            }
        }
    }
}

TEST(Decoders, StoredDataMustHoldTheWholeSize)
{
    // -lh0- copies the stored bytes, so two bytes for a claimed size of 3 must throw. -lh1- and
    // -lzs- have no decoder at all.
    EXPECT_EQ(Decode("-lh0-", "abc", 3), "abc");
    EXPECT_THROW(Decode("-lh0-", "ab", 3), UnlhaError);
    EXPECT_EQ(FindDecoder("-lh1-"), nullptr);
    EXPECT_EQ(FindDecoder("-lzs-"), nullptr);
}
