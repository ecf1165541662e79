// SPDX-License-Identifier: GPL-2.0-or-later
// The add-on commands of the command line: list, sleep, wake, delete.
#include "commands/CommandRunner.h"

#include "aircraft/AircraftUndo.h"
#include "aircraft/FailureText.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "scenery/TVis.h"
#include "situations/FailureText.h"

#include <algorithm>

namespace commands {
namespace {

const char* StateWord(bool awake)
{
    return awake ? "awake" : "asleep";
}

} // namespace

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

int CommandRunner::Sleep()
{
    return Move(false);
}

int CommandRunner::Wake()
{
    return Move(true);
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
    if (kind == Kind::Scenery && !wake && !invocation_.yes) {
        for (const AddonRef& addon : found) {
            const scenery::TScenery* area = std::get<scenery::TScenery*>(addon.entry);
            if (area->IsDefault())
                return Refuse(platform::Cp932ToUtf8(area->Title) +
                              " is the simulator's default scenery; add --yes to put it to sleep");
        }
    }
    if (found.empty())
        return Done;
    if (const auto status = Record(kindWord, wake ? "wake" : "sleep", found))
        return *status;
    int status = Done;
    switch (kind) {
    case Kind::Aircraft: {
        std::vector<aircraft::TAircraft*> chosen;
        for (const AddonRef& addon : found) {
            chosen.push_back(std::get<aircraft::TAircraft*>(addon.entry));
            recording_->Before(aircraft::FilesOf(*chosen.back()));
        }
        const auto report = [&](aircraft::TAircraft& entry, aircraft::TransferResult result) {
            if (result == aircraft::TransferResult::Ok) {
                RecordDone(&entry, aircraft::FilesOf(entry));
                done({wake, entry.FileName, entry.Title});
            } else
                status = Fail(platform::Cp932ToUtf8(entry.FileName) + ": " +
                              platform::Cp932ToUtf8(aircraft::FailureText(entry, result, wake)));
        };
        wake ? models_.aircraft.Wake(chosen, report) : models_.aircraft.Sleep(chosen, report);
        break;
    }
    case Kind::Situation: {
        std::vector<situations::TSituation*> chosen;
        for (const AddonRef& addon : found) {
            chosen.push_back(std::get<situations::TSituation*>(addon.entry));
            recording_->Before(SituationFiles(*chosen.back()));
        }
        const auto report = [&](situations::TSituation& entry, situations::MoveResult result) {
            if (result == situations::MoveResult::Moved) {
                RecordDone(&entry, SituationFiles(entry));
                done({wake, entry.FileName, entry.Title});
            } else
                status = Fail(platform::Cp932ToUtf8(entry.FileName) + ": " +
                              platform::Cp932ToUtf8(situations::FailureText(entry, result, wake)));
        };
        wake ? models_.situations.Wake(chosen, report) : models_.situations.Sleep(chosen, report);
        break;
    }
    case Kind::Scenery:
        for (const AddonRef& addon : found) {
            scenery::TScenery* area = std::get<scenery::TScenery*>(addon.entry);
            wake ? area->Wake() : area->Sleep();
            done({wake, area->AreaText, area->Title});
        }
        if (!SaveLibrary())
            status = Failed;
        else
            RecordLibrarySaved(found.size());
        break;
    }
    return status;
}

std::vector<std::string> CommandRunner::SituationFiles(const situations::TSituation& entry) const
{
    return {models_.situations.Folder(false) + "\\" + entry.FileName,
            models_.situations.Folder(true) + "\\" + entry.FileName};
}

void CommandRunner::RecordLibrarySaved(std::size_t areas)
{
    // The areas change with the save, all at once.
    for (std::size_t i = 0; i < areas; ++i)
        RecordDone(i, {models_.scenery.FileName});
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
    if (const auto status = Record(kindWord, "delete", found))
        return *status;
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
        for (const AddonRef& addon : found) {
            chosen.push_back(std::get<aircraft::TAircraft*>(addon.entry));
            recording_->Before(aircraft::FilesOf(*chosen.back()));
        }
        models_.aircraft.DeleteFiles(chosen, keep, [&](aircraft::TAircraft& entry, aircraft::TransferResult result) {
            if (result == aircraft::TransferResult::Ok) {
                RecordDone(&entry, {});
                output_.Addon("deleted", kindWord, entry.FileName, entry.Title);
            } else if (result != aircraft::TransferResult::NoTrash) // told by keep
                failed(entry.FileName);
        });
        break;
    }
    case Kind::Situation: {
        std::vector<situations::TSituation*> chosen;
        for (const AddonRef& addon : found) {
            chosen.push_back(std::get<situations::TSituation*>(addon.entry));
            recording_->Before(SituationFiles(*chosen.back()));
        }
        models_.situations.DeleteFiles(chosen, keep, [&](situations::TSituation& entry, situations::DeleteResult result) {
            if (result == situations::DeleteResult::Deleted) {
                RecordDone(&entry, {});
                output_.Addon("deleted", kindWord, entry.FileName, entry.Title);
            } else if (result == situations::DeleteResult::Failed) // Kept: told by keep
                failed(entry.FileName);
        });
        break;
    }
    case Kind::Scenery:
        // An area is a record of the library: it goes with the save below, whose
        // backup keeps the record.
        for (const AddonRef& addon : found) {
            scenery::TScenery* area = std::get<scenery::TScenery*>(addon.entry);
            output_.Addon("deleted", kindWord, area->AreaText, area->Title);
            models_.scenery.Remove(area);
        }
        if (!SaveLibrary())
            status = Failed;
        else
            RecordLibrarySaved(found.size());
        break;
    }
    return status;
}

} // namespace commands
