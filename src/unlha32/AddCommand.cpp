// SPDX-License-Identifier: GPL-2.0-or-later
// "a": add files to an archive, atomically.
//
// The new archive is written beside the old one under a temporary name: the members
// kept, copied as they are, then the files added. It is read back and every added
// member decoded and checked against its CRC before it is renamed over the old archive.
// The caller deletes the originals after a 0 result, so nothing less will do.

#include "unlha32/ArchiveReader.h"
#include "unlha32/Commands.h"
#include "unlha32/HostFile.h"
#include "unlha32/HostPaths.h"
#include "unlha32/MemberName.h"
#include "unlha32/MemberWriter.h"
#include "unlha32/UnlhaError.h"

#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/WinPath.h"

#include <map>
#include <vector>

namespace unlha {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMaxMemberSize = 0xFFFFFFFFu; // the headers' size fields are 32-bit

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
        : path_(TempPathIn(archive.parent_path(), "tmp")), file_(HostFile::CreateNew(path_, display))
    {
    }
    ~TempArchive()
    {
        if (!renamed_) {
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }
    TempArchive(const TempArchive&) = delete;
    TempArchive& operator=(const TempArchive&) = delete;

    HostFile& File() { return file_; }

    void RenameTo(const fs::path& archive, const std::string& display)
    {
        std::error_code ec;
        const auto old = fs::status(archive, ec);
        if (fs::exists(old))
            fs::permissions(path_, old.permissions(), ec);
        fs::rename(path_, archive, ec);
        if (ec)
            throw UnlhaError(UnlhaWriteError, display + ": cannot be replaced (" + ec.message() + ")");
        renamed_ = true;
        SyncFolder(archive.parent_path());
    }

private:
    fs::path path_;
    HostFile file_;
    bool renamed_ = false;
};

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

    std::vector<MemberHeader> written;
    for (const Source& s : sources) {
        HostFile in = HostFile::OpenRead(s.host, s.display);
        const uint64_t size = in.Size();
        if (size > kMaxMemberSize)
            throw UnlhaError(UnlhaFileTooLarge, s.display + ": 4 GiB or more");
        written.push_back(MemberWriter::Write(out, in, s.name, size, ModifiedTime(s.host)));
    }
    const uint8_t end = 0;
    out.Write(&end, 1);
    out.TruncateHere();

    // Read back what is on its way to the disk: every header, and every added member's
    // data against its CRC.
    out.Seek(0);
    ArchiveReader check(out, out.Size());
    NullSink discard;
    std::size_t index = 0;
    try {
        while (const auto h = check.Next()) {
            if (index >= kept) {
                const std::size_t w = index - kept;
                if (w >= written.size() || h->path != written[w].path || h->crc != written[w].crc ||
                    h->originalSize != written[w].originalSize)
                    throw UnlhaError(UnlhaVerifyFailed, "the new archive does not read back as written");
                check.Extract(discard);
            }
            ++index;
        }
    } catch (const UnlhaError& e) {
        throw UnlhaError(UnlhaVerifyFailed, std::string("the new archive does not read back: ") + e.what());
    }
    if (index != kept + written.size())
        throw UnlhaError(UnlhaVerifyFailed, "the new archive does not read back as written");
    out.SyncAndClose();
    temp.RenameTo(archive, line.archive);
    return std::to_string(written.size()) + " file(s) added\n";
}

} // namespace unlha
