// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The panel set file "<simulator>\panels\panelset.fs6": comment lines (first
// non-blank character ";") kept verbatim, and one panel line per entry:
// character, name and description. The simulator reads it in text mode, so a
// line feed alone also ends a line; it is written back with CR LF.

#include "history/VersionKeeper.h"
#include "panels/TFSPanel.h"
#include "platform/FileFingerprint.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panels {

class TFSPanels {
public:
    // The simulator folder the set was loaded from; Save writes to the same folder.
    std::string Folder;
    // The comment lines as read: leading blanks, the ";" and the line end ("\n")
    // included; the last line of a file that ends without a line end has none.
    std::vector<std::string> Comments;
    // The panel entries in file order; entries added later are appended. Dialog
    // list items point at them, so they are held by pointer and removed by identity.
    std::vector<std::unique_ptr<TFSPanel>> Entries;

    // Told before a save replaces the file, so that a recorded change keeps its
    // bytes; none outside one. Not owned.
    history::VersionKeeper* Keeper = nullptr;

    int CommentCount() const { return static_cast<int>(Comments.size()); }

    // Folder + "\panels\panelset.fs6".
    std::string FileName() const;

    // Replaces the whole set with the content of folder\panels\panelset.fs6.
    // A missing file or "panels" folder gives an empty set, silently.
    // A file that is there but cannot be read (no access, a folder of that name)
    // also leaves the set empty, marks it unreadable so that Save will not replace
    // it, and throws platform::FileOpenError naming the file.
    void Load(std::string_view folder);

    // True after a Load that found the file but could not read it.
    bool Unreadable() const { return unreadable_; }

    // The file's bytes for the current set: every comment first, in the order read,
    // then one line per entry (character, tab, name, tab, description); an entry
    // whose character is the zero byte has no line. Every line ends with CR LF.
    std::string Serialize() const;

    // Replaces the file with Serialize() atomically: a failure leaves the old file
    // as it was. Throws platform::FileCreateError naming the file and the reason,
    // also when the set is Unreadable() or the Keeper could not keep the file's bytes. The entries in memory never change.
    void Save();

    // Whether the file is still what the last Load read (or found missing) or the last
    // Save wrote, so that a save does not silently overwrite another program's
    // changes. Throws platform::FileOpenError when the file is there but cannot be read.
    platform::DiskChange DiskChangeSinceLoad() const;

    // Takes the given entry (by identity) out of Entries and discards it.
    void Remove(const TFSPanel* panel);

    // Reads the lines of a panel set file's content into the set (appending).
    void Parse(std::string_view content);

private:
    bool unreadable_ = false;
    // The file as last read or written; nothing when there was none.
    std::optional<platform::FileFingerprint> onDisk_;
};

} // namespace panels
