// SPDX-License-Identifier: GPL-2.0-or-later
#include "SampleCatalogue.h"

#include <algorithm>
#include <cctype>

namespace samplesim {
namespace {

// Japanese words in code page 932.
const std::string Cessna = "\x83\x5a\x83\x58\x83\x69";              // セスナ
const std::string Trainer = "\x97\xfb\x8f\x4b\x8b\x40";             // 練習機
const std::string Biplane = "\x95\xa1\x97\x74\x8b\x40";             // 複葉機
const std::string Sora = "\x83\x5c\x83\x89";                        // ソラ: 0x5C, a "\", as trail byte
const std::string TwinEngine = "\x91\x6f\x94\xad\x8b\x40";          // 双発機
const std::string NightFlight = "\x96\xe9\x8a\xd4\x94\xf2\x8d\x73"; // 夜間飛行
const std::string Training = "\x8c\x50\x97\xfb";                    // 訓練
const std::string AroundFuji = "\x95\x78\x8e\x6d\x8e\x52\x8e\xfc\x95\xd3"; // 富士山周辺
const std::string Fuji = "\x95\x78\x8e\x6d\x8e\x52";                // 富士山
const std::string Sightseeing = "\x97\x56\x97\x97\x94\xf2\x8d\x73"; // 遊覧飛行
const std::string TokyoBay = "\x93\x8c\x8b\x9e\x98\x70";            // 東京湾
const std::string Above = "\x8f\xe3\x8b\xf3";                       // 上空
const std::string NorthernLakes = "\x96\x6b\x82\xcc\x8c\xce\x90\x85\x92\x6e\x95\xfb"; // 北の湖水地方
const std::string Gauges = "\x8c\x76\x8a\xed\x94\xd5";              // 計器盤
const std::string ForNight = "\x96\xe9\x8a\xd4\x97\x70";            // 夜間用

// Builds an FS95 record-layout aircraft, leaving titleShift and fs5Size at 0. The panel character
// must have a line in Fs95PanelSet, and each texture extension gets a base colour 0x10 above the
// one before it, in SamplePrefix::WriteAircraft.
SampleAircraft Fs95Aircraft(std::string name, std::string title, char panelChar, int stations,
                            std::vector<std::string> textures, uint8_t colour, bool sleeping = false)
{
    SampleAircraft a;
    a.name = std::move(name);
    a.title = std::move(title);
    a.panelChar = panelChar;
    a.modelStations = stations;
    a.textureExtensions = std::move(textures);
    a.colour = colour;
    a.sleeping = sleeping;
    return a;
}

// Builds an FS 5.1 aircraft: panelChar stays 0 and the base colour is always 0x60. A titleShift b
// puts the title field at byte 48 + b of the .air file, and size is the whole file size, which
// must be 5000 or more.
SampleAircraft Fs5Aircraft(std::string name, std::string title, uint8_t titleShift, std::size_t size,
                           int stations, std::vector<std::string> textures, bool sleeping = false)
{
    SampleAircraft a;
    a.name = std::move(name);
    a.title = std::move(title);
    a.titleShift = titleShift;
    a.fs5Size = size;
    a.modelStations = stations;
    a.textureExtensions = std::move(textures);
    a.colour = 0x60;
    a.sleeping = sleeping;
    return a;
}

} // namespace

// Each panel character used here ('0', '1', '2', '3', '4', '5', '>', '6', 'a') has a line in
// Fs95PanelSet. '0' and '3' are each shared by two aircraft. Aircraft marked sleeping are packed
// only when the archiver works; otherwise they stay available.
SampleSimulator SampleCatalogue::Fs95()
{
    SampleSimulator sim;
    sim.label = "FS95";
    sim.folder = "FSFW";
    sim.garage = "Garage";
    // Colours step by 0x10 per texture, so airliner's three textures use 0x80, 0x90 and 0xA0. The
    // highest base here is 0xA8 (nightjet's second texture). With the stripe's +0x40 and up to +2
    // noise, no pixel passes 0xEA.
    sim.aircraft = {
        Fs95Aircraft("trainer", "Orvik Trainer T-2", '0', 48, {".paf", ".0af"}, 0x40),
        Fs95Aircraft("sesna", Cessna + " " + Trainer + " T-3", '0', 52, {".paf"}, 0x48),
        Fs95Aircraft("glider", "Orvik Sailplane S-1", '1', 40, {".paf"}, 0x50),
        // Upper-case names, as old installers wrote them.
        Fs95Aircraft("BIZJET", "Talven Business Jet", '2', 70, {".PAF", ".0AF", ".1AF"}, 0x58),
        Fs95Aircraft("biplane", Biplane + " B-1", '3', 36, {".paf"}, 0x70),
        Fs95Aircraft("aerobat", "Mirelta Aerobat X", '4', 44, {".paf", ".0af"}, 0x78),
        Fs95Aircraft("airliner", "Twin Jet Airliner 300", '5', 96, {".paf", ".0af", ".1af"}, 0x80),
        Fs95Aircraft("twinprop", Sora + " " + TwinEngine, '>', 60, {".paf"}, 0x88),
        Fs95Aircraft("floatpl", "Float Plane F-2 (user panel)", '6', 46, {".paf"}, 0x90),
        Fs95Aircraft("nightjet", NightFlight + " Night Jet", 'a', 64, {".paf", ".0af"}, 0x98, true),
        Fs95Aircraft("mailpl", "Vintage Mail Plane", '3', 38, {".paf"}, 0xA0, true),
    };
    // StnWriter::Build takes at most 85 title bytes. The "longtitl" title is exactly 85 bytes, so
    // one more character would make the write throw. Sleeping situations are written straight into
    // the garage, without packing.
    sim.situations = {
        {"orvik27.stn", "Orvik Field, Runway 27", false},
        {"nightapp.stn", "Night Approach to Talven", false},
        {"tokyobay.stn", TokyoBay + " " + Above, false},
        // Two situations of one title: the lists must keep them apart.
        {"circuit1.stn", "Practice Circuit", false},
        {"circuit2.stn", "Practice Circuit", false},
        {"longtitl.stn",
         "Cross-country from Orvik Field to Talven Islands with a fuel stop at Mirelta Coast...", false},
        {"mountain.stn", "Mountain Crossing", true},
        {"nighttrn.stn", NightFlight + " " + Training, true},
    };
    return sim;
}

// fs5Layout makes SamplePrefix write the .air with AirWriter::Fs5Layout and leave the panel out of
// the summary. The garage folder name here is lower case, unlike FS95's.
SampleSimulator SampleCatalogue::Fs5()
{
    SampleSimulator sim;
    sim.label = "FS 5.1";
    sim.folder = "Fltsim5";
    sim.garage = "garage";
    sim.fs5Layout = true;
    // Title shifts 0, 16, 40, 7 and 12 put the title field at bytes 48, 64, 88, 55 and 60. fs5long
    // lists no textures, so only its .air and .mdl are written.
    sim.aircraft = {
        // Exactly 5000 bytes: the smallest file read in this layout.
        Fs5Aircraft("fs5train", "FS5 Trainer", 0, 5000, 40, {".paf"}),
        Fs5Aircraft("fs5jet", "FS5 Regional Jet", 16, 6144, 72, {".paf", ".0af"}),
        Fs5Aircraft("fs5sesna", Cessna + " 182", 40, 7000, 50, {".paf"}),
        // A title that fills the 30-byte field, so it has no zero byte.
        Fs5Aircraft("fs5long", "FS5 Long Range Transport Mk.II", 7, 5600, 80, {}),
        Fs5Aircraft("fs5mail", "FS5 Mail Plane", 12, 5200, 36, {".paf"}, true),
    };
    sim.situations = {
        {"fs5bay.stn", "FS5 Bay Tour", false},
        {"fs5night.stn", "FS5 Night Circuit", false},
        {"fs5fuji.stn", Fuji + " " + Sightseeing, false},
        {"fs5old.stn", "FS5 Old Lesson", true},
    };
    return sim;
}

// Fields go in VisArea order: title, area text, state, attribute. The states used are 3 once, 1
// six times, 2 once and 0 four times, twelve areas in all.
VisWriter SampleCatalogue::Fs95Scenery()
{
    VisWriter vis("Sample World", "Made-up scenery library of the sample simulator");
    vis.AddArea({"Sample Default Scenery", "SCENERY\\DEFAULT", 3, 0});
    vis.AddArea({"Orvik Valley", "SCENERY\\ORVIK", 1, 0});
    vis.AddArea({"Talven Islands", "SCENERY\\TALVEN", 1, 1});
    vis.AddArea({"Mirelta Coast", "SCENERY\\MIRELTA", 0, 1});
    vis.AddArea({AroundFuji, "SCENERY\\FUJI", 1, 2});
    vis.AddArea({TokyoBay, "SCENERY\\TOKYOBAY", 0, 2});
    // Available although not 1: only 0 means sleeping, only 3 means default.
    vis.AddArea({NorthernLakes, "SCENERY\\LAKES", 2, 0});
    vis.AddArea({"Desert Test Range", "SCENERY\\DESERT", 0, 5});
    vis.AddArea({"Kestrel Ridge Gliding Site", "SCENERY\\KESTREL", 1, 5});
    vis.AddArea({"Harbour City", "SCENERY\\HARBOUR", 1, 0});
    vis.AddArea({"Polar Station", "SCENERY\\POLAR", 0, 0});
    vis.AddArea({"Canyon Run", "SCENERY\\CANYON", 1, 4});
    // A deleted area kept in the old list, and a tail block with single zero bytes.
    vis.SetOldList(std::string("\x01\x00\x01SCENERY\\OLDTOWN\x00Old Town (deleted)", 37));
    // 14 bytes: 4 for "SMPL", six for the three value and zero pairs, and 4 for "tail". Each zero
    // stands alone, so the block reads back whole.
    vis.SetTailBlock(std::string("SMPL\x01\x00\x02\x00\x03\x00tail", 14));
    return vis;
}

// Every comment line starts with ";" after optional blanks and is at most 64 characters. Every
// name is at most 10 characters with no blanks, and no description has edge blanks, so Build does
// not throw for this set.
PanelSetWriter SampleCatalogue::Fs95PanelSet()
{
    PanelSetWriter set;
    set.AddComment("; Panel set of the sample simulator (made up by make-sample-sim)");
    set.AddComment("; char <tab> panel name <tab> description");
    set.AddComment("  ; built-in characters first, then user panels");
    set.AddPanel({'0', "TRAINER", "Single-engine trainer panel"});
    set.AddPanel({'1', "GLIDER", "Sailplane panel with variometer"});
    set.AddPanel({'2', "BIZJET", "Business jet panel"});
    set.AddPanel({'3', "BIPLANE", "Open cockpit panel"});
    set.AddPanel({'4', "AEROBAT", "Aerobatic panel with g-meter"});
    set.AddPanel({'5', "AIRLINER", "Twin-jet airliner panel"});
    set.AddPanel({'>', "TWINPROP", "Twin piston panel"});
    set.AddPanel({'6', "FLOAT", "User panel for float planes"});
    set.AddPanel({'a', "NIGHTJET", Gauges + " (" + ForNight + ")"});
    return set;
}

// The file names come from Fs95PanelSet itself, lower-cased, so they follow any change to the set.
// That gives nine names plus "spare", ten files. The unsigned char cast gives std::tolower valid
// input for bytes over 0x7F.
std::vector<std::string> SampleCatalogue::Fs95PanelFiles()
{
    std::vector<std::string> names;
    const PanelSetWriter set = Fs95PanelSet();
    for (const PanelLine& panel : set.Panels()) {
        std::string name = panel.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(name);
    }
    // "spare" names no panel of the set, so one .pnl file exists that no line refers to.
    names.push_back("spare");
    return names;
}

} // namespace samplesim
