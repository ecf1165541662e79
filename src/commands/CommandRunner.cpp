// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CommandRunner.h"

#include "aircraft/GarageCheck.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileOps.h"
#include "scenery/TVis.h"
#include "session/TimedWriterWait.h"
#include "sets/FailureText.h"

#include <algorithm>
#include <ostream>

namespace commands {
namespace {

constexpr int DefaultSceneryState = 3;

const char* StateWord(bool awake)
{
    return awake ? "awake" : "asleep";
}

// "process 1234: orvik-manager set-apply Japan", or less when the holder has not said.
std::string Describe(const platform::LockHolder& holder)
{
    if (holder.pid == 0)
        return "process unknown";
    std::string text = "process " + std::to_string(holder.pid);
    if (!holder.operation.empty())
        text += ": " + holder.operation;
    return text;
}

// Says on standard error that the command waits, so that a command that seems to
// hang tells why.
class StandardErrorWait final : public session::TimedWriterWait {
public:
    StandardErrorWait(std::ostream& err, const std::string& folder) : err_(err), folder_(folder) {}
    void Waiting(const platform::LockHolder& holder) override
    {
        err_ << "orvik-manager: waiting for another run that is changing " << folder_ << " (" << Describe(holder)
             << ")\n"
             << std::flush;
    }

private:
    std::ostream& err_;
    const std::string& folder_;
};

} // namespace

CommandRunner::CommandRunner(const Invocation& invocation, std::ostream& out, std::ostream& err)
    : invocation_(invocation), err_(err), output_(out, invocation.json)
{
}

int CommandRunner::Run()
{
    const QString& c = invocation_.command;
    if (invocation_.yes && c != QStringLiteral("delete") && c != QStringLiteral("sleep"))
        return Usage("--yes is for delete (and for putting default scenery to sleep)");
    if (invocation_.dryRun && c != QStringLiteral("set-apply"))
        return Usage("--dry-run is for set-apply");
    int status = Done;
    if (c == QStringLiteral("list"))
        status = List();
    else if (c == QStringLiteral("sleep") || c == QStringLiteral("wake"))
        status = Move(c == QStringLiteral("wake"));
    else if (c == QStringLiteral("delete"))
        status = Delete();
    else if (c == QStringLiteral("sets"))
        status = ListSets();
    else if (c == QStringLiteral("set-save"))
        status = SaveSet();
    else if (c == QStringLiteral("set-apply"))
        status = ApplySet();
    else if (c == QStringLiteral("set-show"))
        status = ShowSet();
    else if (c == QStringLiteral("set-delete"))
        status = DeleteSet();
    else
        status = CheckGarage();
    if (status != UsageError)
        output_.Finish();
    return status;
}

int CommandRunner::Usage(const std::string& message)
{
    err_ << "orvik-manager: " << message << "\nTry 'orvik-manager --help'.\n";
    return UsageError;
}

int CommandRunner::Refuse(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
    return UsageError;
}

int CommandRunner::Fail(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
    return Failed;
}

void CommandRunner::Note(const std::string& message)
{
    err_ << "orvik-manager: " << message << '\n';
}

bool CommandRunner::Writes() const
{
    const QString& c = invocation_.command;
    // A saved set records the state of every add-on: read halfway through another
    // run's change, it would hold a state nobody asked for.
    return c == QStringLiteral("sleep") || c == QStringLiteral("wake") || c == QStringLiteral("delete") ||
           c == QStringLiteral("set-save") || (c == QStringLiteral("set-apply") && !invocation_.dryRun);
}

std::optional<int> CommandRunner::Prepare()
{
    std::string problem;
    if (!models_.ReadSettings(invocation_.fs5, problem))
        return Refuse(problem);
    try {
        if (Writes()) {
            const std::string folder = platform::Cp932ToUtf8(models_.Settings().SimFolder());
            std::string operation = "orvik-manager " + invocation_.command.toStdString();
            for (const QString& argument : invocation_.arguments)
                operation += ' ' + argument.toStdString();
            StandardErrorWait wait(err_, folder);
            writer_.emplace(models_.Settings().SimFolder(), operation, wait);
            if (!writer_->Held())
                return Fail(folder + " is being changed by another run (" + Describe(writer_->Other()) +
                            "); nothing was changed");
        }
        models_.Fill();
    } catch (const platform::PlatformError& e) {
        return Fail(e.what());
    }
    return std::nullopt;
}

int CommandRunner::List()
{
    std::vector<Kind> kinds{Kind::Aircraft, Kind::Situation, Kind::Scenery};
    if (invocation_.arguments.size() > 1)
        return Usage("list takes at most one KIND");
    if (invocation_.arguments.size() == 1) {
        Kind kind;
        if (!ParseKind(invocation_.arguments[0].toStdString(), kind))
            return Usage("unknown KIND \"" + invocation_.arguments[0].toStdString() + "\"");
        kinds = {kind};
    }
    if (const auto status = Prepare())
        return *status;
    const sets::Addons addons = models_.Addons();
    for (const Kind kind : kinds) {
        for (const AddonRef& addon : AllOf(kind, addons)) {
            const AddonFacts facts = FactsOf(addon, addons);
            output_.Addon(StateWord(facts.awake), KindWord(kind), facts.file, facts.title);
        }
    }
    if (std::count(kinds.begin(), kinds.end(), Kind::Scenery) && !models_.LibraryProblem().empty())
        return Fail(models_.LibraryProblem());
    return Done;
}

std::optional<int> CommandRunner::Resolve(Kind& kind, std::vector<AddonRef>& found)
{
    const QStringList& args = invocation_.arguments;
    if (args.size() < 2)
        return Usage(invocation_.command.toStdString() + " needs a KIND and at least one NAME");
    if (!ParseKind(args[0].toStdString(), kind))
        return Usage("unknown KIND \"" + args[0].toStdString() + "\"");
    if (const auto status = Prepare())
        return *status;
    if (kind == Kind::Scenery && !models_.LibraryProblem().empty())
        return Fail(models_.LibraryProblem());
    const sets::Addons addons = models_.Addons();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const std::string utf8 = args[i].toStdString();
        const std::optional<std::string> name = platform::Utf8ToCp932(utf8);
        if (!name)
            return Refuse(std::string("no ") + KindWord(kind) + " is named \"" + utf8 + "\"");
        const Lookup lookup = FindAddon(kind, *name, addons);
        if (!lookup.error.empty())
            return Refuse(lookup.error);
        const AddonRef& addon = lookup.found.front();
        const bool seen = std::any_of(found.begin(), found.end(),
                                      [&](const AddonRef& other) { return other.entry == addon.entry; });
        if (!seen)
            found.push_back(addon);
    }
    return std::nullopt;
}

bool CommandRunner::SaveLibrary()
{
    if (!models_.scenery.Modified)
        return true;
    try {
        models_.scenery.Save();
    } catch (const platform::PlatformError& e) {
        Note(std::string(e.what()) + "; the scenery changes were not saved");
        return false;
    }
    return true;
}

int CommandRunner::Move(bool wake)
{
    Kind kind;
    std::vector<AddonRef> found;
    if (const auto status = Resolve(kind, found))
        return *status;
    const sets::Addons addons = models_.Addons();
    const char* kindWord = KindWord(kind);
    const auto done = [&](const AddonFacts& facts) {
        output_.Addon(StateWord(wake), kindWord, facts.file, facts.title);
    };
    // Only what is not there yet moves; the rest is as asked already.
    std::erase_if(found, [&](const AddonRef& addon) { return FactsOf(addon, addons).awake == wake; });
    int status = Done;
    switch (kind) {
    case Kind::Aircraft: {
        std::vector<aircraft::TAircraft*> chosen;
        for (const AddonRef& addon : found)
            chosen.push_back(std::get<aircraft::TAircraft*>(addon.entry));
        const auto report = [&](aircraft::TAircraft& entry, aircraft::TransferResult result) {
            if (result == aircraft::TransferResult::Ok)
                done({wake, entry.FileName, entry.Title});
            else
                status = Fail(platform::Cp932ToUtf8(entry.FileName) + ": " +
                              platform::Cp932ToUtf8(sets::AircraftFailure(entry, result, wake)));
        };
        wake ? models_.aircraft.Wake(chosen, report) : models_.aircraft.Sleep(chosen, report);
        break;
    }
    case Kind::Situation: {
        std::vector<situations::TSituation*> chosen;
        for (const AddonRef& addon : found)
            chosen.push_back(std::get<situations::TSituation*>(addon.entry));
        const auto report = [&](situations::TSituation& entry, situations::MoveResult result) {
            if (result == situations::MoveResult::Moved)
                done({wake, entry.FileName, entry.Title});
            else
                status = Fail(platform::Cp932ToUtf8(entry.FileName) + ": " +
                              platform::Cp932ToUtf8(sets::SituationFailure(entry, result, wake)));
        };
        wake ? models_.situations.Wake(chosen, report) : models_.situations.Sleep(chosen, report);
        break;
    }
    case Kind::Scenery:
        for (const AddonRef& addon : found) {
            TScenery* area = std::get<TScenery*>(addon.entry);
            if (!wake && area->GetState() == DefaultSceneryState && !invocation_.yes)
                return Refuse(platform::Cp932ToUtf8(area->Title) +
                             " is the simulator's default scenery; add --yes to put it to sleep");
        }
        for (const AddonRef& addon : found) {
            TScenery* area = std::get<TScenery*>(addon.entry);
            wake ? area->Wake() : area->Sleep();
            done({wake, area->AreaText, area->Title});
        }
        if (!SaveLibrary())
            status = Failed;
        break;
    }
    return status;
}

int CommandRunner::Delete()
{
    if (!invocation_.yes)
        return Usage("delete needs --yes: the add-ons' files are deleted");
    Kind kind;
    std::vector<AddonRef> found;
    if (const auto status = Resolve(kind, found))
        return *status;
    const char* kindWord = KindWord(kind);
    int status = Done;
    const auto failed = [&](const std::string& file) {
        status = Fail(platform::Cp932ToUtf8(file) + ": some of its files could not be moved to the trash");
    };
    // Nobody can be asked here whether a file no trash can take (one on another disk
    // than any trash) may be deleted for good, and --yes answered only the question
    // the window asks first: such an add-on keeps all its files and fails.
    const auto keep = [&](const auto& entry, const std::string& file) {
        status = Fail(platform::Cp932ToUtf8(entry.FileName) + ": no trash can take " + platform::Cp932ToUtf8(file) +
                      "; its files were kept");
        return false;
    };
    // Through the models' own deletes to the trash, as the pages' Delete buttons: a
    // failure is reported and the walk goes on with the next add-on.
    switch (kind) {
    case Kind::Aircraft: {
        std::vector<aircraft::TAircraft*> chosen;
        for (const AddonRef& addon : found)
            chosen.push_back(std::get<aircraft::TAircraft*>(addon.entry));
        models_.aircraft.DeleteFiles(chosen, keep, [&](aircraft::TAircraft& entry, aircraft::TransferResult result) {
            if (result == aircraft::TransferResult::Ok)
                output_.Addon("deleted", kindWord, entry.FileName, entry.Title);
            else if (result != aircraft::TransferResult::NoTrash) // told by keep
                failed(entry.FileName);
        });
        break;
    }
    case Kind::Situation: {
        std::vector<situations::TSituation*> chosen;
        for (const AddonRef& addon : found)
            chosen.push_back(std::get<situations::TSituation*>(addon.entry));
        models_.situations.DeleteFiles(chosen, keep, [&](situations::TSituation& entry, situations::DeleteResult result) {
            if (result == situations::DeleteResult::Deleted)
                output_.Addon("deleted", kindWord, entry.FileName, entry.Title);
            else if (result == situations::DeleteResult::Failed) // Kept: told by keep
                failed(entry.FileName);
        });
        break;
    }
    case Kind::Scenery:
        // An area is a record of the library: it goes with the save below, whose
        // backup keeps the record.
        for (const AddonRef& addon : found) {
            TScenery* area = std::get<TScenery*>(addon.entry);
            output_.Addon("deleted", kindWord, area->AreaText, area->Title);
            models_.scenery.Remove(area);
        }
        if (!SaveLibrary())
            status = Failed;
        break;
    }
    return status;
}

int CommandRunner::CheckGarage()
{
    if (!invocation_.arguments.isEmpty())
        return Usage("check-garage takes no arguments");
    std::string problem;
    if (!models_.ReadSettings(invocation_.fs5, problem))
        return Refuse(problem);
    // Only the garage is looked at: an unreadable add-on elsewhere does not stop it.
    const aircraft::AircraftFolders folders = models_.AircraftFolders();
    if (!platform::FolderExists(folders.garage))
        return Fail("the garage folder " + platform::Cp932ToUtf8(folders.garage) + " does not exist");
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
    output_.Value("archives", static_cast<qint64>(report.archives));
    output_.Value("airFiles", static_cast<qint64>(report.airFiles));
    output_.Value("findings", QJsonArray()); // there even when there are none
    for (const aircraft::GarageReport::Damaged& damaged : report.damaged)
        output_.Fields("findings", {{"finding", "damaged"},
                                    {"file", platform::Cp932ToUtf8(damaged.archive)},
                                    {"member", platform::Cp932ToUtf8(damaged.member)},
                                    {"reason", platform::Cp932ToUtf8(damaged.reason)}});
    const auto findings = [&](const char* finding, const std::vector<std::string>& files) {
        for (const std::string& file : files)
            output_.Fields("findings", {{"finding", finding}, {"file", platform::Cp932ToUtf8(file)}});
    };
    findings("archive-without-air", report.archivesWithoutAir);
    findings("air-without-archive", report.airWithoutArchive);
    findings("archive-without-aircraft-files", report.archivesWithoutAircraft);
    return Done;
}

} // namespace commands
