// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The scenery library file held in memory: its two header texts, its area entries and
// the two blocks that are kept byte for byte. The file layout is in VisFormat.h.

#include "history/VersionKeeper.h"
#include "messages/Message.h"
#include "scenery/TScenery.h"
#include "scenery/VisFormat.h"
#include "platform/FileFingerprint.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenery {

class TVis {
public:
    static constexpr std::size_t BufferSize = visformat::MaxFileSize;

    enum class LoadResult {
        Ok,
        CannotOpen,
        Refused, // opened, but not a library that can be read safely
    };

    TVis();
    TVis(const TVis&) = delete;
    TVis& operator=(const TVis&) = delete;

    // Reads the library at a path into the model, dropping every entry and unsaved
    // change first (asking is the caller's business). FileName becomes the path and
    // Modified false whatever the result.
    // Ok: the file was read; Loaded is true.
    // CannotOpen: the file could not be opened or read; Loaded is false, Entries is
    //   empty, the header texts and blocks keep what the last library held.
    // Refused: the file is larger than BufferSize, shorter than its header, or a part
    //   lies outside it, lacks its terminator or exceeds its capacity; the model is left
    //   as for CannotOpen and LoadFailure() names the file and the reason.
    // The file is only opened and read here; ReadImage takes the library over.
    LoadResult Load(std::string_view path);

    // The reading half of Load, on a file image held in memory: drops every entry and
    // unsaved change (Modified false), then takes the library over from the image.
    // Returns Ok or Refused as Load does; FileName is left alone and is the name that
    // LoadFailure() gives.
    LoadResult ReadImage(std::string_view image);

    // Why the last Load or ReadImage refused its image, naming the file; empty after
    // any other result.
    const messages::Message& LoadFailure() const { return loadFailure_; }

    // The library laid out as its file, or why it cannot be.
    struct FileImage {
        std::string Bytes;   // the whole file; empty when Refusal is set
        messages::Message Refusal; // a text over its capacity or holding a zero byte, or an
                                   // image larger than BufferSize; empty when Bytes holds it
    };

    // The writing half of SaveAs, in memory: the file's bytes for the model as it is,
    // whether a library is loaded or not; changes nothing.
    FileImage WriteImage() const;

    // SaveAs(FileName).
    void Save();

    // Writes the library to a path; Modified becomes false and FileName the path. With no
    // library loaded there is nothing to write, and nothing is written or changed
    // (callers ask Loaded first).
    // The file at the path is first copied to the backup name (the path with the
    // extension ".bk$"), replacing the previous backup, so one generation is kept; a
    // failed copy is ignored. The new image then replaces the file atomically, so the
    // path holds the old or the new library at every moment.
    // Throws platform::FileCreateError naming the file, with nothing written and
    // Modified and FileName unchanged, when WriteImage() refuses the library, the
    // Keeper could not keep the file's bytes, or the file cannot be written.
    void SaveAs(std::string_view path);

    // Lays the whole file out in the buffer and returns its length in bytes. When the
    // length exceeds BufferSize, nothing past the buffer is written and the image must
    // be refused. Texts are written as they are; WriteImage checks their capacities.
    int BuildImage(std::span<std::uint8_t, BufferSize> buffer) const;

    // Whether the file at FileName is still what the last Load read or the last save
    // wrote, so that a save does not silently overwrite another program's changes.
    // Unchanged also when no library is loaded (a save then writes nothing). Throws
    // platform::FileOpenError when the file is there but cannot be read.
    platform::DiskChange DiskChangeSinceLoad() const;

    // Destroys the entry (found by identity) and marks the library modified; an entry
    // not in this library is left alone.
    void Remove(TScenery* entry);

    // An entry taken out of the library, with the place it had, so that an undo can
    // put it back where it was.
    struct Detached {
        std::size_t index = 0;
        std::unique_ptr<TScenery> entry;
    };
    // Takes the entry (found by identity) out and marks the library modified; an entry
    // not in this library gives an empty Detached.
    Detached Detach(TScenery* entry);
    // Puts a detached entry back at its place (or last, when the list is shorter now)
    // and marks the library modified.
    void Reattach(Detached detached);

    // The area entries in file order; the library owns them.
    const std::vector<std::unique_ptr<TScenery>>& Entries() const { return entries_; }

    // The blocks as read by the last Load that read its file: the old list (the
    // simulator's list of deleted scenery) and the tail block.
    std::string_view OldList() const;
    std::string_view TailBlock() const;

    std::string FileName;    // the last Load's path, or the last written SaveAs path
    std::string Title;       // header text 1; at most 255 bytes
    std::string Description; // header text 2; at most 1023 bytes; lines joined by CR LF
    bool Modified = false;
    bool Loaded = false;
    // "Save Deleted Scenery": the old list is written back on saving. It stays in memory
    // either way, so turning the option on again restores it.
    bool SaveOldList = true;
    // Told before a save replaces a file, so that a recorded change keeps its bytes;
    // none outside one. Not owned.
    history::VersionKeeper* Keeper = nullptr;

private:
    void Forget();
    messages::Message CapacityRefusal() const;

    std::vector<std::unique_ptr<TScenery>> entries_;
    messages::Message loadFailure_;
    // The file at FileName as last read or written; nothing when neither happened.
    std::optional<platform::FileFingerprint> onDisk_;
    std::int32_t tailLength_ = 0;
    std::int32_t oldListLength_ = 0;
    std::array<std::uint8_t, BufferSize> tailBlock_{};
    std::array<std::uint8_t, BufferSize> oldList_{};
};

} // namespace scenery
