// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Windows-style path texts and their host paths.
//
// The program keeps every path as the Windows-style text the user typed or the
// settings hold ("C:\FSFW\pilots"), as bytes in code page 932. Only at the file
// system boundary is such a text resolved to a host path:
//  - "\" and "/" both separate components;
//  - "X:..." goes through the Wine prefix ($WINEPREFIX, default ~/.wine), where
//    dosdevices/x: links to the drive's host folder; when the prefix does not map
//    "z:", "Z:" stands for the host root "/", as Wine's default does;
//  - a text starting with "/" is a host path;
//  - a text starting with one "\" is the root of the current drive;
//  - "X:" alone (or "X:name") is relative to drive X's current folder: the process's
//    current folder when it lies on X, else X's root;
//  - any other text is relative to the process's current folder;
//  - "." is skipped and ".." goes up, but never above the drive's root;
//  - every component is matched without regard to case when the exact name does not
//    exist (as Wine does); a component that matches nothing is kept as typed, so a
//    path to a file yet to be created resolves too.
// Host names are UTF-8; the program sees them as code page 932 bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Wine prefix folder: $WINEPREFIX, else $HOME/.wine.
std::filesystem::path WinePrefix();

// The host folder a drive letter leads to, or nothing when the drive is not mapped.
std::optional<std::filesystem::path> DriveRoot(char driveLetter);

// True when the host folder is the root of a drive (where a search finds no "." and "..").
bool IsDriveRoot(const std::filesystem::path& hostFolder);

// Resolves a Windows-style path text to a host path. Returns nothing when the text
// names an unmapped drive or holds a name that cannot be converted to a host name
// (no valid code page 932, or a zero byte).
std::optional<std::filesystem::path> ResolvePath(std::string_view winPath);

// The host path of a text with every name taken as typed, none matched in another
// case. Whenever it exists, ResolvePath gives this same path: a reader may open it
// first and resolve the text only when that fails.
std::optional<std::filesystem::path> ExactHostPath(std::string_view winPath);

// The Windows-style text for a host path ("C:\FSFW"), choosing the drive whose root
// holds it (the longest match; "Z:" for the host root when nothing else does).
std::string ToWinPath(const std::filesystem::path& hostPath);

// The process's current folder as a Windows-style text.
std::string GetCurrentFolder();

// Makes the folder the process's current folder. Returns false when it cannot be entered.
bool SetCurrentFolder(std::string_view winPath);

// Name conversion between host names (UTF-8) and program names (code page 932).
// Returns nothing when the name cannot be held by the other side, or would not come
// back as the same name (the yen sign, which code page 932 stores as "\").
std::optional<std::string> HostNameToProgram(std::string_view utf8Name);
std::optional<std::string> ProgramNameToHost(std::string_view cp932Name);

// Path text helpers that work on the program's texts (both separators, drive letters).
std::string ExtractFileName(std::string_view winPath);  // "C:\a\b.air" -> "b.air"
std::string ExtractFileExt(std::string_view winPath);   // "C:\a\b.air" -> ".air", "" without a dot
std::string ExtractFileDir(std::string_view winPath);   // "C:\a\b.air" -> "C:\a"
std::string ChangeFileExt(std::string_view winPath, std::string_view ext); // "C:\a\w.vis", ".bk$" -> "C:\a\w.bk$"

} // namespace platform
