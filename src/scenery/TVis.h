// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The scenery library file held in memory: its two header texts, its area entries and
// the two blocks that are kept byte for byte. The file layout is in VisFormat.h.

#include "scenery/TScenery.h"
#include "scenery/VisFormat.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    LoadResult Load(std::string_view path);

    // Why the last Load refused its file, naming the file; empty after any other result.
    const std::string& LoadFailure() const { return loadFailure_; }

    // SaveAs(FileName).
    void Save();

    // Writes the library to a path; Modified becomes false and FileName the path. With
    // no library loaded there is nothing to write, and nothing is touched.
    // The file at the path is first copied to the backup name (the path with the
    // extension ".bk$"), replacing the previous backup, so one generation is kept; a
    // failed copy is ignored. The new image then replaces the file atomically, so the
    // path holds the old or the new library at every moment.
    // Throws platform::FileCreateError naming the file, with nothing written and
    // Modified and FileName unchanged, when the image cannot be laid out (a text over
    // its capacity or holding a zero byte, or an image larger than BufferSize) or the
    // file cannot be written.
    void SaveAs(std::string_view path);

    // Lays the whole file out in the buffer and returns its length in bytes. When the
    // length exceeds BufferSize, nothing past the buffer is written and the image must
    // be refused. Texts are written as they are; SaveAs checks their capacities first.
    int BuildImage(std::span<std::uint8_t, BufferSize> buffer) const;

    // Destroys the entry (found by identity) and marks the library modified; an entry
    // not in this library is left alone.
    void Remove(TScenery* entry);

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

private:
    void CheckCapacities(std::string_view path) const;

    std::vector<std::unique_ptr<TScenery>> entries_;
    std::string loadFailure_;
    std::int32_t tailLength_ = 0;
    std::int32_t oldListLength_ = 0;
    std::array<std::uint8_t, BufferSize> tailBlock_{};
    std::array<std::uint8_t, BufferSize> oldList_{};
};
