// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Reading what the aircraft lists need from an ".air" file: its title and, for the
// record layout of FS95, the byte that names the aircraft's panel.
//
// Two layouts, told apart by the file's size alone:
//  - FS 5.1 (5000 bytes or more): the byte at offset 8 is b; the title is the 30-byte
//    field at 48 + b, ending at its first zero byte.
//  - records (below 5000 bytes): records of id (4 bytes), length (4 bytes, signed,
//    little-endian) and data. The title is at offset 8, at most as many bytes as the
//    low byte of the first length, ending at its first zero byte; the panel character
//    is the first data byte of the first record of id 0x1000.
//
// Files written by hand or cut short by a failed copy do occur, so every read stays
// inside the bytes given and the record walk always ends; a damaged file still yields
// the title it holds (possibly empty) and then no panel character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace aircraft {

// Files of this size or more are in the FS 5.1 layout.
constexpr std::size_t Fs5LayoutSize = 5000;

// The record whose first data byte is the panel character.
constexpr uint32_t PanelRecordId = 0x1000;

// What was wrong with a file, if anything; the title read before it is kept.
enum class AirFileDefect {
    None,            // read as the layout says (also: a record file without a panel record)
    TitleCut,        // the file ends inside the title field or before the title's n bytes
    HeaderPastEnd,   // fewer than 8 bytes remain for a record header (a trailing fragment)
    LengthPastEnd,   // a record's data runs past the end of the file
    NegativeLength,  // a record's length is below zero, so the walk cannot go on
    EmptyPanelRecord // the panel record has no data byte
};

struct AirFileInfo {
    bool IsFS5 = false;
    std::string Title;        // bytes as the file holds them, code page 932
    int32_t PanelOffset = 0;  // file offset of the panel character; 0 when there is none
    uint8_t PanelChar = 0;    // 0 when there is none
    AirFileDefect Defect = AirFileDefect::None;
    std::size_t DefectOffset = 0; // where the defect was found (record start or field start)
};

// Reads the file's content, which must be the whole file when it is below
// Fs5LayoutSize bytes; for larger files the first Fs5LayoutSize bytes are enough.
// The layout is chosen by content.size(). Never reads outside `content`.
AirFileInfo ReadAirFile(std::string_view content);

} // namespace aircraft
