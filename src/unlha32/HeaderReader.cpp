// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/HeaderReader.h"

#include "platform/Crc16.h"
#include "unlha32/DosTime.h"
#include "unlha32/UnlhaError.h"

#include <string_view>

namespace unlha {

namespace {

constexpr std::size_t kPrefixSize = 21;   // up to and including the level byte
constexpr std::size_t kLevel2BaseSize = 26;
constexpr std::size_t kLevel3BaseSize = 32;
// Extensions are few and small (names, times, at most OS/2 extended attributes of up to
// 64 KiB); a level-1 chain or a level-3 header larger than this is no header but damage.
constexpr uint64_t kMaxExtensions = 1024 * 1024;
// OS-9/68k LHA: its level-2 headers give the length of the header without the length
// field itself, two bytes short.
constexpr char kOs9_68k = 'K';
// Seconds between 1601-01-01 (Windows file times) and 1970-01-01.
constexpr int64_t kFileTimeEpoch = 11644473600LL;

uint16_t Word(const std::string& b, std::size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

uint32_t Dword(const std::string& b, std::size_t at)
{
    return static_cast<uint32_t>(Word(b, at)) | (static_cast<uint32_t>(Word(b, at + 2)) << 16);
}

class Parser {
public:
    Parser(ByteSource& source, uint64_t offset, uint64_t archiveSize, std::string& raw)
        : source_(source), offset_(offset), archiveSize_(archiveSize), raw_(raw)
    {
    }

    std::optional<MemberHeader> Run()
    {
        raw_.clear();
        if (ReadMore(1) == 0 || raw_[0] == 0)
            return std::nullopt;
        if (ReadMore(kPrefixSize - 1) != kPrefixSize - 1)
            Fail("the header is cut short");
        if (raw_[2] != '-' || raw_[6] != '-')
            Fail("no member header here");
        h_.method = raw_.substr(2, 5);
        h_.level = static_cast<uint8_t>(raw_[20]);
        switch (h_.level) {
        case 0:
        case 1:
            ReadLevel01();
            break;
        case 2:
            ReadLevel2();
            break;
        case 3:
            ReadLevel3();
            break;
        default:
            throw UnlhaError(UnlhaUnsupportedMethod,
                             At("header level " + std::to_string(h_.level) + " is not read"));
        }
        SplitComment();
        h_.dataOffset = offset_ + raw_.size();
        if (h_.dataOffset > archiveSize_ || h_.packedSize > archiveSize_ - h_.dataOffset)
            Fail("the member's data passes the end of the archive");
        if (!dir_.empty() && dir_.back() != '\\')
            dir_ += '\\';
        h_.path = dir_ + name_;
        return h_;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw UnlhaError(UnlhaNotAnArchive, At(what)); }

    std::string At(const std::string& what) const
    {
        return "header at offset " + std::to_string(offset_) + ": " + what;
    }

    // Appends up to n bytes of the source to raw_; returns how many there were.
    std::size_t ReadMore(std::size_t n)
    {
        const std::size_t old = raw_.size();
        raw_.resize(old + n);
        const std::size_t got = source_.Read(reinterpret_cast<uint8_t*>(raw_.data() + old), n);
        raw_.resize(old + got);
        return got;
    }

    void ReadExact(std::size_t n)
    {
        if (ReadMore(n) != n)
            Fail("the header is cut short");
    }

    // Amiga and MorphOS LhA store a file's comment in the name field after a zero byte,
    // which C-string readers stop at: the name ends there.
    void SplitComment()
    {
        const std::size_t nul = name_.find('\0');
        if (nul == std::string::npos)
            return;
        h_.comment = name_.substr(nul + 1);
        name_.resize(nul);
    }

    // Level 0: one header of up to 257 bytes, a byte sum over all but the first two.
    // Level 1 keeps that base for old readers and adds extensions, which the packed
    // size counts.
    void ReadLevel01()
    {
        const std::size_t total = static_cast<uint8_t>(raw_[0]) + std::size_t{2};
        if (total < kPrefixSize + 1)
            Fail("the header is shorter than its fixed part");
        ReadExact(total - kPrefixSize);
        const std::size_t n = static_cast<uint8_t>(raw_[21]);
        const std::size_t minimum = h_.level == 0 ? 24 + n : 27 + n;
        if (total < minimum)
            Fail("the header is too short for its name");

        unsigned sum = 0;
        for (std::size_t i = 2; i < total; ++i)
            sum += static_cast<uint8_t>(raw_[i]);
        if ((sum & 0xFF) != static_cast<uint8_t>(raw_[1]))
            Fail("the header checksum does not match");

        h_.packedSize = Dword(raw_, 7);
        h_.originalSize = Dword(raw_, 11);
        h_.modified = DosTimeToUnix(Dword(raw_, 15));
        name_ = raw_.substr(22, n);
        h_.crc = Word(raw_, 22 + n);
        if (h_.level == 1)
            h_.osId = raw_[24 + n];
        SplitComment();
        // Level-0 names carry their folders, "\" from MS-DOS tools, "/" from Unix ones.
        for (char& c : name_)
            if (c == '/' || c == '\xFF')
                c = '\\';
        if (h_.level == 0)
            return;

        uint64_t extensions = 0;
        for (std::size_t next = Word(raw_, total - 2); next != 0;) {
            if (next < 3)
                Fail("an extended header is shorter than its own fields");
            extensions += next;
            if (extensions > h_.packedSize || extensions > kMaxExtensions)
                Fail("the extended headers are larger than the member");
            const std::size_t at = raw_.size();
            ReadExact(next);
            Extension(at, next, 2);
            next = Word(raw_, at + next - 2);
        }
        h_.packedSize -= extensions;
    }

    // Level 2: a 16-bit total length, Unix time, and extensions inside that length,
    // one of which holds the CRC of the whole header.
    void ReadLevel2()
    {
        ReadExact(2);
        std::size_t total = Word(raw_, 0);
        if (total < kLevel2BaseSize)
            Fail("the header is shorter than its fixed part");
        ReadExact(total - raw_.size());
        ReadBaseFields();
        WalkExtensions(kLevel2BaseSize, Word(raw_, 24), 2, total);
        CheckHeaderCrc();
    }

    // Level 3 (OS/2 LHA 2.x): a level-2 header with 32-bit sizes: the first word gives
    // the size of those fields, 4, the total length follows the OS byte, and every
    // extension ends with the 32-bit size of the next.
    void ReadLevel3()
    {
        if (Word(raw_, 0) != 4)
            Fail("a level-3 header whose size fields are not 4 bytes");
        ReadExact(kLevel3BaseSize - raw_.size());
        const uint64_t total = Dword(raw_, 24);
        if (total < kLevel3BaseSize)
            Fail("the header is shorter than its fixed part");
        if (total > kMaxExtensions)
            Fail("the header is larger than any writer makes");
        std::size_t length = static_cast<std::size_t>(total);
        ReadExact(length - raw_.size());
        ReadBaseFields();
        WalkExtensions(kLevel3BaseSize, Dword(raw_, 28), 4, length);
        CheckHeaderCrc();
    }

    // The fields levels 2 and 3 share: sizes, Unix time, CRC and the writer's system.
    void ReadBaseFields()
    {
        h_.packedSize = Dword(raw_, 7);
        h_.originalSize = Dword(raw_, 11);
        h_.modified = Dword(raw_, 15);
        h_.crc = Word(raw_, 21);
        h_.osId = raw_[23];
    }

    // The chain of extensions inside the header's `total` bytes, from `at`: each is a
    // type, data, and the size (of `field` bytes) of the next.
    void WalkExtensions(std::size_t at, uint64_t next, std::size_t field, std::size_t& total)
    {
        bool lengthened = false;
        while (next != 0) {
            if (next < field + 1)
                Fail("an extended header is shorter than its own fields");
            if (next > total - at) {
                // The OS-9/68k writer's short length: only its last extension, and only by
                // the two bytes the length field misses, may pass the declared end.
                if (h_.osId != kOs9_68k || field != 2 || lengthened || at + next != total + 2)
                    Fail("an extended header passes the end of the header");
                ReadExact(2);
                total += 2;
                lengthened = true;
            }
            const auto size = static_cast<std::size_t>(next);
            Extension(at, size, field);
            at += size;
            next = field == 2 ? Word(raw_, at - 2) : Dword(raw_, at - 4);
        }
        // The bytes after the last extension are padding: writers add a zero byte when
        // the length's low byte would be 0, which old readers take for the archive's end.
    }

    void CheckHeaderCrc() const
    {
        if (headerCrcAt_ == 0)
            return;
        std::string copy = raw_;
        copy[headerCrcAt_] = copy[headerCrcAt_ + 1] = 0;
        if (platform::Crc16::Of(reinterpret_cast<const uint8_t*>(copy.data()), copy.size()) != Word(raw_, headerCrcAt_))
            Fail("the header CRC does not match");
    }

    // One extension at raw_[at, at + size): type, data, size of the next (`field` bytes).
    void Extension(std::size_t at, std::size_t size, std::size_t field)
    {
        const std::string_view data(raw_.data() + at + 1, size - 1 - field);
        switch (static_cast<uint8_t>(raw_[at])) {
        case 0x00: // CRC of a level-2 or level-3 header
            if (data.size() >= 2 && h_.level >= 2)
                headerCrcAt_ = at + 1;
            break;
        case 0x01:
            name_ = data;
            break;
        case 0x02: // folders, separated by 0xFF (some Unix tools use "/")
            dir_ = data;
            for (char& c : dir_)
                if (c == '\xFF' || c == '/')
                    c = '\\';
            break;
        case 0x41: // Windows creation, modification and access times (100 ns since 1601)
            if (data.size() >= 16) {
                uint64_t ft = 0;
                for (int i = 7; i >= 0; --i)
                    ft = (ft << 8) | static_cast<uint8_t>(data[8 + i]);
                h_.modified = static_cast<int64_t>(ft / 10000000) - kFileTimeEpoch;
            }
            break;
        case 0x54: // Unix modification time, written beside the MS-DOS one by Unix tools
            if (data.size() >= 4)
                h_.modified = Dword(raw_, at + 1);
            break;
        default:
            break;
        }
    }

    ByteSource& source_;
    uint64_t offset_;
    uint64_t archiveSize_;
    std::string& raw_;
    MemberHeader h_;
    std::string name_;
    std::string dir_;
    std::size_t headerCrcAt_ = 0;
};

} // namespace

std::optional<MemberHeader> HeaderReader::Read(ByteSource& source, uint64_t offset, uint64_t archiveSize,
                                               std::string& raw)
{
    return Parser(source, offset, archiveSize, raw).Run();
}

} // namespace unlha
