// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The file search of FileSearch.h that also reads the first bytes of each file it
// finds, for the lists that show a title read from each of thousands of files.

#include <cstddef>
#include <functional>
#include <string_view>

namespace platform {

// One file found, valid only during the call that receives it: the caller copies what
// it keeps.
struct FoundFileHead {
    std::string_view name; // the file's name as code page 932 bytes, no folder
    std::string_view head; // the file's first bytes: headBytes of them, or all when it is shorter
};

// Finds the files FindFiles(winPattern) finds (no folders, hidden or system entries)
// and calls `visit` for each, in the order of the search, with its first `headBytes`
// bytes. Each file is opened relative to the folder the search holds open, without
// resolving its path again, and its head is read with one read: for a plain file a
// read that returns less than asked has met the file's end.
//
// A file found that cannot be opened or read, or that is no plain file (a pipe, a
// device), ends the search with FileOpenError naming it as the pattern's folder text
// followed by its name ("C:\FSFW\pilots\" + "b.air"); the files visited before it
// stay visited. A file that is gone by the time it is opened is skipped. A missing
// folder or unmapped drive visits nothing. What `visit` throws ends the search too and
// goes on to the caller.
void ReadFileHeads(std::string_view winPattern, std::size_t headBytes,
                   const std::function<void(const FoundFileHead&)>& visit);

} // namespace platform
