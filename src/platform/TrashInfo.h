// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The ".trashinfo" record of the freedesktop.org trash, which tells a file manager
// where a trashed entry came from and when it was deleted:
//
//     [Trash Info]
//     Path=/home/me/fsfw/pilots/My%20Plane.air
//     DeletionDate=2024-05-01T14:03:09
//
// The path is the file system's bytes escaped as in URLs; the date is local time.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Escapes the bytes of a path as URLs do (RFC 2396): letters, digits, "/" and the
// marks - _ . ! ~ * ' ( ) stay as they are; every other byte becomes "%XX" with
// upper-case hex digits (a space "%20", "%" "%25", each byte of a UTF-8 name its own).
std::string PercentEncodePath(std::string_view bytes);

// Undoes PercentEncodePath, accepting hex digits of either case. Nothing when a "%"
// is not followed by two hex digits or a zero byte would result, escaped or raw (no
// path holds one).
std::optional<std::string> PercentDecodePath(std::string_view text);

// The record's text for an entry whose original path (absolute, or relative to the
// top folder of a per-volume trash) is `path`, deleted at `deletedAt`, written in the
// local time zone as YYYY-MM-DDThh:mm:ss.
std::string FormatTrashInfo(std::string_view path, std::time_t deletedAt);

struct TrashInfo {
    std::string path;          // decoded; absolute, or relative to the trash's top folder
    std::string deletionDate;  // as written; empty when the record has none
};

// Reads a record: Path and DeletionDate of its "[Trash Info]" group (other groups,
// comments and unknown keys are passed over; "\r\n" line ends are accepted). Nothing
// when the group has no Path, or its Path is empty or badly escaped.
std::optional<TrashInfo> ParseTrashInfo(std::string_view text);

} // namespace platform
