// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/Installer.h"

#include "aircraft/AirFileReader.h"
#include "archiver/ArchiverLink.h"
#include "installer/FolderIndex.h"
#include "installer/InstallerMessages.h"
#include "installer/MemberName.h"
#include "installer/ScratchFolder.h"
#include "installer/SourceWalker.h"
#include "panels/TFSPanels.h"
#include "platform/Errors.h"
#include "platform/OwnTemps.h"
#include "platform/PendingFile.h"
#include "platform/StagedFiles.h"
#include "platform/WinPath.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace installer {
namespace {

// Stops the install; what it had done is taken back.
struct Stop {
    messages::Message reason;
    std::string file;
};

// Up to this many files, each is flushed on its own; a larger batch flushes its file
// systems once, which costs less than a flush per file but waits for whatever else
// was written there.
constexpr std::size_t SyncEachFileUpTo = 16;

struct FileTask {
    const PlannedFile* file;
    fs::path folder;                  // host
    fs::path target;                  // host path of the name it gets
    std::optional<fs::path> existing; // what it replaces
    fs::path staged;                  // its temporary name, once written
    char panelChar = 0;               // an ".air" written with this panel character instead
};

struct PackTask {
    std::string archive;              // Windows-style, without ".lzh", as the archiver takes it
    fs::path created;                 // host path of the archive the pack makes
    std::optional<fs::path> existing; // the archive it replaces
    fs::path parts;                   // scratch folder of the files to pack
    std::size_t count = 0;
    std::size_t written = 0;
};

std::string HostName(const std::string& programName)
{
    // Planned names are bare names that code page 932 holds (the planner refused the
    // others); a name with a folder in it is never written.
    const auto host = platform::ProgramNameToHost(programName);
    if (!host || host->empty() || *host == "." || *host == ".." || host->find('/') != std::string::npos
        || programName.find('\\') != std::string::npos)
        throw Stop{messages::Message(CantWriteFile, {programName, "not a plain file name"}), programName};
    return *host;
}

class Run {
public:
    Run(const Plan& plan, archiver::ArchiverLink* archiver, fileops::BatchProgress& progress)
        : plan_(plan), archiver_(archiver), progress_(progress)
    {
    }

    InstallResult Go()
    {
        InstallResult result;
        try {
            Prepare();
            if (files_.empty() && packs_.empty()) {
                result.outcome = messages::Outcome::Failed(messages::Message(NothingToInstall));
                return result;
            }
            Stage();
            if (!syncEachFile_)
                for (const fs::path& folder : Folders())
                    Step([&] { platform::SyncFileSystemOf(folder); }, folder.string());
            Commit();
        } catch (const Stop& stop) {
            TakeBack();
            result.outcome = messages::Outcome::Failed(stop.reason, stop.file);
            return result;
        }
        result.rows = rows_;
        result.created = std::move(created_);
        result.trashed = std::move(trashed_);
        return result;
    }

private:
    // Runs a platform step; its failure stops the install naming `file`.
    template <typename StepCall>
    void Step(StepCall&& call, const std::string& file)
    {
        try {
            call();
        } catch (const std::system_error& e) { // the file system's errors too
            throw Stop{messages::Message(InstallTakenBack, {messages::Message(CantWriteFile, {file, e.what()})}), file};
        }
    }

    const FolderIndex& Index(const std::string& winFolder)
    {
        auto it = indexes_.find(winFolder);
        if (it == indexes_.end())
            it = indexes_.emplace(winFolder, FolderIndex(winFolder)).first;
        return it->second;
    }

    // The folder's host path, made when it is not there yet (its parent must be).
    fs::path Folder(const std::string& winFolder)
    {
        const FolderIndex& index = Index(winFolder);
        if (!index.Host())
            throw Stop{messages::Message(InstallTakenBack,
                                         {messages::Message(CantWriteFile, {winFolder, "its drive is not mapped"})}),
                       winFolder};
        const fs::path host = *index.Host();
        std::error_code error;
        if (!fs::is_directory(host, error)) {
            Step([&] { fs::create_directory(host); }, winFolder);
            madeFolders_.push_back(host);
        }
        return host;
    }

    void Prepare()
    {
        std::map<std::size_t, PackTask*> packOfRow;
        for (std::size_t r = 0; r < plan_.rows.size(); ++r) {
            const PlanRow& row = plan_.rows[r];
            if (!row.Goes())
                continue;
            bool any = false;
            for (const PlannedFile& file : row.files) {
                if (file.status == FileStatus::Same || file.status == FileStatus::NotInstalled)
                    continue;
                any = true;
                const fs::path folder = Folder(file.folder);
                if (file.packed) {
                    if (!packOfRow.count(r)) {
                        PackTask& pack = packs_.emplace_back();
                        const std::string stem = file.name.substr(0, file.name.size() - 4);
                        pack.archive = file.folder + "\\" + stem;
                        pack.created = folder / HostName(file.name);
                        pack.existing = Index(file.folder).Find(file.name);
                        packOfRow[r] = &pack;
                    }
                    ++packOfRow[r]->count;
                    wanted_[{file.source, file.member}] = {nullptr, packOfRow[r]};
                    continue;
                }
                FileTask& task = files_.emplace_back();
                task.file = &file;
                if (row.panel && row.panel->to && &file == &row.files.front())
                    task.panelChar = row.panel->to;
                task.folder = folder;
                task.target = folder / HostName(file.name);
                task.existing = Index(file.folder).Find(file.name);
                if (task.existing && file.status == FileStatus::New)
                    // Someone put a file of that name there since the plan was made.
                    throw Stop{messages::Message(InstallTakenBack, {messages::Message(CantWriteFile,
                                                                                      {file.name, "it is there now"})}),
                               file.name};
                wanted_[{file.source, file.member}] = {&task, nullptr};
            }
            rows_ += any ? 1 : 0;
            if (any && row.panel && row.panel->addEntry && row.panel->to && plan_.panelSet)
                newPanels_.push_back({row.panel->to, row.panel->panelName, row.title});
        }
    }

    std::vector<fs::path> Folders() const
    {
        std::set<fs::path> folders;
        for (const FileTask& task : files_)
            folders.insert(task.folder);
        return {folders.begin(), folders.end()};
    }

    // Writes every file under a temporary name, and what is packed into the scratch.
    void Stage()
    {
        const std::size_t count = wanted_.size();
        syncEachFile_ = files_.size() <= SyncEachFileUpTo;
        std::size_t done = 0;
        std::set<std::size_t> sources;
        for (const auto& [key, destination] : wanted_)
            sources.insert(key.first);
        for (const std::size_t source : sources) {
            SourceWalker walker(archiver_);
            try {
                walker.Walk(plan_.sources[source], [&](const Entry& entry, Content& content) {
                    const auto it = wanted_.find({source, entry.name});
                    if (it == wanted_.end() || entry.type != EntryType::File)
                        return;
                    progress_.Begin(done, count, ProgramText(entry.name));
                    if (it->second.file)
                        StageFile(*it->second.file, content);
                    else
                        StagePart(*it->second.pack, entry.name, content);
                    staged_.insert(it->first);
                    ++done;
                    if (progress_.Cancelled())
                        throw Stop{messages::Message(InstallCanceled), {}};
                });
            } catch (const SourceError& e) {
                throw Stop{messages::Message(InstallTakenBack, {e.Reason()}), {}};
            }
        }
        for (const auto& [key, destination] : wanted_)
            if (!staged_.count(key))
                throw Stop{messages::Message(InstallTakenBack, {messages::Message(MemberGone, {ProgramText(key.second)})}),
                           {}};
    }

    void StageFile(FileTask& task, Content& content)
    {
        const std::string& shown = task.file->name;
        Step(
            [&] {
                platform::PendingFile file(task.folder, 0666);
                if (task.panelChar) {
                    // The ".air" gets the panel character the panel set has for its panel,
                    // where the panel record holds it, as "Change PNL" writes it.
                    std::string air = content.Head(std::string::npos);
                    const aircraft::AirFileInfo info = aircraft::ReadAirFile(air);
                    if (info.PanelOffset > 0)
                        air[static_cast<std::size_t>(info.PanelOffset)] = task.panelChar;
                    platform::WriteAll(file.Descriptor(), air);
                } else {
                    content.Read([&](std::string_view chunk) {
                        platform::WriteAll(file.Descriptor(), chunk);
                        return true;
                    });
                }
                if (syncEachFile_)
                    platform::SyncFileData(file.Descriptor());
                const fs::path name = platform::NewTempName(task.folder);
                file.KeepAs(name);
                task.staged = name;
                pending_.push_back(name);
            },
            shown);
    }

    void StagePart(PackTask& pack, const std::string& member, Content& content)
    {
        if (pack.parts.empty()) {
            pack.parts = Scratch().NewName("");
            fs::create_directory(pack.parts);
        }
        std::ofstream out(pack.parts / std::string(BareName(member)), std::ios::binary);
        content.Read([&](std::string_view chunk) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            return static_cast<bool>(out);
        });
        if (!out)
            throw Stop{messages::Message(InstallTakenBack,
                                         {messages::Message(CantWriteFile, {ProgramText(member), "no room in the temporary folder"})}),
                       {}};
        ++pack.written;
    }

    ScratchFolder& Scratch()
    {
        if (!scratch_)
            scratch_.emplace();
        return *scratch_;
    }

    void Trash(const fs::path& file)
    {
        const platform::TrashResult trashed = platform::MoveHostFileToTrash(file);
        const std::string shown = ProgramText(DecodeStoredName(file.filename().string()));
        if (!trashed.Ok())
            throw Stop{messages::Message(InstallTakenBack, {messages::Message(CantTrashFile, {shown, trashed.reason})}),
                       shown};
        trashed_.push_back(trashed.entry);
    }

    void Commit()
    {
        for (PackTask& pack : packs_) {
            if (pack.existing)
                Trash(*pack.existing);
            std::string output;
            const int32_t result =
                archiver_ ? archiver_->RunWithOutput("a -m \"" + pack.archive + "\" \"" + pack.parts.string() + "/*\"", output)
                          : archiver::ArchiverUnavailable;
            if (result != 0)
                throw Stop{messages::Message(InstallTakenBack,
                                             {messages::Message(ArchiverCantPack,
                                                                {pack.archive + ".lzh", output.substr(0, output.find('\n'))})}),
                           pack.archive + ".lzh"};
            created_.push_back(pack.created);
        }
        for (FileTask& task : files_) {
            if (task.existing)
                Trash(*task.existing);
            Step([&] { platform::RenameNoReplace(task.staged, task.target); }, task.file->name);
            pending_.erase(std::find(pending_.begin(), pending_.end(), task.staged));
            created_.push_back(task.target);
        }
        AddPanels();
    }

    // The panel set gets the entries of the panels that came with aircraft, saved as
    // the Panel Manager saves it; the last step, so that a failure of any file before
    // leaves the set as it was.
    void AddPanels()
    {
        if (newPanels_.empty())
            return;
        for (const panels::TFSPanel& panel : newPanels_) {
            plan_.panelSet->Entries.push_back(std::make_unique<panels::TFSPanel>(panel));
            addedPanels_.push_back(plan_.panelSet->Entries.back().get());
        }
        try {
            plan_.panelSet->Save();
        } catch (const platform::PlatformError& e) {
            const std::string file = plan_.panelSet->FileName();
            throw Stop{messages::Message(InstallTakenBack, {messages::Message(CantWriteFile, {file, e.what()})}), file};
        }
        panelSetSaved_ = true;
    }

    // Puts everything back as it was before this install, as far as it goes.
    void TakeBack() noexcept
    {
        std::error_code ignored;
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            fs::remove(*it, ignored);
        for (auto it = trashed_.rbegin(); it != trashed_.rend(); ++it)
            platform::RestoreFromTrash(it->info);
        for (const fs::path& name : pending_)
            fs::remove(name, ignored);
        for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it)
            fs::remove(*it, ignored); // only while empty
        for (const panels::TFSPanel* added : addedPanels_)
            plan_.panelSet->Remove(added);
        if (panelSetSaved_) {
            try {
                plan_.panelSet->Save();
            } catch (const platform::PlatformError&) {
                // The entries stay in the file; the set in memory is as before.
            }
        }
        created_.clear();
        trashed_.clear();
    }

    struct Destination {
        FileTask* file;
        PackTask* pack;
    };

    const Plan& plan_;
    archiver::ArchiverLink* archiver_;
    fileops::BatchProgress& progress_;
    std::map<std::string, FolderIndex> indexes_;
    // Both lists keep their elements in place: tasks are pointed at.
    std::deque<FileTask> files_;
    std::deque<PackTask> packs_;
    std::map<std::pair<std::size_t, std::string>, Destination> wanted_;
    std::set<std::pair<std::size_t, std::string>> staged_;
    std::vector<fs::path> pending_;
    std::vector<fs::path> created_;
    std::vector<platform::TrashEntry> trashed_;
    std::vector<fs::path> madeFolders_;
    std::optional<ScratchFolder> scratch_;
    std::vector<panels::TFSPanel> newPanels_;
    std::vector<const panels::TFSPanel*> addedPanels_;
    bool panelSetSaved_ = false;
    bool syncEachFile_ = false;
    std::size_t rows_ = 0;
};

} // namespace

InstallResult Install(const Plan& plan, archiver::ArchiverLink* archiver, fileops::BatchProgress& progress)
{
    return Run(plan, archiver, progress).Go();
}

} // namespace installer
