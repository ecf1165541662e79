// SPDX-License-Identifier: GPL-2.0-or-later
// The garage command of the command line: check-garage.
#include "commands/CommandRunner.h"

#include "aircraft/GarageCheck.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileOps.h"

#include <QJsonArray>

namespace commands {

int CommandRunner::CheckGarage()
{
    if (!invocation_.arguments.isEmpty())
        return Usage("check-garage takes no arguments");
    // Reads only the settings, without Prepare: no writer lock is taken and the models are not
    // filled.
    if (const messages::Outcome settings = models_.ReadSettings(invocation_.simulator); !settings.IsDone())
        return Refuse(messages::English(settings.Reason()));
    // Only the garage is looked at: an unreadable add-on elsewhere does not stop it.
    const aircraft::AircraftFolders folders = models_.AircraftFolders();
    if (!platform::FolderExists(folders.garage))
        return Fail("the garage folder " + platform::Cp932ToUtf8(folders.garage) + " does not exist");
    // The archiver is loaded only here; without a callable archiver the check stops before testing
    // any archive.
    models_.LoadArchiver();
    if (!models_.archiver.Callable())
        return Fail("check-garage needs the archiver library unlha32.dll");
    aircraft::GarageReport report;
    try {
        report = aircraft::CheckGarage(folders, models_.archiver, fileops::Unwatched());
    } catch (const platform::PlatformError& e) {
        return Fail(e.what());
    }
    // The findings are what was asked for, not a failure: the exit status says the
    // check ran.
    output_.TextLine(std::to_string(report.archives) + " archives tested, " + std::to_string(report.airFiles) +
                     " .air files; damaged " + std::to_string(report.damaged.size()) + ", archives without .air " +
                     std::to_string(report.archivesWithoutAir.size()) + ", .air without archive " +
                     std::to_string(report.airWithoutArchive.size()) + ", archives without the aircraft's files " +
                     std::to_string(report.archivesWithoutAircraft.size()));
    // The counts go in as 64-bit JSON numbers, not text.
    output_.Value("archives", static_cast<qint64>(report.archives));
    output_.Value("airFiles", static_cast<qint64>(report.airFiles));
    // Written as an empty array first, so the key exists even with no findings; each finding then
    // goes under the same key.
    output_.Value("findings", QJsonArray()); // there even when there are none
    for (const aircraft::GarageReport::Damaged& damaged : report.damaged)
        output_.Fields("findings", {{"finding", "damaged"},
                                    {"file", platform::Cp932ToUtf8(damaged.archive)},
                                    {"member", platform::Cp932ToUtf8(damaged.member)},
                                    {"reason", platform::Cp932ToUtf8(damaged.reason)}});
    // The three lists of bare file names share one shape: the finding word and the file, converted
    // from code page 932.
    const auto findings = [&](const char* finding, const std::vector<std::string>& files) {
        for (const std::string& file : files)
            output_.Fields("findings", {{"finding", finding}, {"file", platform::Cp932ToUtf8(file)}});
    };
    findings("archive-without-air", report.archivesWithoutAir);
    findings("air-without-archive", report.airWithoutArchive);
    findings("archive-without-aircraft-files", report.archivesWithoutAircraft);
    // Done even when damage was found, since the exit status only says that the check ran.
    return Done;
}

} // namespace commands
