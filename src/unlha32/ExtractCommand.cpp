// SPDX-License-Identifier: GPL-2.0-or-later
// "e": extract members into folders, all or nothing.
//
// Every selected member is decoded into a temporary file in its destination folder and
// checked against its CRC, on worker threads side by side while this thread walks the
// headers; a failure is the one of the first member in the archive that fails, as one
// thread would find it. Only when all are sound are they moved into place: files they
// replace are first renamed aside, so that a failure even at that stage puts
// everything back as it was.

#include "unlha32/ArchiveReader.h"
#include "unlha32/Commands.h"
#include "unlha32/HostFile.h"
#include "unlha32/HostPaths.h"
#include "unlha32/MacBinary.h"
#include "unlha32/MemberDecoder.h"
#include "unlha32/MemberName.h"
#include "unlha32/Methods.h"
#include "unlha32/OpenArchive.h"
#include "unlha32/TaskQueue.h"
#include "unlha32/UnlhaError.h"

#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/OwnTemps.h"
#include "platform/PathCache.h"
#include "platform/WinPath.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace unlha {

namespace {

namespace fs = std::filesystem;

// The system byte of Mac LHA, whose members may be MacBinary.
constexpr char kMacOs = 'm';

struct Group {
    std::string folder; // Windows-style, "" for the current folder
    std::vector<std::string> patterns;
    std::optional<fs::path> host; // resolved when a member first goes there
};

// "folder\" starts a group; patterns before any folder go to the current folder; a
// folder without patterns takes every member.
std::vector<Group> ParseGroups(const std::vector<std::string>& arguments)
{
    std::vector<Group> groups;
    for (const std::string& arg : arguments) {
        if (!arg.empty() && (arg.back() == '\\' || arg.back() == '/'))
            groups.push_back({arg, {}, std::nullopt});
        else {
            if (groups.empty())
                groups.push_back({"", {}, std::nullopt});
            groups.back().patterns.push_back(arg);
        }
    }
    if (groups.empty())
        groups.push_back({"", {}, std::nullopt});
    for (Group& g : groups)
        if (g.patterns.empty())
            g.patterns.push_back("*");
    return groups;
}

const fs::path& FolderOf(Group& g)
{
    if (!g.host) {
        const std::string text = g.folder.empty() ? platform::GetCurrentFolder() : g.folder;
        fs::path host = ResolveOrThrow(text);
        std::error_code ec;
        if (!fs::is_directory(host, ec))
            throw UnlhaError(UnlhaWriteError, text + ": no such folder");
        g.host = fs::canonical(host, ec);
        if (ec)
            throw UnlhaError(UnlhaWriteError, text + ": the folder cannot be entered");
    }
    return *g.host;
}

// One member on its way to one destination.
struct Pending {
    fs::path temp;
    fs::path target;
    std::string display;   // the target as a Windows-style text, for messages
    std::optional<fs::path> backup;
    bool placed = false;
};

class TeeSink : public ByteSink {
public:
    explicit TeeSink(std::vector<HostFile>& files) : files_(files) {}
    void Write(const uint8_t* data, std::size_t size) override
    {
        for (HostFile& f : files_)
            f.Write(data, size);
    }

private:
    std::vector<HostFile>& files_;
};

// What a worker needs to decode one member into its temporary files.
struct MemberTask {
    fs::path archive;
    std::string archiveDisplay;
    MemberHeader header;
    std::string bare;
    std::vector<std::pair<fs::path, std::string>> temps; // path, target's display name

    void operator()() const
    {
        std::vector<HostFile> files;
        for (const auto& [temp, display] : temps)
            files.push_back(HostFile::CreateTemp(temp.parent_path(), display));
        TeeSink tee(files);
        if (header.osId == kMacOs) {
            MacBinarySink dataFork(tee, bare, header.originalSize);
            DecodeMemberOf(archive, archiveDisplay, header, dataFork);
            dataFork.Finish();
        } else {
            DecodeMemberOf(archive, archiveDisplay, header, tee);
        }
        // Named only once complete: a run killed while decoding leaves nothing.
        for (std::size_t i = 0; i < files.size(); ++i)
            files[i].KeepAs(temps[i].first);
        for (const auto& [temp, display] : temps)
            SetModifiedTime(temp, header.modified);
    }
};

class Extraction {
public:
    ~Extraction()
    {
        if (!committed_)
            RollBack();
    }

    void Run(const CommandLine& line)
    {
        std::vector<Group> groups = ParseGroups(line.arguments);
        OpenedArchive archive = OpenArchive(line.archive);
        const int threads = TaskQueue::WorkerThreads();
        {
            // Gone, its workers stopped, before a rollback could remove their files.
            TaskQueue tasks(threads > 1 ? threads : 0, 2 * static_cast<std::size_t>(threads));
            uint64_t order = 0;
            try {
                ArchiveReader reader(archive.file, archive.file.Size());
                while (!tasks.Failed()) {
                    const auto h = reader.Next();
                    if (!h)
                        break;
                    if (IsFolderEntry(*h))
                        continue;
                    const std::string bare = BareName(h->path);
                    std::vector<Group*> targets;
                    for (Group& g : groups)
                        for (const std::string& pattern : g.patterns)
                            if (platform::MatchesPattern(pattern, bare)) {
                                targets.push_back(&g);
                                break;
                            }
                    if (targets.empty())
                        continue;
                    if (!IsValidFileName(bare))
                        throw UnlhaError(UnlhaBadMemberName, h->path + ": no valid file name");
                    if (FindDecoder(h->method) == nullptr)
                        throw UnlhaError(UnlhaUnsupportedMethod, h->path + ": method " + h->method + " is not read");
                    tasks.Submit(order, Prepare(archive.host, line.archive, *h, bare, targets));
                    ++order;
                }
            } catch (...) {
                tasks.Fail(order);
            }
            tasks.Finish();
        }
        Commit();
    }

    std::size_t Count() const { return pending_.size(); }

private:
    MemberTask Prepare(const fs::path& archive, const std::string& archiveDisplay, const MemberHeader& h,
                       const std::string& bare, const std::vector<Group*>& targets)
    {
        MemberTask task{archive, archiveDisplay, h, bare, {}};
        for (Group* g : targets) {
            const fs::path& folder = FolderOf(*g);
            const std::string display = JoinWinPath(g->folder, bare);
            // Resolving finds an existing file of that name in another case, which is
            // the one replaced; only its last component is used, so the target stays in
            // the folder whatever the folder text resolves through.
            const std::string folderText = g->folder.empty() ? platform::GetCurrentFolder() : g->folder;
            const fs::path target = folder / ResolveOrThrow(JoinWinPath(folderText, bare)).filename();
            const std::size_t index = Reserve(target, display);
            pending_[index].temp = platform::NewTempName(folder);
            task.temps.emplace_back(pending_[index].temp, display);
        }
        return task;
    }

    // The slot for a target: a later member of the same name replaces an earlier one,
    // as extracting one after the other would. The earlier one's file may still be in
    // the making: it is removed once every worker is done.
    std::size_t Reserve(const fs::path& target, const std::string& display)
    {
        const std::string key = platform::AnsiUpperCase(target.string());
        const auto found = byTarget_.find(key);
        if (found != byTarget_.end()) {
            superseded_.push_back(std::move(pending_[found->second].temp));
            pending_[found->second].temp.clear();
            return found->second;
        }
        pending_.push_back({{}, target, display, std::nullopt, false});
        byTarget_[key] = pending_.size() - 1;
        return pending_.size() - 1;
    }

    void RemoveSuperseded() noexcept
    {
        for (const fs::path& p : superseded_) {
            std::error_code ec;
            fs::remove(p, ec);
        }
        superseded_.clear();
    }

    void Commit()
    {
        RemoveSuperseded();
        // The extracted data reaches the disk before any name changes: the caller
        // deletes the archive after success.
        std::set<fs::path> folders;
        for (const Pending& p : pending_)
            folders.insert(p.target.parent_path());
        for (const fs::path& folder : folders)
            SyncFileSystem(folder, pending_.front().display);
        for (Pending& p : pending_) {
            std::error_code ec;
            const auto status = fs::symlink_status(p.target, ec);
            if (fs::exists(status) && fs::is_directory(status))
                throw UnlhaError(UnlhaWriteError, p.display + ": a folder of that name is in the way");
        }
        for (Pending& p : pending_) {
            std::error_code ec;
            if (!fs::exists(fs::symlink_status(p.target, ec)))
                continue;
            // Named after the file it holds: should this run be killed before the new
            // file is in place, the next run that writes here puts it back.
            fs::path backup = platform::NewSetAsideName(p.target);
            fs::rename(p.target, backup, ec);
            if (ec)
                throw UnlhaError(UnlhaWriteError, p.display + ": cannot be replaced (" + ec.message() + ")");
            p.backup = std::move(backup);
        }
        for (Pending& p : pending_) {
            std::error_code ec;
            fs::rename(p.temp, p.target, ec);
            if (ec)
                throw UnlhaError(UnlhaWriteError, p.display + ": cannot be written (" + ec.message() + ")");
            p.placed = true;
            platform::NoteCreated(p.target);
        }
        committed_ = true;
        for (Pending& p : pending_) {
            std::error_code ec;
            if (p.backup)
                fs::remove(*p.backup, ec);
        }
        for (const fs::path& folder : folders)
            SyncFolder(folder);
    }

    void RollBack() noexcept
    {
        RemoveSuperseded();
        for (Pending& p : pending_) {
            std::error_code ec;
            if (p.placed) {
                fs::remove(p.target, ec);
                platform::NoteRemoved(p.target);
            } else if (!p.temp.empty()) {
                fs::remove(p.temp, ec);
            }
            if (p.backup) {
                fs::rename(*p.backup, p.target, ec);
                platform::NoteCreated(p.target);
            }
        }
    }

    std::vector<Pending> pending_;
    std::vector<fs::path> superseded_;
    std::map<std::string, std::size_t> byTarget_;
    bool committed_ = false;
};

} // namespace

std::string RunExtract(const CommandLine& line)
{
    Extraction extraction;
    extraction.Run(line);
    return std::to_string(extraction.Count()) + " file(s) extracted\n";
}

} // namespace unlha
