// SPDX-License-Identifier: GPL-2.0-or-later
// "install FILE...": plans the install of archives and folders, prints the plan, and
// unless it is a dry run installs it, all or nothing.

#include "commands/CommandRunner.h"

#include "installer/InstallTargets.h"
#include "installer/Installer.h"
#include "installer/InstallerMessages.h"
#include "installer/Planner.h"
#include "installer/Source.h"
#include "panels/TFSPanels.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"

#include <filesystem>

namespace commands {
namespace {

// The word printed for a row's kind; Other, and any value the switch does not name, give "other".
const char* KindWord(installer::RowKind kind)
{
    switch (kind) {
    case installer::RowKind::Aircraft:
        return "aircraft";
    case installer::RowKind::Situation:
        return "situation";
    case installer::RowKind::Panel:
        return "panel";
    case installer::RowKind::Document:
        return "document";
    case installer::RowKind::Scenery:
        return "scenery";
    case installer::RowKind::Other:
        break;
    }
    return "other";
}

// What the install does with the file: install, pack (into the garage's archive),
// replace, skip (the same bytes are there), blocked (differs or clashes, and
// --replace was not given), or not-installed.
const char* ActionWord(const installer::PlanRow& row, const installer::PlannedFile& file)
{
    using installer::FileStatus;
    // The checks run in order and the first match wins. A file not installed or a row not ticked
    // is "not-installed" whatever else holds, and a differing file in a blocked row prints
    // "blocked", not "replace".
    if (file.status == FileStatus::NotInstalled || !row.ticked)
        return "not-installed";
    // Identical bytes, whether for the file or for the whole row, make it a skip.
    if (file.status == FileStatus::Same || row.status == FileStatus::Same)
        return "skip";
    if (row.Blocked())
        return "blocked";
    if (file.status == FileStatus::Differs || file.status == FileStatus::Clash)
        return "replace";
    return file.packed ? "pack" : "install";
}

// The message is put into English and then converted from code page 932.
std::string Utf8(const messages::Message& message)
{
    return platform::Cp932ToUtf8(messages::English(message));
}

} // namespace

int CommandRunner::Install()
{
    if (invocation_.arguments.isEmpty())
        return Usage("install needs the archives or folders to install from");
    std::vector<std::filesystem::path> sources;
    // Each argument is made absolute against the working directory at once, before Prepare reads
    // the settings.
    for (const QString& argument : invocation_.arguments)
        sources.push_back(std::filesystem::absolute(std::filesystem::path(argument.toStdString())));
    if (const auto status = Prepare())
        return *status;
    // Null when the archiver cannot be called; the plan and the install then get no archiver.
    archiver::ArchiverLink* lzh = models_.archiver.Callable() ? &models_.archiver : nullptr;

    const installer::InstallTargets targets = installer::InstallTargets::Of(models_.Settings());
    // Aircraft that bring their panel may need an entry in the FS95 panel set.
    panels::TFSPanels panelSet;
    bool panelSetRead = false;
    // The set is read only when the targets have panels. A set that cannot be opened only costs
    // the panel set entries, with a note, and the install goes on.
    if (targets.hasPanels) {
        try {
            panelSet.Load(models_.Settings().SimFolder());
            panelSetRead = true;
        } catch (const platform::FileOpenError& e) {
            Note(std::string(e.what()) + "; panels are installed without panel set entries");
        }
    }
    installer::Plan plan;
    try {
        // panelSetRead chooses between the loaded set and null, so a set that failed to load is
        // never planned against.
        plan = installer::MakePlan(sources, targets, lzh, invocation_.asleep, panelSetRead ? &panelSet : nullptr);
    } catch (const installer::SourceError& e) {
        return Fail(Utf8(e.Reason()));
    }
    bool goes = false;
    bool blocked = false;
    for (installer::PlanRow& row : plan.rows) {
        // --replace applies to every row. It is set before that row's actions are worked out and
        // before the row is checked as blocked.
        row.replace = invocation_.replace;
        for (const installer::PlannedFile& file : row.files)
            output_.Fields("plan", {{"action", ActionWord(row, file)},
                                    {"kind", KindWord(row.kind)},
                                    {"member", file.member},
                                    {"target", platform::Cp932ToUtf8(file.folder.empty() ? std::string()
                                                                                         : file.folder + "\\" + file.name)}});
        // Only for a row that goes and brings a panel. The set-panel line appears only when there
        // is a character to assign, but the note is said either way.
        if (row.panel && row.Goes()) {
            if (row.panel->to)
                output_.Fields("plan", {{"action", "set-panel"},
                                        {"kind", "aircraft"},
                                        {"member", row.files.front().member},
                                        {"target", platform::Cp932ToUtf8(targets.panels + "\\panelset.fs6 " +
                                                                         std::string(1, row.panel->to))}});
            Note(Utf8(row.panel->note));
        }
        if (row.Blocked()) {
            blocked = true;
            Note(Utf8(row.note));
        }
        // goes becomes true once any row goes and stays true.
        goes = goes || row.Goes();
    }
    for (const messages::Message& refusal : plan.refusals) {
        output_.Fields("refused", {{"reason", Utf8(refusal)}});
        Note(Utf8(refusal));
    }
    // The endings come in order: any refusal fails with nothing done, then any blocked row fails
    // naming --replace. After that a dry run ends Done with only the plan printed, and a plan with
    // nothing to install ends Done with a note.
    if (!plan.refusals.empty())
        return Fail(Utf8(messages::Message(installer::RefusedNothingDone)));
    if (blocked)
        return Fail(Utf8(messages::Message(installer::ClashNeedsReplace, {"--replace"})));
    if (invocation_.dryRun)
        return Done;
    if (!goes) {
        Note(Utf8(messages::Message(installer::NothingToInstall)));
        return Done;
    }
    // Only the result's outcome decides success. The number of rows installed is then given both
    // as a value and as a counted note.
    const installer::InstallResult result = installer::Install(plan, lzh);
    if (!result.outcome.IsDone())
        return Fail(Utf8(result.outcome.Reason()));
    output_.Value("installed", static_cast<qint64>(result.rows));
    Note(Utf8(messages::Message::Counted(installer::Installed, static_cast<long long>(result.rows))));
    return Done;
}

} // namespace commands
