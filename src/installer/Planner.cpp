// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/Planner.h"

#include "aircraft/AirFileReader.h"
#include "installer/FolderIndex.h"
#include "installer/InstallerMessages.h"
#include "installer/MemberName.h"
#include "installer/SourceWalker.h"
#include "installer/UnpackLimits.h"
#include "platform/CodePage.h"
#include "situations/TSituation.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace installer {
namespace {

// How a member is grouped, chosen by FamilyOf from its upper-cased bare name; the family then
// decides its target folder, whether its head is read and which row takes it.
enum class Family { Air, Model, Texture, Situation, Panel, Document, Scenery, Other };

// One member as Read keeps it: whether a file of its name is installed (exists), whether that file
// has the same bytes (same), and whether a row has already claimed it (used).
struct Found {
    std::size_t source = 0;
    std::string member; // UTF-8
    uint64_t size = 0;
    std::string bare;   // the bare name in code page 932
    std::string base;   // its stem, upper-cased
    std::string folder; // the member's folder in its source, for grouping scenery
    Family family = Family::Other;
    std::string head;   // ".air" and ".stn": their first bytes
    bool exists = false;
    bool same = false;
    bool used = false;
};

// The extension is everything from the last dot, so "C172.AIR" gives ".AIR" and a name without a
// dot gives an empty one; extensions are tested before the "READ" prefix, so "README.AIR" is an
// aircraft.
Family FamilyOf(const std::string& upperBare)
{
    const std::size_t dot = upperBare.rfind('.');
    const std::string ext = dot == std::string::npos ? std::string() : upperBare.substr(dot);
    if (ext == ".AIR")
        return Family::Air;
    if (ext == ".MDL")
        return Family::Model;
    // Any four-character extension ending in "AF" counts as a texture, so ".OAF" and ".PAF" both
    // match.
    if (ext.size() == 4 && ext.ends_with("AF"))
        return Family::Texture;
    if (ext == ".STN")
        return Family::Situation;
    if (ext == ".PNL")
        return Family::Panel;
    if (ext == ".BGL")
        return Family::Scenery;
    if (ext == ".TXT" || ext == ".DOC" || ext == ".WRI" || ext == ".DIZ" || upperBare.starts_with("READ"))
        return Family::Document;
    return Family::Other;
}

bool WantsHead(Family family)
{
    return family == Family::Air || family == Family::Situation;
}

// Only meaningful for the two families WantsHead accepts; every other family gets the situation
// size.
std::size_t HeadBytes(Family family)
{
    return family == Family::Air ? aircraft::Fs5LayoutSize : situations::TSituation::HeadBytes;
}

std::string AirTitle(std::string_view head)
{
    return aircraft::ReadAirFile(head).Title;
}

std::string StnTitle(std::string_view head)
{
    situations::TSituation situation;
    situation.LoadHead("", head);
    return situation.Title;
}

// The folder an awake install compares with; asleep, the garage takes ".air", ".stn"
// and documents, and models and textures are packed.
std::string TargetFolder(Family family, const InstallTargets& targets, bool asleep)
{
    switch (family) {
    case Family::Air:
    case Family::Situation:
    case Family::Document:
        return asleep ? targets.garage : targets.pilots;
    case Family::Model:
        return asleep ? std::string() : targets.pilots;
    case Family::Texture:
        return asleep ? std::string() : targets.texture;
    case Family::Panel:
        return targets.panels;
    case Family::Scenery:
    case Family::Other:
        break;
    }
    return {};
}

// Ranks statuses so that Finish can give a row its worst file's status; NotInstalled ranks -1, so
// it never raises a row.
int Weight(FileStatus status)
{
    switch (status) {
    case FileStatus::Same:
        return 0;
    case FileStatus::New:
        return 1;
    case FileStatus::Differs:
        return 2;
    case FileStatus::Clash:
        return 3;
    case FileStatus::NotInstalled:
        break;
    }
    return -1;
}

class PlanMaker {
public:
    // The panel set is kept only when the targets have panels, which is what Panels tests before
    // touching it; a folder named twice among the targets gets a single index.
    PlanMaker(const InstallTargets& targets, archiver::ArchiverLink* archiver, bool asleep, panels::TFSPanels* panelSet)
        : targets_(targets), archiver_(archiver), asleep_(asleep)
    {
        plan_.panelSet = targets.hasPanels ? panelSet : nullptr;
        for (const std::string* folder : {&targets.pilots, &targets.texture, &targets.panels, &targets.garage})
            indexes_.emplace(*folder, FolderIndex(*folder));
    }

    // The order matters: Aircraft claims models and textures and fills withAir_, Panels needs
    // withAir_, and Leftovers takes whatever no earlier step marked used.
    Plan Make(const std::vector<fs::path>& sources)
    {
        plan_.sources = sources;
        plan_.asleep = asleep_;
        for (std::size_t i = 0; i < sources.size(); ++i)
            Read(i, sources[i]);
        Aircraft();
        Panels();
        // A ".pnl" that an aircraft's row takes in Panels still gets its own row here, because
        // PanelOf does not mark it used.
        for (Found& f : found_) {
            if (f.family == Family::Situation)
                Situation(f);
            else if (f.family == Family::Panel || f.family == Family::Document)
                Single(f, f.family == Family::Panel ? RowKind::Panel : RowKind::Document);
        }
        Leftovers();
        return std::move(plan_);
    }

private:
    // Throws std::out_of_range for a folder that is not one of the four indexed in the
    // constructor; TargetFolder returns only those or an empty name, and callers skip the empty
    // one.
    const FolderIndex& Index(const std::string& folder) const { return indexes_.at(folder); }

    void Refuse(messages::Message reason) { plan_.refusals.push_back(std::move(reason)); }

    void Read(std::size_t source, const fs::path& path)
    {
        std::error_code error;
        // The declared sizes are held against the size of the archive on disk; a folder gives
        // zero.
        UnpackLimits declared(fs::is_directory(path, error) ? 0 : fs::file_size(path, error));
        SourceWalker walker(archiver_);
        walker.Walk(path, [&](const Entry& entry, Content& content) {
            const std::string shown = ProgramText(entry.name);
            // Each `return Refuse(...)` drops this member from found_ while the walk goes on to
            // the next one.
            if (!entry.problem.Empty())
                return Refuse(entry.problem);
            if (entry.type == EntryType::Folder)
                return;
            if (entry.type == EntryType::Link)
                return Refuse(messages::Message(RefusedLink, {shown}));
            if (entry.type == EntryType::Special)
                return Refuse(messages::Message(RefusedSpecial, {shown}));
            const NameCheck check = CheckMemberName(entry.name);
            switch (check.problem) {
            case NameProblem::None:
                break;
            case NameProblem::ParentFolder:
                return Refuse(messages::Message(RefusedParentFolder, {shown}));
            case NameProblem::Absolute:
                return Refuse(messages::Message(RefusedAbsolutePath, {shown}));
            case NameProblem::DriveLetter:
                return Refuse(messages::Message(RefusedDriveLetter, {shown}));
            case NameProblem::DeviceName:
                return Refuse(messages::Message(RefusedDeviceName, {shown, ProgramText(check.device)}));
            }
            // The headers' sizes are checked before any data is read; the bytes read
            // are counted again by the walk.
            declared.Count(entry.size, entry.name);

            Found f;
            f.source = source;
            f.member = entry.name;
            f.size = entry.size;
            const std::string_view bare = BareName(entry.name);
            // For "pack/C172.AIR" the bare name is "C172.AIR", so `slash` is 5 and the folder is
            // "pack/", trailing slash kept; a member at the root gets an empty folder.
            const std::size_t slash = entry.name.size() - bare.size();
            f.folder = entry.name.substr(0, slash);
            const auto programName = platform::Utf8ToCp932(bare);
            // A name that code page 932 cannot hold is upper-cased from its UTF-8 form, so it
            // still gets a family and a base.
            const std::string upper = platform::AnsiUpperCase(programName ? *programName : std::string(bare));
            f.family = FamilyOf(upper);
            // rfind returning npos keeps the whole name, so a name without a dot is its own base.
            f.base = upper.substr(0, upper.rfind('.'));
            if (programName)
                f.bare = *programName;
            else if (f.family != Family::Other && f.family != Family::Scenery)
                return Refuse(messages::Message(RefusedNameNotHeld, {shown}));

            const std::string folder = TargetFolder(f.family, targets_, asleep_);
            const auto existing = folder.empty() ? std::nullopt : Index(folder).Find(f.bare);
            f.exists = existing.has_value();
            try {
                // Bytes are read only when a title is needed or there is something to compare
                // with; any other member is never opened.
                if (WantsHead(f.family) || f.exists)
                    Look(f, content, existing);
            } catch (const SourceError& e) {
                return Refuse(e.Reason());
            }
            found_.push_back(std::move(f));
        });
    }

    // Reads the head a title needs and, when a file of the name is there, compares.
    void Look(Found& f, Content& content, const std::optional<fs::path>& existing)
    {
        // Reading ends once neither job needs more bytes: a new ".air" stops after its head, while
        // a comparison runs until the member ends or a byte differs.
        const std::size_t headBytes = WantsHead(f.family) ? HeadBytes(f.family) : 0;
        std::ifstream there;
        bool same = existing.has_value();
        if (same) {
            std::error_code error;
            // Sizes are compared first, so a file of another size is never opened and counts as
            // differing at once.
            same = fs::file_size(*existing, error) == f.size && !error;
            if (same)
                there.open(*existing, std::ios::binary);
        }
        std::string theirs;
        content.Read([&](std::string_view chunk) {
            if (f.head.size() < headBytes)
                f.head.append(chunk.substr(0, headBytes - f.head.size()));
            if (same) {
                theirs.resize(chunk.size());
                there.read(theirs.data(), static_cast<std::streamsize>(chunk.size()));
                // A short read from the installed file counts as a difference, which also ends the
                // comparison.
                same = static_cast<std::size_t>(there.gcount()) == chunk.size() && theirs == chunk;
            }
            return same || f.head.size() < headBytes;
        });
        f.same = same;
    }

    PlannedFile Planned(const Found& f, const std::string& folder, const std::string& name, FileStatus status,
                        bool packed = false) const
    {
        return {f.source, f.member, f.size, folder, name, status, packed};
    }

    // The status of one file: new, the same, or differs (from this add-on's file, or
    // from another add-on's when `owned` is false).
    static FileStatus StatusOf(const Found& f, bool owned)
    {
        if (!f.exists)
            return FileStatus::New;
        if (f.same)
            return FileStatus::Same;
        return owned ? FileStatus::Differs : FileStatus::Clash;
    }

    void Finish(PlanRow& row, const messages::Message& clash = {})
    {
        // A row with no files stays at -1, and the clamp below turns that into Same.
        int weight = -1;
        for (const PlannedFile& file : row.files)
            weight = std::max(weight, Weight(file.status));
        static constexpr FileStatus ByWeight[] = {FileStatus::Same, FileStatus::New, FileStatus::Differs,
                                                   FileStatus::Clash};
        row.status = ByWeight[std::max(weight, 0)];
        // A clash found by InTheWay wins over the files' own statuses and supplies the row's note.
        if (!clash.Empty()) {
            row.status = FileStatus::Clash;
            row.note = clash;
        } else if (row.status == FileStatus::Differs || row.status == FileStatus::Clash) {
            // The note names the first file whose status equals the row's; such a file exists
            // because the row's status came from one of them.
            const auto it = std::find_if(row.files.begin(), row.files.end(),
                                         [&](const PlannedFile& file) { return file.status == row.status; });
            row.note = row.status == FileStatus::Differs
                           ? messages::Message(DiffersFromInstalled, {it->name})
                           : messages::Message(BelongsToOther, {it->name, row.title});
        }
        // Documents are listed unticked; every other finished row starts ticked.
        row.ticked = row.kind != RowKind::Document;
        plan_.rows.push_back(std::move(row));
    }

    // The title of the add-on whose file of that name is in the folder; nothing when
    // none is there.
    std::optional<std::string> TitleThere(const std::string& folder, const std::string& name, Family family) const
    {
        const auto there = Index(folder).Find(name);
        if (!there)
            return std::nullopt;
        // A file shorter than the head gives a shorter head, and the title comes from what was
        // read.
        std::ifstream in(*there, std::ios::binary);
        std::string head(HeadBytes(family), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        return family == Family::Air ? AirTitle(head) : StnTitle(head);
    }

    // What stands in the way of an add-on of that name and title: the other add-on's
    // file in the folder it is not going to (awake while installing asleep, or
    // sleeping while installing awake), or, in the folder it goes to, a file of that
    // name with another title. Sets `owned` when the file there is this add-on's own.
    messages::Message InTheWay(const std::string& name, const std::string& title, Family family, bool& owned) const
    {
        // `here` is where this install writes the file and `other` is the awake or sleeping folder
        // it leaves alone.
        const std::string& here = asleep_ ? targets_.garage : targets_.pilots;
        const std::string& other = asleep_ ? targets_.pilots : targets_.garage;
        const auto hereTitle = TitleThere(here, name, family);
        // An empty folder or a file with the same title means the file there is this add-on's own.
        owned = !hereTitle || *hereTitle == title;
        // The other folder is checked first, so a file there is reported even when the folder
        // written to also holds a different title.
        if (const auto otherTitle = TitleThere(other, name, family))
            return asleep_ ? messages::Message(BelongsToOther, {name, *otherTitle})
                           : messages::Message(BelongsToSleeping, {name, *otherTitle});
        if (!owned)
            return messages::Message(BelongsToOther, {name, *hereTitle});
        return {};
    }

    void Aircraft()
    {
        // Keys are (source, upper-cased base), so a second ".air" of one base in one source, such
        // as "a/C172.AIR" and "b/C172.AIR", is listed as not installed.
        std::set<std::pair<std::size_t, std::string>> seen;
        for (Found& air : found_) {
            if (air.family != Family::Air)
                continue;
            air.used = true;
            PlanRow row;
            row.kind = RowKind::Aircraft;
            row.title = AirTitle(air.head);
            if (!seen.insert({air.source, air.base}).second) {
                row.files.push_back(Planned(air, {}, {}, FileStatus::NotInstalled));
                row.note = messages::Message(NotInstalledDuplicate);
                plan_.rows.push_back(std::move(row));
                continue;
            }
            bool owned = true;
            const messages::Message clash = InTheWay(air.bare, row.title, Family::Air, owned);
            // The stem keeps the bare name's own case, e.g. "c172.air" gives "c172"; it names the
            // packed archive "c172.lzh".
            const std::string stem = air.bare.substr(0, air.bare.rfind('.'));
            const std::string& airFolder = asleep_ ? targets_.garage : targets_.pilots;
            row.files.push_back(Planned(air, airFolder, air.bare, StatusOf(air, owned)));
            const auto archiveThere = Index(targets_.garage).Find(stem + ".lzh");
            // Models and textures join on source and base only, whatever folder they sit in;
            // marking them used keeps a part from joining a second row and from Leftovers.
            for (Found& part : found_) {
                if ((part.family != Family::Model && part.family != Family::Texture) || part.used
                    || part.source != air.source || part.base != air.base)
                    continue;
                part.used = true;
                if (asleep_) {
                    // Every packed part shares the status of the archive as a whole: new without
                    // an archive there, the same when the ".air" is, otherwise Differs or Clash by
                    // ownership.
                    const FileStatus status = !archiveThere ? FileStatus::New
                                              : air.same   ? FileStatus::Same
                                              : owned      ? FileStatus::Differs
                                                           : FileStatus::Clash;
                    row.files.push_back(Planned(part, targets_.garage, stem + ".lzh", status, true));
                } else {
                    row.files.push_back(Planned(part, part.family == Family::Model ? targets_.pilots : targets_.texture,
                                                part.bare, StatusOf(part, owned)));
                }
            }
            Finish(row, clash);
            // Finish has just pushed this row, so its index is the last one; the pointer into
            // found_ stays valid because found_ no longer grows after Read.
            withAir_.push_back({plan_.rows.size() - 1, &air});
        }
    }

    // The ".pnl" an aircraft brings: the one of its base name, or the only one beside
    // the only aircraft of its source.
    const Found* PanelOf(const Found& air) const
    {
        const Found* sole = nullptr;
        int panelsHere = 0, aircraftHere = 0;
        // The base name test returns at once, before the rest is counted; the fallback needs
        // exactly one panel and one aircraft in the source, e.g. "C172.AIR" beside "COCKPIT.PNL".
        for (const Found& f : found_) {
            if (f.source != air.source)
                continue;
            if (f.family == Family::Panel) {
                if (f.base == air.base)
                    return &f;
                sole = &f;
                ++panelsHere;
            }
            aircraftHere += f.family == Family::Air ? 1 : 0;
        }
        return panelsHere == 1 && aircraftHere == 1 ? sole : nullptr;
    }

    void Panels()
    {
        if (!plan_.panelSet)
            return;
        for (const auto& [rowIndex, air] : withAir_) {
            const aircraft::AirFileInfo info = aircraft::ReadAirFile(air->head);
            const Found* panel = PanelOf(*air);
            // FS5 aircraft and those with a panel character of zero get no panel, and neither do
            // aircraft that bring no ".pnl".
            if (info.IsFS5 || info.PanelChar == 0 || !panel)
                continue;
            plan_.rows[rowIndex].panel = AssignPanel(*plan_.panelSet, static_cast<char>(info.PanelChar), panel->base);
        }
    }

    void Situation(Found& f)
    {
        f.used = true;
        PlanRow row;
        row.kind = RowKind::Situation;
        row.title = StnTitle(f.head);
        bool owned = true;
        const messages::Message clash = InTheWay(f.bare, row.title, Family::Situation, owned);
        row.files.push_back(Planned(f, asleep_ ? targets_.garage : targets_.pilots, f.bare, StatusOf(f, owned)));
        Finish(row, clash);
    }

    void Single(Found& f, RowKind kind)
    {
        f.used = true;
        PlanRow row;
        row.kind = kind;
        row.title = f.bare;
        // Without a panel set a ".pnl" is listed, not installed, and skips Finish, so it stays
        // unticked.
        if (kind == RowKind::Panel && !targets_.hasPanels) {
            row.files.push_back(Planned(f, {}, {}, FileStatus::NotInstalled));
            row.note = messages::Message(NotInstalledNoPanels);
            plan_.rows.push_back(std::move(row));
            return;
        }
        row.files.push_back(Planned(f, TargetFolder(f.family, targets_, asleep_), f.bare, StatusOf(f, true)));
        Finish(row);
        if (kind == RowKind::Document)
            plan_.rows.back().note = messages::Message(DocumentNotCopied);
    }

    // Scenery, models and textures without their ".air", and everything else: listed,
    // not installed, each with the reason. The files beside a ".bgl" are its
    // companions and go into its row.
    void Leftovers()
    {
        // Keyed by (source, folder): every folder holding a ".bgl" gets one row, made before any
        // file joins it.
        std::map<std::pair<std::size_t, std::string>, std::size_t> sceneryRows;
        for (const Found& f : found_)
            if (f.family == Family::Scenery && !sceneryRows.count({f.source, f.folder})) {
                sceneryRows[{f.source, f.folder}] = plan_.rows.size();
                PlanRow row;
                row.kind = RowKind::Scenery;
                // The title is the folder without its trailing slash, or the member's name when
                // the ".bgl" sits at the root.
                row.title = ProgramText(f.folder.empty() ? f.member : f.folder.substr(0, f.folder.size() - 1));
                row.note = messages::Message(NotInstalledScenery);
                plan_.rows.push_back(std::move(row));
            }
        // Only models and textures no ".air" took, scenery and other files reach this loop; every
        // other family was marked used earlier.
        for (Found& f : found_) {
            if (f.used)
                continue;
            const auto scenery = sceneryRows.find({f.source, f.folder});
            // Scenery always finds its folder's row here; a model or texture beside a ".bgl" still
            // gets a row of its own with the no-aircraft reason.
            if (scenery != sceneryRows.end() && (f.family == Family::Scenery || f.family == Family::Other)) {
                plan_.rows[scenery->second].files.push_back(Planned(f, {}, {}, FileStatus::NotInstalled));
                continue;
            }
            PlanRow row;
            row.kind = RowKind::Other;
            row.title = ProgramText(std::string(BareName(f.member)));
            row.files.push_back(Planned(f, {}, {}, FileStatus::NotInstalled));
            row.note = messages::Message(f.family == Family::Model || f.family == Family::Texture ? NotInstalledNoAirFile
                                                                                                  : NotInstalledUnknown);
            plan_.rows.push_back(std::move(row));
        }
    }

    // Held by reference, so the targets must outlive the maker; MakePlan keeps it for one call
    // only.
    const InstallTargets& targets_;
    archiver::ArchiverLink* archiver_;
    bool asleep_;
    std::map<std::string, FolderIndex> indexes_;
    std::vector<Found> found_;
    // The rows of aircraft and the ".air" each came from.
    std::vector<std::pair<std::size_t, const Found*>> withAir_;
    Plan plan_;
};

} // namespace

Plan MakePlan(const std::vector<fs::path>& sources, const InstallTargets& targets, archiver::ArchiverLink* archiver,
              bool asleep, panels::TFSPanels* panelSet)
{
    return PlanMaker(targets, archiver, asleep, panelSet).Make(sources);
}

} // namespace installer
