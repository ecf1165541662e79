// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/GarageCheck.h"

#include "aircraft/ArchiveListing.h"
#include "aircraft/ArchiverCommands.h"
#include "archiver/ArchiverLink.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"

#include <set>

namespace aircraft {
namespace {

std::string BaseName(const std::string& fileName)
{
    return fileName.substr(0, fileName.rfind('.'));
}

// The key two files of one aircraft share: the base name without regard to case, as
// the archiver and the simulator's file system compare names.
std::string PairKey(const std::string& fileName)
{
    return platform::AnsiUpperCase(BaseName(fileName));
}

std::set<std::string> KeysOf(const std::vector<platform::FoundEntry>& files)
{
    std::set<std::string> keys;
    for (const platform::FoundEntry& file : files)
        keys.insert(PairKey(file.name));
    return keys;
}

// The first line of the archiver's words, without its line end.
std::string FirstLine(const std::string& text)
{
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// A failure about one member reads "<stored name>: <reason>". The stored name may hold
// folders; the member is the bare name, when the listing knows it.
GarageReport::Damaged DamageOf(const std::string& archive, const std::string& output,
                               const std::vector<std::string>& members)
{
    const std::string line = FirstLine(output);
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) {
        const std::string stored = line.substr(0, colon);
        const std::size_t slash = stored.find_last_of("\\/");
        const std::string bare = slash == std::string::npos ? stored : stored.substr(slash + 1);
        for (const std::string& member : members) {
            if (member == bare)
                return {archive, member, line.substr(colon + 2)};
        }
    }
    return {archive, "", line.empty() ? "the archiver gave no reason" : line};
}

bool HoldsAircraftFiles(const std::string& archive, const std::vector<std::string>& members)
{
    const std::string name = BaseName(archive);
    for (const std::string& member : members) {
        if (platform::MatchesPattern(name + ".mdl", member) || platform::MatchesPattern(name + ".?af", member))
            return true;
    }
    return false;
}

} // namespace

GarageReport CheckGarage(const AircraftFolders& folders, archiver::ArchiverLink& archiver,
                         fileops::BatchProgress& progress)
{
    GarageReport report;
    const std::vector<platform::FoundEntry> archives = platform::FindFiles(folders.garage + "\\*.lzh");
    const std::vector<platform::FoundEntry> airFiles = platform::FindFiles(folders.garage + "\\*.air");
    report.airFiles = airFiles.size();
    const std::set<std::string> archiveKeys = KeysOf(archives);
    const std::set<std::string> airKeys = KeysOf(airFiles);
    for (const platform::FoundEntry& air : airFiles) {
        if (!archiveKeys.count(PairKey(air.name)))
            report.airWithoutArchive.push_back(air.name);
    }
    for (const platform::FoundEntry& archive : archives) {
        if (!airKeys.count(PairKey(archive.name)))
            report.archivesWithoutAir.push_back(archive.name);
    }

    for (std::size_t i = 0; i < archives.size(); ++i) {
        const std::string& name = archives[i].name;
        progress.Begin(i, archives.size(), name);
        // The listing names the members, so that a failure can be put to one of them;
        // an archive whose headers cannot be read has none to name.
        std::string listing;
        const bool listed = archiver.RunWithOutput(ListCommandLine(folders, name), listing) == 0;
        std::vector<std::string> members;
        if (listed) {
            for (ListedMember& member : ListedMembers(listing))
                members.push_back(std::move(member.name));
        }
        std::string output;
        if (archiver.RunWithOutput(TestCommandLine(folders, name), output) != 0)
            report.damaged.push_back(DamageOf(name, output, members));
        if (listed && !HoldsAircraftFiles(name, members))
            report.archivesWithoutAircraft.push_back(name);
        ++report.archives;
        if (progress.Cancelled()) {
            report.cancelled = i + 1 < archives.size();
            break;
        }
    }
    return report;
}

} // namespace aircraft
