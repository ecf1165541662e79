// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/SourceWalker.h"

#include "aircraft/ArchiveListing.h"
#include "archiver/ArchiverLink.h"
#include "installer/InstallerMessages.h"
#include "installer/LzhHeader.h"
#include "installer/MemberName.h"
#include "installer/UnpackLimits.h"
#include "platform/Utf8Names.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace installer {
namespace {

// The buffer size for each read, and the block size handed to libarchive when it opens a file.
constexpr std::size_t ChunkSize = 256 * 1024;

std::string Lower(std::string_view text)
{
    // Byte by byte in the C locale's sense, so only ASCII letters change; used to match
    // extensions.
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Only the last component is shown, so a message names the archive or folder and not its whole
// path.
std::string ShownPath(const fs::path& path)
{
    return ProgramText(DecodeStoredName(path.filename().string()));
}

// The bytes of a file from `offset` on.
class FileContent final : public Content {
public:
    FileContent(fs::path file, std::string member, UnpackLimits& limits, uint64_t offset = 0)
        : file_(std::move(file)), member_(std::move(member)), limits_(limits), offset_(offset)
    {
    }

    void Read(const std::function<bool(std::string_view)>& chunk) override
    {
        // The file is opened again on each Read, so a second Read starts over at the offset;
        // Member relies on this when it visits a copy a second time.
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset_));
        if (!in)
            throw SourceError(messages::Message(RefusedUnreadable, {ProgramText(member_), "the file can't be opened"}));
        std::string buffer(ChunkSize, '\0');
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const auto got = static_cast<std::size_t>(in.gcount());
            if (got == 0)
                break;
            // Every chunk is counted against the limits before the visitor sees it, so a limit
            // passed stops the read with that chunk unseen.
            limits_.Count(got, member_);
            if (!chunk(std::string_view(buffer.data(), got)))
                return;
        }
        if (in.bad())
            throw SourceError(messages::Message(RefusedUnreadable, {ProgramText(member_), "read error"}));
    }

private:
    fs::path file_;
    std::string member_;
    UnpackLimits& limits_;
    uint64_t offset_;
};

class LibarchiveContent final : public Content {
public:
    LibarchiveContent(archive* reader, std::string member, UnpackLimits& limits)
        : reader_(reader), member_(std::move(member)), limits_(limits)
    {
    }

    // Reads the entry the reader stands on; bytes already read are not given again, and the
    // entry's data ends once the next header is read.
    void Read(const std::function<bool(std::string_view)>& chunk) override
    {
        std::string buffer(ChunkSize, '\0');
        for (;;) {
            const la_ssize_t got = archive_read_data(reader_, buffer.data(), buffer.size());
            if (got < 0) {
                // An unsupported method is named by the library: "Unsupported ZIP
                // compression method (1: shrinking)".
                const char* why = archive_error_string(reader_);
                throw SourceError(
                    messages::Message(RefusedUnreadable, {ProgramText(member_), why ? why : "damaged data"}));
            }
            // Zero means this entry's data has ended.
            if (got == 0)
                return;
            limits_.Count(static_cast<uint64_t>(got), member_);
            if (!chunk(std::string_view(buffer.data(), static_cast<std::size_t>(got))))
                return;
        }
    }

private:
    archive* reader_;
    std::string member_;
    UnpackLimits& limits_;
};

// The deleter for the unique_ptr in Libarchive, which frees the reader on every way out, thrown
// errors included.
struct ArchiveCloser {
    void operator()(archive* reader) const { archive_read_free(reader); }
};

enum class SourceKind { Folder, Libarchive, Lzh, Unknown };

struct Sniffed {
    SourceKind kind = SourceKind::Unknown;
    uint64_t lzhOffset = 0; // where the LZH archive starts (after a self-extractor's program)
};

// How far into a self-extracting program its archive may start. The LZH
// self-extractors of the time were well below this.
constexpr std::size_t SfxSearchBytes = 1 << 20;

Sniffed Sniff(const fs::path& source)
{
    std::error_code error;
    if (fs::is_directory(source, error))
        return {SourceKind::Folder, 0};
    std::ifstream in(source, std::ios::binary);
    // At most the first MiB is read; a file that cannot be opened gives an empty head and so is
    // Unknown.
    std::string head(SfxSearchBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::string_view bytes(head);
    // LZH is tested first and by its header, then the listed signatures at byte 0 send the file to
    // libarchive.
    if (IsLzhHeaderAt(bytes, 0))
        return {SourceKind::Lzh, 0};
    static constexpr std::array<std::string_view, 5> Magics = {
        std::string_view("PK\x03\x04", 4), std::string_view("PK\x05\x06", 4), std::string_view("7z\xBC\xAF\x27\x1C", 6),
        std::string_view("Rar!", 4), std::string_view("MSCF", 4)};
    for (const std::string_view magic : Magics)
        if (bytes.starts_with(magic))
            return {SourceKind::Libarchive, 0};
    if (bytes.starts_with("MZ")) {
        // A self-extractor: its archive follows the program. An LZH one is found by its
        // first header; a ZIP one libarchive finds from the directory at the end.
        if (const auto at = FindLzhHeader(bytes))
            return {SourceKind::Lzh, *at};
        // An "MZ" program without an LZH header still goes to libarchive, which reports the
        // failure if no archive is found.
        return {SourceKind::Libarchive, 0};
    }
    return {SourceKind::Unknown, 0};
}

} // namespace

class SourceWalker::Walk_ {
public:
    Walk_(SourceWalker& walker, const Visitor& visit, UnpackLimits& limits)
        : walker_(walker), visit_(visit), limits_(limits)
    {
    }

    // `depth` 0 for the source itself, 1 for an archive inside it.
    void Source(const fs::path& source, const std::string& prefix, const std::string& shown, int depth)
    {
        const Sniffed sniffed = Sniff(source);
        switch (sniffed.kind) {
        case SourceKind::Folder:
            Folder(source);
            return;
        case SourceKind::Libarchive:
            Libarchive(source, prefix, shown, depth);
            return;
        case SourceKind::Lzh:
            Lzh(source, sniffed.lzhOffset, prefix, shown, depth);
            return;
        case SourceKind::Unknown:
            throw SourceError(messages::Message(NotAnArchive, {shown}));
        }
    }

private:
    void Member(const Entry& entry, Content& content, int depth)
    {
        // Only files directly in the source that are named like archives are opened; archives two
        // levels deep are handed over as plain files.
        if (depth > 0 || entry.type != EntryType::File || !IsArchiveName(entry.name)) {
            visit_(entry, content);
            return;
        }
        // An archive inside the source: copied out, then read as a source of its own.
        const fs::path copy = walker_.Scratch().NewName(Lower(fs::path(BareName(entry.name)).extension().string()));
        {
            std::ofstream out(copy, std::ios::binary);
            content.Read([&](std::string_view chunk) {
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                // Stops reading as soon as a write fails; the check after the copy then refuses
                // the member.
                return static_cast<bool>(out);
            });
            if (!out)
                throw SourceError(messages::Message(RefusedUnreadable, {ProgramText(entry.name), "no room to copy it"}));
        }
        // The visitor gets a FileContent over the copy, since the source's content may already be
        // used up by the copy.
        if (Sniff(copy).kind == SourceKind::Unknown) {
            // A program or a file that only looks like an archive by its name.
            FileContent again(copy, entry.name, limits_);
            visit_(entry, again);
            return;
        }
        try {
            Source(copy, entry.name + "/", ProgramText(entry.name), depth + 1);
        } catch (const SourceError& e) {
            // Size and ratio limits end the whole walk; any other failure only marks this member.
            if (e.Reason().Id() == &RefusedTooLarge || e.Reason().Id() == &RefusedRatio)
                throw;
            Entry damaged = entry;
            // A program that holds no archive is just a file; any other archive that
            // cannot be read is named with the library's reason.
            if (!Lower(BareName(entry.name)).ends_with(".exe"))
                damaged.problem = e.Reason();
            FileContent again(copy, entry.name, limits_);
            visit_(damaged, again);
        }
    }

    void Folder(const fs::path& root)
    {
        std::error_code error;
        // Folders the user may not read are skipped instead of failing the walk; other errors
        // while listing end it.
        auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
        if (error)
            throw SourceError(messages::Message(CantReadSource, {ShownPath(root), error.message()}));
        std::vector<fs::path> paths;
        for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error)
                throw SourceError(messages::Message(CantReadSource, {ShownPath(root), error.message()}));
            paths.push_back(it->path());
        }
        // A folder's order is the file system's; sorted, a walk reads the same every time.
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            Entry entry;
            // Names are relative to the root with "/" between folders, matching what archives
            // give.
            entry.name = DecodeStoredName(path.lexically_relative(root).generic_string());
            // symlink_status looks at the link itself, so a link is reported and never followed.
            const fs::file_status status = fs::symlink_status(path, error);
            if (fs::is_symlink(status))
                entry.type = EntryType::Link;
            else if (fs::is_directory(status))
                entry.type = EntryType::Folder;
            else if (fs::is_regular_file(status))
                entry.type = EntryType::File, entry.size = fs::file_size(path, error);
            else
                entry.type = EntryType::Special;
            // Built for every entry, but only a file's bytes are ever read from it.
            FileContent content(path, entry.name, limits_);
            Member(entry, content, 0);
        }
    }

    void Libarchive(const fs::path& file, const std::string& prefix, const std::string& shown, int depth)
    {
        platform::Utf8Names utf8;
        std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
        // LZH is left to our own archiver, whatever libarchive could do with it.
        archive_read_support_format_zip(reader.get());
        archive_read_support_format_7zip(reader.get());
        archive_read_support_format_rar(reader.get());
        archive_read_support_format_rar5(reader.get());
        archive_read_support_format_cab(reader.get());
        // LZH is not enabled above, so an LZH archive opened here fails.
        if (archive_read_open_filename(reader.get(), file.c_str(), ChunkSize) != ARCHIVE_OK)
            throw SourceError(messages::Message(CantReadSource, {shown, ErrorOf(reader.get())}));
        for (;;) {
            archive_entry* header = nullptr;
            const int result = archive_read_next_header(reader.get(), &header);
            if (result == ARCHIVE_EOF)
                return;
            // Warnings still go on to the entry; only errors worse than a warning end the walk.
            if (result < ARCHIVE_WARN)
                throw SourceError(messages::Message(CantReadSource, {shown, ErrorOf(reader.get())}));
            Entry entry;
            const char* stored = archive_entry_pathname(header);
            // When neither form of the name is stored the member gets an empty name, with the
            // prefix only.
            if (!stored)
                stored = archive_entry_pathname_utf8(header);
            entry.name = prefix + DecodeStoredName(stored ? stored : "");
            if (archive_entry_hardlink(header) != nullptr)
                entry.type = EntryType::Link;
            else
                switch (archive_entry_filetype(header)) {
                case AE_IFREG:
                    entry.type = EntryType::File;
                    break;
                case AE_IFDIR:
                    entry.type = EntryType::Folder;
                    break;
                case AE_IFLNK:
                    entry.type = EntryType::Link;
                    break;
                default:
                    entry.type = EntryType::Special;
                }
            // An unknown or negative size is left at zero.
            if (archive_entry_size_is_set(header) && archive_entry_size(header) > 0)
                entry.size = static_cast<uint64_t>(archive_entry_size(header));
            LibarchiveContent content(reader.get(), entry.name, limits_);
            // The member must be read inside this call; the next header moves the reader past it.
            Member(entry, content, depth);
        }
    }

    void Lzh(const fs::path& file, uint64_t offset, const std::string& prefix, const std::string& shown, int depth)
    {
        archiver::ArchiverLink* archiver = walker_.archiver_;
        if (!archiver)
            throw SourceError(messages::Message(ArchiverMissing, {shown}));
        // The archiver is handed a copy of its own, under a plain name: it takes
        // Windows-style names in code page 932, and the archive of a self-extractor
        // starts after the program.
        ScratchFolder& scratch = walker_.Scratch();
        // The copy starts at `offset`, so a self-extractor's program is left out and the archiver
        // gets the archive alone.
        const fs::path copy = scratch.NewName(".lzh");
        {
            std::ifstream in(file, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(offset));
            std::ofstream out(copy, std::ios::binary);
            out << in.rdbuf();
            if (!out)
                throw SourceError(messages::Message(CantReadSource, {shown, "no room to copy it"}));
        }
        std::string listing;
        int32_t result = archiver->RunWithOutput("l \"" + copy.string() + "\"", listing);
        if (result == archiver::ArchiverUnavailable)
            throw SourceError(messages::Message(ArchiverMissing, {shown}));
        if (result != 0)
            throw SourceError(messages::Message(ArchiverCantRead, {shown, FirstLine(listing)}));
        const std::vector<aircraft::ListedMember> members = aircraft::ListedMembers(listing);
        // The header sizes are checked before anything is unpacked.
        UnpackLimits declared(fs::file_size(copy));
        for (const aircraft::ListedMember& member : members)
            declared.Count(member.size, prefix + DecodeStoredName(member.stored));
        // The members are extracted into "<stem>-files", e.g. "0.lzh" into "0-files", and looked
        // up there by bare name.
        const fs::path folder = copy.parent_path() / (copy.stem().string() + "-files");
        fs::create_directory(folder);
        std::string output;
        result = archiver->RunWithOutput("e \"" + copy.string() + "\" \"" + folder.string() + "/\"", output);
        if (result != 0)
            throw SourceError(messages::Message(ArchiverCantRead, {shown, FirstLine(output)}));
        for (const aircraft::ListedMember& member : members) {
            Entry entry;
            std::string stored = member.stored;
            std::replace(stored.begin(), stored.end(), '\\', '/');
            entry.name = prefix + DecodeStoredName(stored);
            entry.size = member.size;
            // The archiver writes host names in UTF-8; a name it could not decode is
            // not there, and reading it fails naming the member.
            const std::string bare(BareName(DecodeStoredName(member.name)));
            std::error_code missing;
            // A zero-size member with no file in the folder is taken as a folder entry.
            if (member.size == 0 && !fs::exists(folder / bare, missing))
                entry.type = EntryType::Folder; // -lhd-, which the extraction skips
            FileContent content(folder / bare, entry.name, limits_);
            Member(entry, content, depth);
        }
    }

    static std::string ErrorOf(archive* reader)
    {
        const char* why = archive_error_string(reader);
        return why ? why : "not an archive this program reads";
    }

    static std::string FirstLine(const std::string& output)
    {
        // Without a newline the whole output is returned.
        return output.substr(0, output.find('\n'));
    }

    SourceWalker& walker_;
    const Visitor& visit_;
    UnpackLimits& limits_;
};

SourceWalker::SourceWalker(archiver::ArchiverLink* archiver) : archiver_(archiver) {}

SourceWalker::~SourceWalker() = default;

ScratchFolder& SourceWalker::Scratch()
{
    // Made only when a walk first needs a copy, so a folder with no nested archives creates
    // nothing in the temporary folder.
    if (!scratch_)
        scratch_ = std::make_unique<ScratchFolder>();
    return *scratch_;
}

void SourceWalker::Walk(const fs::path& source, const Visitor& visit)
{
    std::error_code error;
    const bool folder = fs::is_directory(source, error);
    if (!folder && !fs::is_regular_file(source, error))
        throw SourceError(messages::Message(CantReadSource, {ShownPath(source), "no such file or folder"}));
    // All members, nested archives included, share these limits, measured against the size of the
    // source on disk.
    UnpackLimits limits(folder ? 0 : fs::file_size(source, error));
    Walk_ walk(*this, visit, limits);
    walk.Source(source, {}, ShownPath(source), 0);
    // Copies of this walk are not needed by the next one.
    scratch_.reset();
}

bool SourceWalker::IsArchiveName(std::string_view name)
{
    static constexpr std::array<std::string_view, 7> Extensions = {".zip", ".lzh", ".lha", ".7z", ".rar", ".cab", ".exe"};
    // Case-insensitive and on the bare name only; ".exe" is listed so that self-extractors are
    // opened.
    const std::string lower = Lower(BareName(name));
    return std::any_of(Extensions.begin(), Extensions.end(),
                       [&](std::string_view extension) { return lower.ends_with(extension); });
}

} // namespace installer
