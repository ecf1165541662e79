// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/TrashInfo.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

using namespace platform;

namespace {

// One row of the round-trip table: a raw host path and the exact text PercentEncodePath must give
// for it.
struct EncodingCase {
    const char* path;
    const char* encoded;
};

class PercentEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// Each row is checked both ways, so an escape that decodes to something else fails here, and so
// does a bare character the decoder would change.
TEST_P(PercentEncodingTest, EncodesAsUrlsDoAndDecodesBack)
{
    const auto& c = GetParam();
    EXPECT_EQ(PercentEncodePath(c.path), c.encoded);
    EXPECT_EQ(PercentDecodePath(c.encoded), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    OddNames, PercentEncodingTest,
    ::testing::Values(EncodingCase {"/fsfw/pilots/c172.air", "/fsfw/pilots/c172.air"},
                      EncodingCase {"/fsfw/My Plane.air", "/fsfw/My%20Plane.air"},
                      EncodingCase {"/fsfw/100%.stn", "/fsfw/100%25.stn"},
                      // "表" in UTF-8, and a byte that is no UTF-8 at all: each byte on its own.
                      EncodingCase {"/fsfw/\xe8\xa1\xa8.air", "/fsfw/%E8%A1%A8.air"},
                      EncodingCase {"/fsfw/\xff.air", "/fsfw/%FF.air"},
                      EncodingCase {"/a+b&c=d#e?f;g:h.air", "/a%2Bb%26c%3Dd%23e%3Ff%3Bg%3Ah.air"},
                      EncodingCase {"/-_.!~*'()", "/-_.!~*'()"},
                      EncodingCase {"/tab\there\nnewline", "/tab%09here%0Anewline"}));

TEST(PercentEncoding, EveryByteComesBack)
{
    std::string all;
    // Starts at 1, not 0: the decoder refuses "%00" (see the next test), so a zero byte could not
    // come back.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const std::string encoded = PercentEncodePath(all);
    // Nothing but the characters a URL path keeps as they are, and the escapes.
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-_.!~*'()%"),
              std::string::npos);
    // Of the 255 bytes, 72 stay as they are (62 letters and digits plus the 10 of "/-_.!~*'()").
    // Every other byte becomes three characters, so the size is 255 + 2 * 183 = 621.
    EXPECT_EQ(encoded.size(), all.size() + 2 * (all.size() - 72));
    EXPECT_EQ(PercentDecodePath(encoded), all);
}

TEST(PercentEncoding, DecodingAcceptsLowerCaseAndRefusesWhatIsNoEscape)
{
    EXPECT_EQ(PercentDecodePath("/a%e8%a1%A8"), "/a\xe8\xa1\xa8");
    // These are escapes cut short, escapes with a non-hex digit, and one that would decode to a
    // zero byte; each makes the whole decode fail.
    for (const char* bad : {"/a%", "/a%2", "/a%zz", "/a%2g", "/a%00b"})
        EXPECT_FALSE(PercentDecodePath(bad)) << bad;
}

// The deletion date is local time; the time zone is pinned for the test.
class TrashInfoFormatTest : public ::testing::Test {
protected:
    void SetTimeZone(const char* zone)
    {
        // Overwrites TZ for the rest of the test; tzset makes the C library's local-time functions
        // see the change at once.
        setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override
    {
        // Puts back the TZ the fixture saw when it was built, or removes TZ if there was none, so
        // later tests do not inherit the pinned zone.
        if (hadZone_)
            setenv("TZ", oldZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // These are initialised in declaration order when the fixture is built, before any SetTimeZone
    // call. The value is copied into oldZone_ because a later setenv may overwrite the storage
    // getenv returned.
    const char* saved_ = std::getenv("TZ");
    bool hadZone_ = saved_ != nullptr;
    std::string oldZone_ = saved_ ? saved_ : "";
};

TEST_F(TrashInfoFormatTest, RecordHoldsTheEncodedPathAndTheLocalDeletionDate)
{
    const std::time_t when = 1714572189; // 2024-05-01 14:03:09 UTC
    SetTimeZone("UTC");
    EXPECT_EQ(FormatTrashInfo("/fsfw/My Plane.air", when),
              "[Trash Info]\nPath=/fsfw/My%20Plane.air\nDeletionDate=2024-05-01T14:03:09\n");
    // The POSIX zone "JST-9" is nine hours ahead of UTC, so the same instant 14:03:09 is written
    // as 23:03:09; a relative path is written unchanged.
    SetTimeZone("JST-9");
    EXPECT_EQ(FormatTrashInfo("pilots/a.air", when),
              "[Trash Info]\nPath=pilots/a.air\nDeletionDate=2024-05-01T23:03:09\n");
}

TEST(TrashInfoParse, ReadsWhatItWrites)
{
    // Time 0 gives a date that depends on the local zone, so only its length is checked: 19
    // characters for "YYYY-MM-DDTHH:MM:SS".
    const auto info = ParseTrashInfo(FormatTrashInfo("/fsfw/100% \xe8\xa1\xa8.air", 0));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, "/fsfw/100% \xe8\xa1\xa8.air");
    EXPECT_EQ(info->deletionDate.size(), 19u);
}

TEST(TrashInfoParse, ReadsRecordsOtherProgramsMayWrite)
{
    // CRLF line ends, a comment, an earlier section with its own Path, an unknown key, spaces
    // around "=" and DeletionDate before Path must all be accepted; only the Path under "[Trash
    // Info]" counts.
    const auto info = ParseTrashInfo("# made by hand\r\n"
                                     "[Other]\r\nPath=/not/this\r\n"
                                     "[Trash Info]\r\n"
                                     "Unknown=1\r\n"
                                     "DeletionDate = 2004-08-31T22:32:08\r\n"
                                     "Path = foo/bar%20baz\r\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, "foo/bar baz");
    EXPECT_EQ(info->deletionDate, "2004-08-31T22:32:08");
}

// Refused: empty text, no Path, a Path only in another section or before the header, an empty
// Path, a bad escape, and an embedded zero byte, which the sv literal keeps inside the view.
TEST(TrashInfoParse, RefusesARecordWithoutAValidPath)
{
    using namespace std::string_view_literals;
    // A raw zero byte (found by fuzz_trash_info) would restore to the path cut at it.
    for (const std::string_view bad : {""sv, "[Trash Info]\nDeletionDate=2004-08-31T22:32:08\n"sv,
                                       "[Other]\nPath=/a\n"sv, "[Trash Info]\nPath=\n"sv, "[Trash Info]\nPath=/a%zz\n"sv,
                                       "Path=/a\n[Trash Info]\n"sv, "[Trash Info]\nPath=/home\0/me/a.air\n"sv})
        EXPECT_FALSE(ParseTrashInfo(bad)) << bad;
}

} // namespace
