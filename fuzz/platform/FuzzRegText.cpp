// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the settings file parser and writer, in memory. Written out
// and read again, every key must hold the same values. Stored into the program's key,
// as a settings write stores them, the values found must read back as stored, and
// storing them again into what was read must give the very same text.

#include "platform/RegText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "settings text round trip: %s\n", what);
    std::abort();
}

bool SameValues(const platform::RegValues& a, const platform::RegValues& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].second.type != b[i].second.type
            || a[i].second.data != b[i].second.data)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::RegDocument doc = platform::ParseRegText(text);
    std::vector<platform::RegValues> keys;
    platform::RegValues found;
    for (const platform::RegSection& section : doc.sections) {
        keys.push_back(section.Values());
        found.insert(found.end(), keys.back().begin(), keys.back().end());
    }

    const platform::RegDocument again = platform::ParseRegText(doc.Format());
    if (again.sections.size() != doc.sections.size())
        Fail("keys were gained or lost");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (again.sections[i].keyPath != doc.sections[i].keyPath)
            Fail("a key changed its name");
        if (!SameValues(again.sections[i].Values(), keys[i]))
            Fail("a key's values changed");
    }

    const std::string key = "HKEY_CURRENT_USER\\Software\\MIRELTA\\TALVEN";
    const platform::RegValues stored = doc.SetValues(key, found);
    const std::string written = doc.Format();
    platform::RegDocument read = platform::ParseRegText(written);
    const platform::RegSection* section = read.Find(key);
    if (!section || !SameValues(section->Values(), stored))
        Fail("stored values do not read back");
    read.SetValues(key, found);
    if (read.Format() != written)
        Fail("storing the same values again changed the text");
    return 0;
}
