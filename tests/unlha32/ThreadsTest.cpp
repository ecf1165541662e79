// SPDX-License-Identifier: GPL-2.0-or-later
// Packing and unpacking on several threads: the same archive bytes, the same files and
// the same result codes as one thread gives, and memory held per member bounded.

#include "LzhBuilder.h"
#include "TempPrefix.h"
#include "TestData.h"

#include "unlha32/SpillBuffer.h"
#include "unlha32/TaskQueue.h"
#include "unlha32/Unlha.h"
#include "unlha32/UnlhaError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace unlha_test;

namespace {

int Call(const std::string& commandLine)
{
    // No output buffer is passed, so only the result code is used.
    return Unlha(nullptr, commandLine.c_str(), nullptr, 0);
}

// Sets the archiver's thread count for the life of the object.
class Threads {
public:
    // The environment is process-wide, so every call on any thread sees this count while the
    // object lives. The destructor removes the variable rather than restoring an earlier value.
    explicit Threads(int n) { setenv("UNLHA32_THREADS", std::to_string(n).c_str(), 1); }
    ~Threads() { unsetenv("UNLHA32_THREADS"); }
};

// Collects what CopyTo writes, so the content can be compared as a string.
class StringSink : public unlha::ByteSink {
public:
    void Write(const uint8_t* data, std::size_t size) override { bytes.append(reinterpret_cast<const char*>(data), size); }
    std::string bytes;
};

// Our temporary files are hidden; no other hidden file is made here.
bool LeftoverTemporaries(const fs::path& root)
{
    // Searches recursively, and any file or folder whose name starts with '.' counts.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.path().filename().string().front() == '.')
            return true;
    return false;
}

// Files of the folder this process holds open, named or not (an unnamed one shows in
// /proc as "<folder>/#<inode> (deleted)").
int OpenFilesIn(const fs::path& folder)
{
    int count = 0;
    // Canonical so that the path matches the resolved targets in /proc; the trailing slash keeps a
    // sibling such as "g2" from counting.
    const std::string prefix = fs::canonical(folder).string() + "/";
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // The error code absorbs descriptors closed between listing and reading; those give an
        // empty path, which never matches.
        if (fs::read_symlink(e.path(), ec).string().rfind(prefix, 0) == 0)
            ++count;
    }
    return count;
}

} // namespace

TEST(TaskQueue, ReportsTheFailureOfTheLowestNumberWhateverFinishesFirst)
{
    for (int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        std::atomic<int> ran{0};
        // Repeated with no workers, one and three, so the outcome cannot depend on which thread
        // finishes first.
        unlha::TaskQueue tasks(workers, 4);
        // Task 1 fails late, task 3 early: one thread in order would stop at 1.
        tasks.Submit(0, [&] { ++ran; });
        tasks.Submit(1, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++ran;
            throw unlha::UnlhaError(UnlhaCrcError, "one");
        });
        // The Failed checks follow the pattern a caller uses, so tasks 2 and 3 may never be
        // submitted; only tasks 0 and 1 surely run, hence at least 2.
        if (!tasks.Failed())
            tasks.Submit(2, [&] { ++ran; });
        if (!tasks.Failed())
            tasks.Submit(3, [&] { throw unlha::UnlhaError(UnlhaCorruptData, "three"); });
        try {
            tasks.Finish();
            ADD_FAILURE() << "no failure reported";
        } catch (const unlha::UnlhaError& e) {
            EXPECT_EQ(e.Code(), UnlhaCrcError);
        }
        EXPECT_GE(ran.load(), 2);
    }
    // The caller's own failure counts at its place in the order.
    unlha::TaskQueue tasks(2, 4);
    tasks.Submit(0, [] { throw unlha::UnlhaError(UnlhaCrcError, "zero"); });
    // The caller records its own failure as number 1; task 0's error, being lower, must still be
    // the one Finish throws.
    tasks.Fail(1, std::make_exception_ptr(unlha::UnlhaError(UnlhaNotAnArchive, "one")));
    try {
        tasks.Finish();
        ADD_FAILURE() << "no failure reported";
    } catch (const unlha::UnlhaError& e) {
        EXPECT_EQ(e.Code(), UnlhaCrcError);
    }
}

TEST(SpillBuffer, HoldsTheFirstBytesInMemoryAndTheRestInATemporaryFile)
{
    testsupport::TempPrefix prefix;
    const fs::path folder = prefix.MakeFolder("g");
    const std::string data = RandomBytes(300000, 81);
    {
        // Limit of 100000 with 70000-byte writes: the second write crosses the limit, so 200000 of
        // the 300000 bytes go to the temporary file.
        unlha::SpillBuffer buffer(folder, "C:\\g\\a.lzh", 100000);
        for (std::size_t at = 0; at < data.size(); at += 70000)
            buffer.Write(reinterpret_cast<const uint8_t*>(data.data()) + at, std::min<std::size_t>(70000, data.size() - at));
        EXPECT_EQ(buffer.Size(), data.size());
        EXPECT_GT(OpenFilesIn(folder), 0); // the spilled part
        StringSink out;
        buffer.CopyTo(out);
        EXPECT_TRUE(out.bytes == data);
        // After Clear, the buffer is reused and only the new bytes come back.
        buffer.Clear();
        buffer.Write(reinterpret_cast<const uint8_t*>("abc"), 3);
        StringSink again;
        buffer.CopyTo(again);
        EXPECT_EQ(again.bytes, "abc");
    }
    // Once the buffer is destroyed, it holds no file open and leaves no hidden temporary behind.
    EXPECT_EQ(OpenFilesIn(folder), 0);
    EXPECT_FALSE(LeftoverTemporaries(folder));
}

// Calls from several threads at once: each is an operation of its own, and the folder
// listings they keep meanwhile are shared and stay sound.
TEST(Threads, CallsFromSeveralThreadsAtOnce)
{
    testsupport::TempPrefix prefix;
    for (int i = 0; i < 4; ++i)
        prefix.WriteFile("src/M" + std::to_string(i) + ".MDL", ModelLike(30000, 40 + i));
    prefix.MakeFolder("garage");
    std::atomic<int> failed{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i) {
        // The failure counter is atomic because all four threads may increment it. The second and
        // third calls read the folder the first call just changed.
        callers.emplace_back([i, &failed] {
            const std::string n = std::to_string(i);
            // Each call finds what the one before wrote, in another case.
            if (Call("a \"C:\\garage\\A" + n + "\" \"C:\\src\\m" + n + ".mdl\"") != UnlhaOk
                || Call("e \"C:\\GARAGE\\a" + n + "\" \"C:\\garage\\\"") != UnlhaOk
                || Call("a \"C:\\garage\\B" + n + "\" \"C:\\GARAGE\\m" + n + ".mdl\"") != UnlhaOk)
                ++failed;
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(failed.load(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(fs::exists(prefix.HostPath("garage/A" + std::to_string(i) + ".lzh")));
        EXPECT_TRUE(fs::exists(prefix.HostPath("garage/B" + std::to_string(i) + ".lzh")));
        // Extracted files keep the stored upper-case names, whatever case the command line used.
        EXPECT_EQ(prefix.ReadFile("garage/M" + std::to_string(i) + ".MDL"), ModelLike(30000, 40 + i));
    }
    EXPECT_FALSE(LeftoverTemporaries(prefix.Root()));
}

TEST(Threads, ArchivesAndExtractedFilesAreTheSameForAnyThreadCount)
{
    testsupport::TempPrefix prefix;
    for (int i = 0; i < 12; ++i)
        prefix.WriteFile("src/M" + std::to_string(i) + ".MDL", ModelLike(20000 + 7000 * static_cast<std::size_t>(i), 90 + i));
    prefix.WriteFile("src/EMPTY.DAT", "");
    // 5 MiB that do not shrink: stored, and more than a member may hold in memory.
    const std::string large = RandomBytes(5 * 1024 * 1024, 99);
    prefix.WriteFile("src/LARGE.BIN", large);
    for (const auto& e : fs::directory_iterator(prefix.HostPath("src")))
        fs::last_write_time(e.path(), fs::file_time_type{} + std::chrono::hours(24 * 365 * 40));
    prefix.MakeFolder("g");

    std::string single;
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        Threads set(threads);
        const std::string name = "t" + std::to_string(threads);
        ASSERT_EQ(Call("a \"C:\\g\\" + name + "\" \"C:\\src\\*.*\""), UnlhaOk);
        const std::string bytes = prefix.ReadFile("g/" + name + ".lzh");
        // One thread comes first, so `single` is set before any comparison.
        if (threads == 1)
            single = bytes;
        EXPECT_TRUE(bytes == single) << "the archive differs from the single-threaded one";
        prefix.MakeFolder("out/" + name);
        // Each round unpacks the single-threaded archive t1, so extraction and testing are also
        // checked under every thread count.
        ASSERT_EQ(Call("e \"C:\\g\\t1\" \"C:\\out\\" + name + "\\\""), UnlhaOk);
        for (const auto& e : fs::directory_iterator(prefix.HostPath("src")))
            EXPECT_TRUE(prefix.ReadFile("out/" + name + "/" + e.path().filename().string()) ==
                        prefix.ReadFile("src/" + e.path().filename().string()))
                << e.path().filename();
        EXPECT_EQ(Call("t \"C:\\g\\t1\""), UnlhaOk);
    }
    EXPECT_FALSE(LeftoverTemporaries(prefix.Root()));
}

TEST(Threads, TheFirstFailingMemberDecidesTheResultAndNothingIsLeft)
{
    testsupport::TempPrefix prefix;
    const std::string good = ModelLike(200000, 95);
    RawMember badCrc = Stored(2, "BADCRC.MDL", "damaged");
    // Flipping bits of the stored CRC makes the data fail its check.
    badCrc.crc ^= 0x1111;
    RawMember corrupt = Stored(2, "CORRUPT.MDL", "");
    corrupt.method = "-lh5-";
    corrupt.data = RandomBytes(500, 96);
    // Random bytes claiming 100000 original bytes under -lh5- should make decoding fail as corrupt
    // data.
    corrupt.originalSize = 100000;
    auto members = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += Member(Stored(i % 3, "G" + std::to_string(i) + ".MDL", good.substr(0, 30000 + 5000 * static_cast<std::size_t>(i))));
        return s;
    };
    std::string damagedHeader = Member(Stored(2, "X.MDL", "x"));
    // The bit is flipped after the header CRC was computed, so the header no longer matches it.
    damagedHeader[12] ^= 1;
    const struct {
        const char* what;
        std::string archive;
        int expected;
    } cases[] = {
        {"CRC error before corrupt data", members(5) + Member(badCrc) + members(3) + Member(corrupt) + '\0', UnlhaCrcError},
        {"corrupt data before a CRC error", members(2) + Member(corrupt) + members(6) + Member(badCrc) + '\0', UnlhaCorruptData},
        {"CRC error before a damaged header", members(6) + Member(badCrc) + members(2) + damagedHeader + '\0', UnlhaCrcError},
        {"damaged header after sound members", members(8) + damagedHeader + '\0', UnlhaNotAnArchive},
        {"cut short", (members(8) + '\0').substr(0, 200000), UnlhaNotAnArchive},
    };
    // A failed extraction must change nothing: this file stays as it was and no other file appears
    // in "out".
    prefix.WriteFile("out/G0.MDL", "kept as it was");
    for (const auto& c : cases) {
        prefix.WriteFile("g/bad.lzh", c.archive);
        for (int threads : {1, 2, 4}) {
            SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
            Threads set(threads);
            // The same code for 1, 2 and 4 threads: the first failing member in archive order
            // decides, whatever fails first in time.
            EXPECT_EQ(Call(R"(e "C:\g\bad" "C:\out\")"), c.expected);
            EXPECT_EQ(Call(R"(t "C:\g\bad")"), c.expected);
            EXPECT_EQ(prefix.ReadFile("out/G0.MDL"), "kept as it was");
            EXPECT_EQ(std::distance(fs::directory_iterator(prefix.HostPath("out")), fs::directory_iterator{}), 1);
            EXPECT_FALSE(LeftoverTemporaries(prefix.Root()));
        }
    }
}

TEST(Threads, AFileThatCannotBePackedFailsTheWholeAddInOrder)
{
    testsupport::TempPrefix prefix;
    for (int i = 0; i < 8; ++i)
        prefix.WriteFile("src/A" + std::to_string(i) + ".MDL", ModelLike(40000, 100 + i));
    // A sparse file of 4 GiB: too large for the format, found only while packing.
    const fs::path huge = prefix.WriteFile("src/A3X.MDL", "");
    // 4 << 30 is 4294967296, one more than a 32-bit size field holds; the file is sparse, so
    // little disk space is used.
    fs::resize_file(huge, uint64_t{4} << 30);
    prefix.WriteFile("g/x.lzh", Member(Stored(2, "OLD.MDL", "old")) + '\0');
    const std::string old = prefix.ReadFile("g/x.lzh");
    for (int threads : {1, 2, 4}) {
        SCOPED_TRACE(threads);
        Threads set(threads);
        EXPECT_EQ(Call(R"(a "C:\g\x" "C:\src\*.*")"), UnlhaFileTooLarge);
        // The failed add must leave the existing archive byte for byte as it was.
        EXPECT_EQ(prefix.ReadFile("g/x.lzh"), old);
        EXPECT_FALSE(LeftoverTemporaries(prefix.Root()));
    }
}
