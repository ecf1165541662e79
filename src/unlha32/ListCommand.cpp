// SPDX-License-Identifier: GPL-2.0-or-later
// "l" and "t": walk the members, listing them or checking their data (on worker threads,
// side by side, the failure of the first failing member reported).

#include "unlha32/ArchiveReader.h"
#include "unlha32/Commands.h"
#include "unlha32/DosTime.h"
#include "unlha32/MemberDecoder.h"
#include "unlha32/MemberName.h"
#include "unlha32/OpenArchive.h"
#include "unlha32/TaskQueue.h"

#include "platform/FileSearch.h"

#include <cstdio>

namespace unlha {

namespace {

bool Selected(const CommandLine& line, const MemberHeader& h)
{
    if (line.arguments.empty())
        return true;
    const std::string bare = BareName(h.path);
    for (const std::string& pattern : line.arguments)
        if (platform::MatchesPattern(pattern, bare))
            return true;
    return false;
}

// A damaged or hostile name must not break the listing into lines.
std::string Printable(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text;
}

class NullSink : public ByteSink {
public:
    void Write(const uint8_t*, std::size_t) override {}
};

} // namespace

std::string RunList(const CommandLine& line)
{
    OpenedArchive archive = OpenArchive(line.archive);
    ArchiveReader reader(archive.file, archive.file.Size());
    // The name comes first and may hold spaces; the six fields after it never do.
    std::string text = "Name / Original / Packed / Method / Date Time / CRC\n";
    int count = 0;
    while (const auto h = reader.Next()) {
        if (!Selected(line, *h))
            continue;
        char fields[160];
        std::snprintf(fields, sizeof fields, " %llu %llu %s %s %04X\n", static_cast<unsigned long long>(h->originalSize),
                      static_cast<unsigned long long>(h->packedSize), Printable(h->method).c_str(),
                      FormatLocalTime(h->modified).c_str(), h->crc);
        text += Printable(h->path) + fields;
        ++count;
    }
    text += std::to_string(count) + " member(s)\n";
    return text;
}

std::string RunTest(const CommandLine& line)
{
    OpenedArchive archive = OpenArchive(line.archive);
    const int threads = TaskQueue::WorkerThreads();
    TaskQueue tasks(threads > 1 ? threads : 0, 2 * static_cast<std::size_t>(threads));
    uint64_t order = 0;
    try {
        ArchiveReader reader(archive.file, archive.file.Size());
        while (!tasks.Failed()) {
            const auto h = reader.Next();
            if (!h)
                break;
            if (IsFolderEntry(*h) || !Selected(line, *h))
                continue;
            tasks.Submit(order++, [&archive, &line, header = *h] {
                NullSink discard;
                DecodeMemberOf(archive.host, line.archive, header, discard);
            });
        }
    } catch (...) {
        tasks.Fail(order);
    }
    tasks.Finish();
    return std::to_string(order) + " member(s) OK\n";
}

} // namespace unlha
