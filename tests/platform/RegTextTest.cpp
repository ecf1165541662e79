// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/RegText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Every key with its values as "name=bytes" texts, in file order.
std::vector<std::string> Contents(const RegDocument& doc)
{
    std::vector<std::string> contents;
    for (const RegSection& section : doc.sections) {
        contents.push_back("[" + section.keyPath + "]");
        for (const auto& [name, value] : section.Values())
            contents.push_back(name + "=" + std::to_string(value.type) + ":" + value.data);
    }
    return contents;
}

// Keys of other programs are written back as read. A hex value whose continuation never
// came reads as missing, and must neither turn valid nor take in the line after it once
// the text is written and read again.
TEST(RegTextTest, WrittenTextReadsBackToTheSameValues)
{
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> contents;
    } cases[] = {
        {"wrapped", "[a]\n\"A\"=hex:01,\\\n  02\n\"B\"=dword:00000001\n",
         {"[a]", std::string("A=3:\x01\x02", 6), std::string("B=4:\x01\0\0\0", 8)}},
        {"cut short by the next key", "[a]\n\"A\"=hex:01\\\n[b]\n\"B\"=dword:00000001\n",
         {"[a]", "[b]", std::string("B=4:\x01\0\0\0", 8)}},
        {"cut short by the end", "[a]\n\"B\"=dword:00000001\n\"A\"=hex:01\\",
         {"[a]", std::string("B=4:\x01\0\0\0", 8)}},
        // Joined with an empty line, it ends in "\" once the CR before it is trimmed.
        {"ending in a backslash after the join",
         "[a]\n\"A\"=hex:01,\\\r\\\r\n\n\"B\"=dword:00000001\n",
         {"[a]", std::string("B=4:\x01\0\0\0", 8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RegDocument doc = ParseRegText(c.text);
        EXPECT_EQ(Contents(doc), c.contents);
        const std::string written = doc.Format();
        const RegDocument again = ParseRegText(written);
        EXPECT_EQ(Contents(again), c.contents) << written;
        EXPECT_EQ(again.Format(), written);
    }
}

} // namespace
