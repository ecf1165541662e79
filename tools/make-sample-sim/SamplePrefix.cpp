// SPDX-License-Identifier: GPL-2.0-or-later
#include "SamplePrefix.h"

#include "AirWriter.h"
#include "ByteBuffer.h"
#include "GaragePacker.h"
#include "ModelWriter.h"
#include "PnlWriter.h"
#include "StnWriter.h"
#include "TextureWriter.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace fs = std::filesystem;

namespace samplesim {
namespace {

// Changes case byte by byte. The unsigned char cast gives std::tolower valid input for code page
// 932 bytes over 0x7F, and in the default C locale only A to Z change.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// An aircraft named in upper case has upper-case extensions too ("BIZJET.AIR").
std::string FileName(const SampleAircraft& aircraft, const std::string& extension)
{
    // A name counts as upper case when upper-casing leaves it unchanged: "BIZJET" gives
    // "BIZJET.AIR", while "trainer" keeps ".air". A name with no letters also counts as upper
    // case.
    const bool upper = aircraft.name == Upper(aircraft.name);
    return aircraft.name + (upper ? Upper(extension) : extension);
}

// Summary form of a title: its code page 932 bytes converted to UTF-8 and put in quotes.
std::string Shown(const std::string& title)
{
    return "\"" + platform::Cp932ToUtf8(title) + "\"";
}

} // namespace

// driveC_ is built from prefix_. That works only because prefix_ is declared first in the class,
// so it is initialised first.
SamplePrefix::SamplePrefix(const fs::path& prefix)
    : prefix_(fs::absolute(prefix).lexically_normal()), driveC_(prefix_ / "drive_c")
{
}

// PrepareDriveC runs first, so a prefix that cannot take the sample throws before anything is
// written. One packer serves both simulators. The scenery library and the panel set are written
// only for FS95.
void SamplePrefix::Write(std::ostream& out)
{
    PrepareDriveC();
    out << "Sample simulators written to " << prefix_.string() << "\n";
    const GaragePacker packer(prefix_);
    if (!packer.Available())
        out << "note: the archiver library (libunlha32.so with \"Unlha\") is not available;\n"
               "      sleeping aircraft are left available, without archives\n";

    const SampleSimulator fs95 = SampleCatalogue::Fs95();
    WriteSimulator(fs95, packer, out);
    WriteScenery(driveC_ / fs95.folder, out);
    WritePanels(driveC_ / fs95.folder, out);
    WriteSimulator(SampleCatalogue::Fs5(), packer, out);
}

void SamplePrefix::PrepareDriveC()
{
    fs::create_directories(driveC_);
    fs::create_directories(prefix_ / "dosdevices");
    const fs::path link = prefix_ / "dosdevices" / "c:";
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling c: link counts as existing.
    // equivalent then fails, reports through ec, and the run stops. The relative target resolves
    // from the dosdevices folder to drive_c.
    if (!fs::exists(fs::symlink_status(link)))
        fs::create_directory_symlink("../drive_c", link);
    else if (!fs::equivalent(link, driveC_, ec))
        throw std::runtime_error(link.string() + " does not lead to " + driveC_.string());

    // Wine finds "C:\FSFW" in a folder of any case: a real installation there is
    // somebody's data.
    for (const fs::directory_entry& entry : fs::directory_iterator(driveC_)) {
        // The sample itself writes FSFW and Fltsim5, so a second run on the same prefix stops here
        // until those folders are removed.
        const std::string name = Lower(entry.path().filename().string());
        if (name == "fsfw" || name == "fltsim5")
            throw std::runtime_error(entry.path().string() +
                                     " already exists; remove it first, the sample never overwrites it");
    }
}

void SamplePrefix::WriteSimulator(const SampleSimulator& sim, const GaragePacker& packer, std::ostream& out)
{
    const fs::path simFolder = driveC_ / sim.folder;
    for (const char* folder : {"pilots", "texture"})
        fs::create_directories(simFolder / folder);
    fs::create_directories(simFolder / sim.garage);
    out << sim.label << ": C:\\" << sim.folder << ", garage C:\\" << sim.folder << "\\" << sim.garage << "\n";

    for (const SampleAircraft& aircraft : sim.aircraft) {
        WriteAircraft(sim, aircraft);
        // Because && short-circuits, PutToSleep runs only for sleeping aircraft. When packing is
        // unavailable or fails, the aircraft is reported available and keeps all its files.
        const bool sleeping = aircraft.sleeping && PutToSleep(sim, aircraft, packer, out);
        out << "  aircraft  " << (sleeping ? "sleeping " : "available") << "  "
            << FileName(aircraft, ".air") << "  " << Shown(aircraft.title);
        if (!sim.fs5Layout)
            out << "  panel " << aircraft.panelChar;
        out << "\n";
    }
    for (const SampleSituation& situation : sim.situations) {
        // Sleeping situations are written as plain .stn files straight into the garage, without
        // packing. The file name also seeds the content.
        const fs::path folder = situation.sleeping ? simFolder / sim.garage : simFolder / "pilots";
        WriteHostFile(folder / situation.fileName, StnWriter::Build(situation.title, situation.fileName));
        out << "  situation " << (situation.sleeping ? "sleeping " : "available") << "  " << situation.fileName
            << "  " << Shown(situation.title) << "\n";
    }
}

void SamplePrefix::WriteAircraft(const SampleSimulator& sim, const SampleAircraft& aircraft)
{
    const fs::path pilots = driveC_ / sim.folder / "pilots";
    // The .air layout follows the simulator: FS 5.1 uses the title shift and file size, FS95 the
    // panel character.
    const std::string air =
        sim.fs5Layout ? AirWriter::Fs5Layout(aircraft.title, aircraft.titleShift, aircraft.fs5Size, aircraft.name)
                      : AirWriter::RecordLayout(aircraft.title, aircraft.panelChar, aircraft.name);
    WriteHostFile(pilots / FileName(aircraft, ".air"), air);
    WriteHostFile(pilots / FileName(aircraft, ".mdl"), ModelWriter::Build(aircraft.modelStations, aircraft.name));
    uint8_t colour = aircraft.colour;
    for (const std::string& extension : aircraft.textureExtensions) {
        WriteHostFile(driveC_ / sim.folder / "texture" / FileName(aircraft, extension),
                      TextureWriter::Build(colour, aircraft.name + extension));
        // Each further texture takes a base colour 0x10 higher, and the uint8_t cast wraps it past
        // 0xFF. A base of 0x80 gives 0x80, 0x90 and 0xA0.
        colour = static_cast<uint8_t>(colour + 0x10);
    }
}

bool SamplePrefix::PutToSleep(const SampleSimulator& sim, const SampleAircraft& aircraft, const GaragePacker& packer,
                              std::ostream& out)
{
    // Without the archiver this returns false before touching any file, so the caller prints the
    // aircraft as available.
    if (!packer.Available())
        return false;
    const std::string simFolder = "C:\\" + sim.folder;
    std::string reason;
    // The packer gets Windows paths under C:, which the dosdevices link maps to driveC_, and the
    // aircraft's base name.
    const int result = packer.Pack(simFolder, simFolder + "\\" + sim.garage, aircraft.name, reason);
    const fs::path garage = driveC_ / sim.folder / sim.garage;
    // The originals go only once the archive is there: they are its only copy.
    if (result != 0 || !fs::exists(garage / (aircraft.name + ".lzh"))) {
        out << "note: could not pack " << aircraft.name << " (result " << result << (reason.empty() ? "" : ": ")
            << reason << "); it is left available\n";
        return false;
    }
    const fs::path pilots = driveC_ / sim.folder / "pilots";
    // fs::remove returns false without throwing when a file is absent. fs::rename throws
    // std::filesystem::filesystem_error if the move fails, and that ends the whole run in main.
    fs::remove(pilots / FileName(aircraft, ".mdl"));
    for (const std::string& extension : aircraft.textureExtensions)
        fs::remove(driveC_ / sim.folder / "texture" / FileName(aircraft, extension));
    fs::rename(pilots / FileName(aircraft, ".air"), garage / FileName(aircraft, ".air"));
    return true;
}

void SamplePrefix::WriteScenery(const fs::path& simFolder, std::ostream& out)
{
    const VisWriter vis = SampleCatalogue::Fs95Scenery();
    const std::string image = vis.Build();
    WriteHostFile(simFolder / "scenery" / "world.vis", image);
    out << "  scenery\\world.vis: " << vis.Areas().size() << " areas, " << image.size() << " bytes\n";
    for (const VisArea& area : vis.Areas()) {
        // The three labels are each 11 characters wide, so the titles line up. int{} makes the
        // uint8_t print as a number rather than a character.
        const char* meaning = area.state == 0 ? " (sleeping)" : area.state == 3 ? " (default) " : "           ";
        out << "    state " << int{area.state} << meaning << "  " << Shown(area.title) << "\n";
    }
}

void SamplePrefix::WritePanels(const fs::path& simFolder, std::ostream& out)
{
    const PanelSetWriter set = SampleCatalogue::Fs95PanelSet();
    // The panel set goes into the panels folder, then one .pnl per name from Fs95PanelFiles, each
    // with content seeded by its own name.
    WriteHostFile(simFolder / "panels" / "panelset.fs6", set.Build());
    out << "  panels\\panelset.fs6:";
    for (const PanelLine& panel : set.Panels())
        out << " " << panel.panelChar << "=" << panel.name;
    out << "\n";
    const std::vector<std::string> files = SampleCatalogue::Fs95PanelFiles();
    for (const std::string& name : files)
        WriteHostFile(simFolder / "panels" / (name + ".pnl"), PnlWriter::Build(name));
    out << "  panels\\*.pnl: " << files.size() << " files\n";
}

} // namespace samplesim
