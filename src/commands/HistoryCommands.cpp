// SPDX-License-Identifier: GPL-2.0-or-later
// The history commands of the command line: history, versions, restore.
#include "commands/CommandRunner.h"

#include "commands/HistoryMessages.h"
#include "journal/JournalMessages.h"
#include "journal/Versions.h"
#include "panels/TFSPanels.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "scenery/TVis.h"

#include <QJsonArray>

#include <ctime>
#include <map>
#include <tuple>

namespace commands {
namespace {

// "2026-12-13 08:55:01", local time.
std::string When(std::int64_t ms)
{
    // Milliseconds are cut to whole seconds, not rounded: 1999 ms gives 1 s.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    // localtime_r, the reentrant POSIX form, fills this local struct rather than shared static
    // storage.
    localtime_r(&seconds, &local);
    char text[32];
    // The format gives 19 characters plus the terminator, which fits the 32-byte buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// "library" or "panels", the kind a version is kept as.
const char* VersionKind(const QString& word)
{
    // Maps the word and checks it at once: any other word gives null, which the callers treat as a
    // usage error.
    if (word == QLatin1String("library"))
        return journal::LibraryKind;
    if (word == QLatin1String("panels"))
        return journal::PanelSetKind;
    return nullptr;
}

// One line of a restore plan: the action word and the entry it is about. For panels, file holds
// the panel's single character.
struct PlanLine {
    const char* action;
    std::string file;
    std::string title;
};

// What restoring a library image would do to the areas of the library loaded now.
std::vector<PlanLine> LibraryPlan(const scenery::TVis& now, const scenery::TVis& then)
{
    // Areas are matched by the pair of area text and title. Two areas of the current library with
    // the same pair count as one, and the later one's state wins.
    std::map<std::pair<std::string, std::string>, bool> awakeNow;
    for (const auto& area : now.Entries())
        awakeNow[{area->AreaText, area->Title}] = area->GetState() != 0;
    std::vector<PlanLine> lines;
    std::map<std::pair<std::string, std::string>, bool> seen;
    for (const auto& area : then.Entries()) {
        const std::pair key{area->AreaText, area->Title};
        seen[key] = true;
        const auto it = awakeNow.find(key);
        // Awake means any state other than 0, and the same test is used for both libraries.
        const bool awake = area->GetState() != 0;
        // An area in the version but not loaded now gives "add". One in both, awake now but asleep
        // in the version, gives "sleep", and one whose state is the same in both gives no line.
        if (it == awakeNow.end())
            lines.push_back({"add", area->AreaText, area->Title});
        else if (it->second != awake)
            lines.push_back({awake ? "wake" : "sleep", area->AreaText, area->Title});
    }
    // A second pass lists the areas loaded now that the version lacks as "remove", after all the
    // add, wake and sleep lines.
    for (const auto& area : now.Entries()) {
        if (!seen.count({area->AreaText, area->Title}))
            lines.push_back({"remove", area->AreaText, area->Title});
    }
    return lines;
}

// What restoring a panel set would do to its entries, by panel character.
std::vector<PlanLine> PanelPlan(const panels::TFSPanels& now, const panels::TFSPanels& then)
{
    // Entries are matched by panel character; when two current entries share one, the later entry
    // is the one compared.
    std::map<char, const panels::TFSPanel*> byChar;
    for (const auto& entry : now.Entries)
        byChar[entry->PanelChar] = entry.get();
    std::vector<PlanLine> lines;
    for (const auto& entry : then.Entries) {
        const auto it = byChar.find(entry->PanelChar);
        if (it == byChar.end()) {
            lines.push_back({"add", std::string(1, entry->PanelChar), entry->PanelName});
            continue;
        }
        // Only a change of name or description counts; the character is the key, so it cannot
        // differ here.
        if (std::tie(it->second->PanelName, it->second->Description) != std::tie(entry->PanelName, entry->Description))
            lines.push_back({"change", std::string(1, entry->PanelChar), entry->PanelName});
        // Erased once matched, so what is left at the end is exactly the current entries the
        // version lacks.
        byChar.erase(it);
    }
    // The removals come in character order, the map's order, not in the order of the file.
    for (const auto& [panelChar, entry] : byChar)
        lines.push_back({"remove", std::string(1, panelChar), entry->PanelName});
    return lines;
}

} // namespace

int CommandRunner::History()
{
    if (!invocation_.arguments.isEmpty())
        return Usage("history takes no argument");
    if (const messages::Outcome settings = models_.ReadSettings(invocation_.simulator); !settings.IsDone())
        return Refuse(messages::English(settings.Reason()));
    // Opens the journal without Prepare: reading history takes no writer lock and does not fill
    // the models.
    if (const auto status = OpenJournal())
        return *status;
    journal::HistoryQuery query;
    query.installation = Installation();
    // Without --limit, -1 is passed as the limit.
    query.limit = invocation_.limit.value_or(-1);
    std::vector<journal::EntrySummary> entries;
    if (const messages::Outcome read = journal_->History(query, entries); !read.IsDone())
        return Fail(messages::English(read.Reason()));
    QJsonArray list;
    for (const journal::EntrySummary& entry : entries) {
        // What an interrupted change got to.
        std::int64_t done = entry.state == journal::EntryState::Done ? entry.addonCount : 0;
        // Only interrupted and partly done entries are read in detail, one more journal read each.
        // If that read fails, done stays 0 and the list goes on. Of four add-ons with two flagged
        // done, "done" is 2.
        if (entry.state == journal::EntryState::Interrupted || entry.state == journal::EntryState::Partly) {
            std::optional<journal::EntryDetail> detail;
            if (journal_->Detail(entry.id, detail).IsDone() && detail) {
                for (const journal::AddonChange& addon : detail->addons)
                    done += addon.done ? 1 : 0;
            }
        }
        // Every field starts as text; in JSON, id, addons and done are then replaced by numbers.
        const std::vector<std::pair<const char*, std::string>> fields{
            {"id", std::to_string(entry.id)},
            {"when", When(entry.beganMs)},
            {"state", journal::StateWord(entry.state)},
            {"origin", entry.origin == journal::Origin::Window ? "window" : "command"},
            {"operation", entry.operation},
            {"kind", entry.kind},
            {"addons", std::to_string(entry.addonCount)},
            {"done", std::to_string(done)},
            {"first", platform::Cp932ToUtf8(entry.firstAddon)},
            {"command", entry.command},
            {"reason", entry.reason}};
        // As text, each entry is handed to the output on its own.
        if (!invocation_.json) {
            output_.Fields("history", fields);
            continue;
        }
        // One array built here: a document growing line by line would copy itself
        // for every line of a long history.
        QJsonObject object;
        for (const auto& [key, value] : fields)
            object.insert(QString::fromUtf8(key), QString::fromStdString(value));
        // These keys are already in the object from the loop above, so the inserts replace their
        // text values.
        object.insert(QStringLiteral("id"), static_cast<qint64>(entry.id));
        object.insert(QStringLiteral("addons"), static_cast<qint64>(entry.addonCount));
        object.insert(QStringLiteral("done"), static_cast<qint64>(done));
        list.append(object);
    }
    // An empty history still gives the "history" key, holding an empty array.
    if (invocation_.json)
        output_.Value("history", list);
    return Done;
}

int CommandRunner::ListVersions()
{
    // Exactly one argument, and it must be library or panels.
    if (invocation_.arguments.size() != 1 || !VersionKind(invocation_.arguments[0]))
        return Usage("versions takes library or panels");
    if (const messages::Outcome settings = models_.ReadSettings(invocation_.simulator); !settings.IsDone())
        return Refuse(messages::English(settings.Reason()));
    // Like history, versions only reads: there is no Prepare, so no writer lock is taken.
    if (const auto status = OpenJournal())
        return *status;
    std::vector<journal::Version> versions;
    const messages::Outcome read =
        journal::Versions(*journal_).List(Installation(), VersionKind(invocation_.arguments[0]), versions);
    if (!read.IsDone())
        return Fail(messages::English(read.Reason()));
    for (const journal::Version& version : versions)
        output_.Fields("versions", {{"id", std::to_string(version.id)},
                                    {"when", When(version.keptMs)},
                                    {"size", std::to_string(version.size)},
                                    {"file", platform::Cp932ToUtf8(version.path)}});
    return Done;
}

int CommandRunner::Restore()
{
    const QStringList& args = invocation_.arguments;
    bool number = false;
    // args[1] is read only when there are exactly two arguments. number stays false for text that
    // is no integer, which the check below turns into a usage error.
    const long long id = args.size() == 2 ? args[1].toLongLong(&number) : 0;
    if (args.size() != 2 || !VersionKind(args[0]) || !number)
        return Usage("restore takes library or panels and the number of a version");
    const char* kind = VersionKind(args[0]);
    const bool library = kind == std::string_view(journal::LibraryKind);
    // Takes the writer lock for a real restore, but not for a dry run. It must come before the
    // plan, because the library plan compares against the models it fills.
    if (const auto status = Prepare())
        return *status;
    if (const auto status = OpenJournal())
        return *status;
    std::optional<journal::Version> version;
    std::string bytes;
    if (const messages::Outcome read = journal::Versions(*journal_).Read(Installation(), kind, id, version, bytes);
        !read.IsDone())
        return Fail(messages::English(read.Reason()));
    // A read that succeeds but finds no version of that number for this installation and kind is a
    // refusal, not a failure.
    if (!version)
        return Refuse(messages::English(messages::Message(journal::NoSuchVersion, {id})));

    // The file of this kind now, and what the version would change in it.
    std::string file;
    std::vector<PlanLine> plan;
    if (library) {
        scenery::TVis then;
        then.FileName = version->path;
        // The version is parsed before anything is changed; bytes that are no readable library
        // fail the command with the parse's reason.
        if (then.ReadImage(bytes) != scenery::TVis::LoadResult::Ok)
            return Fail(messages::English(messages::Message(NotALibrary, {id, then.LoadFailure()})));
        // The target is the library file the models loaded, and the plan compares the version
        // against those same models.
        file = models_.scenery.FileName;
        plan = LibraryPlan(models_.scenery, then);
    } else {
        panels::TFSPanels now;
        try {
            now.Load(models_.Settings().SimFolder());
        } catch (const platform::PlatformError&) {
            // An unreadable set is replaced whole; every entry of the version is new.
        }
        panels::TFSPanels then;
        then.Parse(bytes);
        file = now.FileName();
        plan = PanelPlan(now, then);
    }
    // The plan is printed for a dry run and a real restore alike, before anything is changed.
    for (const PlanLine& line : plan)
        output_.Fields("plan", {{"action", line.action},
                                {"kind", library ? "scenery" : "panel"},
                                {"file", platform::Cp932ToUtf8(line.file)},
                                {"title", platform::Cp932ToUtf8(line.title)}});
    if (invocation_.dryRun) {
        Note("version " + std::to_string(id) + " of " + platform::Cp932ToUtf8(file) +
             " (dry run: nothing was changed)");
        return Done;
    }
    // Recorded as one change, at index 0, before the file is touched. If the journal cannot take
    // it, the command ends here with nothing changed.
    if (const auto status = Record(kind, {{kind, "restore", file, "", false}}))
        return *status;
    try {
        // Kept first, so that the restore can itself be undone by restoring that.
        keeper_->BeforeReplacing(library ? history::KeptFile::Library : history::KeptFile::PanelSet, file);
        // If replacing fails, the entry ends Failed, because nothing was recorded done.
        platform::ReplaceFile(file, bytes, platform::ReadOnlyTarget::Replace);
    } catch (const platform::PlatformError& e) {
        return Fail(e.what());
    }
    // The explicit size_t picks the index overload. A plain 0 would also convert to a null add-on
    // pointer, and the call would be ambiguous.
    RecordDone(std::size_t{0}, {file});
    Note("restored version " + std::to_string(id) + " of " + platform::Cp932ToUtf8(file));
    return Done;
}

} // namespace commands
