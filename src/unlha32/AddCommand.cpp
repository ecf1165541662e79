// SPDX-License-Identifier: GPL-2.0-or-later
// "a": add files to an archive, atomically.
//
// The new archive is written beside the old one under a temporary name: the members
// kept, copied as they are, then the files added, packed on worker threads side by side
// and written in order, so the archive is the same byte for byte whatever the number of
// threads. It is read back and every added member decoded and checked against its CRC,
// again side by side, before it is renamed over the old archive. The caller deletes the
// originals after a 0 result, so nothing less will do.

#include "unlha32/ArchiveReader.h"
#include "unlha32/Commands.h"
#include "unlha32/HostFile.h"
#include "unlha32/HostPaths.h"
#include "unlha32/MemberName.h"
#include "unlha32/MemberDecoder.h"
#include "unlha32/MemberWriter.h"
#include "unlha32/TaskQueue.h"
#include "unlha32/UnlhaError.h"

#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/PathCache.h"
#include "platform/WinPath.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace unlha {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMaxMemberSize = 0xFFFFFFFFu; // the headers' size fields are 32-bit
// Packed data of a member waiting for its turn beyond this goes to a temporary file.
constexpr std::size_t kHeldPerMember = 4 * 1024 * 1024;

struct Source {
    std::string name;    // stored name: the bare file name
    std::string display; // Windows-style path, for messages
    fs::path host;
};

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

std::vector<Source> CollectSources(const std::vector<std::string>& patterns, const fs::path& archive)
{
    std::vector<Source> sources;
    std::map<std::string, std::size_t> byName; // upper-cased: names match without regard to case
    for (const std::string& pattern : patterns) {
        const std::string folder = platform::ExtractFileDir(pattern);
        for (const platform::FoundEntry& entry : platform::FindFiles(pattern)) {
            Source s{entry.name, JoinWinPath(folder, entry.name), {}};
            s.host = ResolveOrThrow(s.display);
            if (SameFile(s.host, archive))
                continue; // "*.*" in the archive's own folder
            std::error_code ec;
            // A pipe or device would block the read or never end.
            if (!fs::is_regular_file(s.host, ec))
                throw UnlhaError(UnlhaReadError, s.display + ": not a plain file");
            const std::string key = platform::AnsiUpperCase(entry.name);
            const auto found = byName.find(key);
            if (found != byName.end()) {
                if (SameFile(sources[found->second].host, s.host))
                    continue;
                // Storing both would lose one, and the caller deletes both after success.
                throw UnlhaError(UnlhaNameClash, s.display + " and " + sources[found->second].display +
                                                     " would be stored under one name");
            }
            byName[key] = sources.size();
            sources.push_back(std::move(s));
        }
    }
    return sources;
}

class NullSink : public ByteSink {
public:
    void Write(const uint8_t*, std::size_t) override {}
};

class TempArchive {
public:
    explicit TempArchive(const fs::path& archive, const std::string& display)
        : file_(HostFile::CreateTemp(archive.parent_path(), display))
    {
    }

    HostFile& File() { return file_; }
    // Where the workers that check the new archive open it.
    fs::path Path() const { return file_.OpenPath(); }

    // Gives the complete archive its name, and makes it and its name survive a crash
    // before the caller, told of success, deletes the files it packed.
    void Finish(const fs::path& archive)
    {
        std::error_code ec;
        const auto old = fs::status(archive, ec);
        if (fs::exists(old)) {
            // The archive it replaces must not give way to one not yet on the disk.
            fs::permissions(file_.OpenPath(), old.permissions(), ec);
            file_.SyncAndClose();
            file_.Place(archive);
        } else {
            // A new name may come first: until the sync nothing depends on it. Then one
            // disk commit makes both the data and the name last (where the file system
            // commits them together, the folder's sync below finds nothing left to do).
            file_.PlaceThenSync(archive);
        }
        platform::NoteCreated(archive);
        SyncFolder(archive.parent_path());
    }

private:
    HostFile file_;
};

// One file packed by a worker, waiting to be written.
struct Packed {
    Packed(const fs::path& folder, const std::string& display) : data(folder, display, kHeldPerMember) {}
    MemberHeader header;
    SpillBuffer data;
};

// Packs the files on `threads` threads, at most two per thread ahead of the one written
// next, and writes them to `out` in their order. Returns their headers. Throws the
// failure of the first file that fails, as packing one after the other would.
std::vector<MemberHeader> PackAll(const std::vector<Source>& sources, HostFile& out, const fs::path& folder,
                                  const std::string& display, int threads)
{
    const std::size_t window = 2 * static_cast<std::size_t>(threads);
    std::vector<std::unique_ptr<Packed>> slots(sources.size());
    std::vector<bool> done(sources.size(), false);
    std::mutex mutex;
    std::condition_variable finished;
    auto pack = [&](std::size_t i) {
        std::unique_ptr<Packed> packed;
        std::exception_ptr error;
        try {
            const Source& s = sources[i];
            HostFile in = HostFile::OpenRead(s.host, s.display);
            const uint64_t size = in.Size();
            if (size > kMaxMemberSize)
                throw UnlhaError(UnlhaFileTooLarge, s.display + ": 4 GiB or more");
            packed = std::make_unique<Packed>(folder, display);
            packed->header = MemberWriter::Pack(in, s.name, size, ModifiedTime(s.host), packed->data);
        } catch (...) {
            packed.reset();
            error = std::current_exception();
        }
        // Done either way: the writer waits for it, and stops at a file that failed.
        {
            std::lock_guard<std::mutex> lock(mutex);
            slots[i] = std::move(packed);
            done[i] = true;
        }
        finished.notify_all();
        if (error)
            std::rethrow_exception(error);
    };

    std::vector<MemberHeader> written;
    // Writes the next file once packed; false when its packing failed.
    auto writeNext = [&]() {
        const std::size_t i = written.size();
        std::unique_ptr<Packed> packed;
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return done[i]; });
            packed = std::move(slots[i]);
        }
        if (!packed)
            return false;
        MemberWriter::Write(out, packed->header, packed->data);
        written.push_back(packed->header);
        return true;
    };

    // Declared last: its workers stop before what they use goes.
    TaskQueue tasks(threads > 1 ? threads : 0, window);
    bool sound = true;
    std::size_t submitted = 0;
    while (submitted < sources.size() && sound && !tasks.Failed()) {
        if (submitted - written.size() >= window) {
            sound = writeNext();
            continue;
        }
        const std::size_t i = submitted++;
        tasks.Submit(i, [&pack, i] { pack(i); });
    }
    while (sound && written.size() < submitted)
        sound = writeNext();
    tasks.Finish();
    return written;
}

// Reads back what is on its way to the disk: every header, and every added member's
// data against its CRC, decoded on `threads` threads.
void Verify(HostFile& out, const fs::path& path, const std::string& display, std::size_t kept,
            const std::vector<MemberHeader>& written, int threads)
{
    out.Seek(0);
    TaskQueue tasks(threads > 1 ? threads : 0, 2 * static_cast<std::size_t>(threads));
    uint64_t order = 0;
    try {
        ArchiveReader check(out, out.Size());
        std::size_t index = 0;
        while (!tasks.Failed()) {
            const auto h = check.Next();
            if (!h)
                break;
            if (index >= kept) {
                const std::size_t w = index - kept;
                if (w >= written.size() || h->path != written[w].path || h->crc != written[w].crc ||
                    h->originalSize != written[w].originalSize)
                    throw UnlhaError(UnlhaVerifyFailed, "the new archive does not read back as written");
                tasks.Submit(order++, [&path, &display, header = *h] {
                    NullSink discard;
                    DecodeMemberOf(path, display, header, discard);
                });
            }
            ++index;
        }
        if (!tasks.Failed() && index != kept + written.size())
            throw UnlhaError(UnlhaVerifyFailed, "the new archive does not read back as written");
    } catch (...) {
        tasks.Fail(order);
    }
    try {
        tasks.Finish();
    } catch (const UnlhaError& e) {
        throw UnlhaError(UnlhaVerifyFailed, std::string("the new archive does not read back: ") + e.what());
    }
}

} // namespace

std::string RunAdd(const CommandLine& line)
{
    const fs::path archive = ResolveOrThrow(line.archive);
    const std::vector<Source> sources = CollectSources(line.arguments, archive);
    if (sources.empty())
        throw UnlhaError(UnlhaNoFileMatched, "no file matches");

    std::error_code ec;
    const auto status = fs::status(archive, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        throw UnlhaError(UnlhaNotAnArchive, line.archive + ": not a file");

    std::map<std::string, bool> added;
    for (const Source& s : sources)
        added[platform::AnsiUpperCase(s.name)] = true;

    TempArchive temp(archive, line.archive);
    HostFile& out = temp.File();
    std::size_t kept = 0;
    if (exists) {
        HostFile old = HostFile::OpenRead(archive, line.archive);
        ArchiveReader reader(old, old.Size());
        while (const auto h = reader.Next()) {
            // A member of an added name is replaced, whatever folder it was stored with:
            // extraction ignores folders, so both would land on the same file.
            if (added.count(platform::AnsiUpperCase(BareName(h->path))) != 0)
                continue;
            reader.CopyRaw(out);
            ++kept;
        }
    }

    const int threads = TaskQueue::WorkerThreads();
    const std::vector<MemberHeader> written = PackAll(sources, out, archive.parent_path(), line.archive, threads);
    const uint8_t end = 0;
    out.Write(&end, 1);
    out.TruncateHere();
    Verify(out, temp.Path(), line.archive, kept, written, threads);
    temp.Finish(archive);
    return std::to_string(written.size()) + " file(s) added\n";
}

} // namespace unlha
