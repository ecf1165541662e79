// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes to the panel set reader. What the writer makes of them must
// read back to the same comments and entries and write to the very same bytes, or a
// save followed by a load would change the user's panels.

#include "panels/TFSPanels.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A comment read without a line end (the file's last line) gets one on writing.
bool SameComment(const std::string& read, const std::string& readBack)
{
    if (!read.empty() && read.back() == '\n')
        return readBack == read;
    return readBack.size() == read.size() + 1 && readBack.back() == '\n'
        && readBack.compare(0, read.size(), read) == 0;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "panel set round trip: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    panels::TFSPanels first;
    first.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = first.Serialize();

    panels::TFSPanels second;
    second.Parse(written);
    if (second.Serialize() != written)
        Fail("the written file writes differently after reading it back");
    if (second.Comments.size() != first.Comments.size() || second.Entries.size() != first.Entries.size())
        Fail("lines were gained or lost");
    for (std::size_t i = 0; i < first.Comments.size(); ++i) {
        if (!SameComment(first.Comments[i], second.Comments[i]))
            Fail("a comment changed");
    }
    for (std::size_t i = 0; i < first.Entries.size(); ++i) {
        const panels::TFSPanel& a = *first.Entries[i];
        const panels::TFSPanel& b = *second.Entries[i];
        if (a.PanelChar != b.PanelChar || a.PanelName != b.PanelName || a.Description != b.Description
            || a.Info != b.Info || a.IsDefault != b.IsDefault)
            Fail("an entry changed");
    }
    return 0;
}
