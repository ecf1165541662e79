// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What an install would do, before anything is written: one row per add-on found,
// each with its files, where each goes and what is there now. A preview shows the
// rows, lets the user tick or untick them and allow replacing; Install (Installer.h)
// then does what the ticked rows say.

#include "installer/PanelAssignment.h"
#include "messages/Message.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace installer {

enum class RowKind { Aircraft, Situation, Panel, Document, Scenery, Other };

enum class FileStatus {
    New,          // nothing of that name is there
    Same,         // the same bytes are there: skipped
    Differs,      // the installed file of this add-on differs: replaced when allowed
    Clash,        // the name belongs to another add-on: installed over it only when allowed
    NotInstalled, // listed only; the row's note says why
};

struct PlannedFile {
    std::size_t source = 0; // index into Plan::sources
    std::string member;     // the member's name in its source (Entry::name, UTF-8)
    uint64_t size = 0;
    std::string folder;     // the target folder as the simulator names it; empty when not installed
    std::string name;       // the target's file name, code page 932
    FileStatus status = FileStatus::NotInstalled;
    // Packed by the archiver into the archive `name` instead of copied (asleep).
    bool packed = false;
};

struct PlanRow {
    RowKind kind = RowKind::Other;
    std::string title;      // code page 932: read from the ".air" or ".stn" as the lists read it,
                            // else the file's name
    std::vector<PlannedFile> files;
    FileStatus status = FileStatus::NotInstalled; // the row's: the weightiest of its files
    messages::Message note; // why not installed, or what is in the way (naming the other add-on)
    bool ticked = false;    // to be installed; documents start unticked
    bool replace = false;   // allowed to replace what differs and to install over a clash
    // An FS95 aircraft that brings its ".pnl": what the panel set and its panel byte
    // need; nothing when the set already maps its character to its panel.
    std::optional<PanelAssignment> panel;

    // Can be ticked: it holds files that go somewhere.
    bool Installable() const { return status != FileStatus::NotInstalled; }
    // Ticked, and nothing in its way that it is not allowed to replace.
    bool Goes() const;
    // Ticked and blocked: a file differs or clashes and replacing is not allowed.
    bool Blocked() const;
};

struct Plan {
    std::vector<std::filesystem::path> sources; // host paths, as given
    std::vector<PlanRow> rows;
    std::vector<messages::Message> refusals;    // refused members, each naming the member and why
    bool asleep = false;
    // The FS95 panel set an install adds panel entries to; null for none (FS 5.1).
    panels::TFSPanels* panelSet = nullptr;
};

} // namespace installer
