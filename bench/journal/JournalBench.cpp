// SPDX-License-Identifier: GPL-2.0-or-later
// What the journal adds to a change, recorded as the command line records it (the
// entry begun, the files fingerprinted before, each add-on's files after it came
// through, the entry completed): one aircraft put to sleep and woken, and a set that
// puts 120 aircraft to sleep and wakes them, each plain and recorded. Then reading a
// history of 100,000 changes, newest first, as the history shows it.
//
//   journal_bench [--benchmark_repetitions=N]
//
// The aircraft (a 64 KiB model and two 32 KiB textures each) and the database live
// in a temporary Wine-style prefix, removed at the end. Needs libunlha32.so beside
// the executable.

#include "../support/BenchPrefix.h"
#include "aircraft/AircraftUndo.h"
#include "archiver/UnlhaLibrary.h"
#include "journal/Journal.h"
#include "journal/Recording.h"
#include "platform/PathCache.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetPlan.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// The set benchmarks require every one of these aircraft to move in each direction. The history
// SQL cycles titles with `i % 120`, the same count written out by hand.
constexpr int AircraftCount = 120;
// FillHistory writes this many rows, and History100k treats fewer rows coming back as an error.
constexpr int HistoryLength = 100000;

// Writes the value as four bytes, least significant first. For example, 0x400 gives the bytes
// 0x00, 0x04, 0x00, 0x00.
std::string Le32(uint32_t value)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return s;
}

// The record is Le32(1), then the length of the title including its terminating NUL, then the
// title bytes, then Le32(0x400), Le32(64) and 64 'x' bytes. For "Aircraft 0" the length field is
// 11, and the record is 4+4+11+4+4+64 = 91 bytes.
std::string Air(const std::string& title)
{
    const std::string data = title + '\0';
    return Le32(1) + Le32(static_cast<uint32_t>(data.size())) + data + Le32(0x400) + Le32(64) + std::string(64, 'x');
}

// Each byte takes one draw from the shared generator. The files therefore depend on the order of
// calls in Simulator as well as on the seed.
std::string Noise(std::mt19937& random, std::size_t size)
{
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() % 32); // compressible, as models and textures are
    return bytes;
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the catalogue reads it.
void Write(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Every recorded entry and the history query use this installation. FillHistory inserts the same
// prefix and folder, so its 100,000 rows belong to it.
const journal::Installation Here{"/bench", "C:\\FSFW"};

// Members are built in declaration order. The prefix exists before anything writes into it, and
// the archiver exists before the catalogue that takes it. Destruction runs in reverse, so the
// journal closes before the prefix is removed.
struct Simulator {
    benchsupport::BenchPrefix prefix;
    archiver::UnlhaLibrary archiver{"unlha32.dll", nullptr};
    aircraft::AircraftCatalogue catalogue{archiver};
    situations::SituationCatalogue situations;
    scenery::TVis library; // none: the set moves aircraft only
    std::unique_ptr<journal::Journal> journal;

    Simulator()
    {
        // The constructor throws rather than skipping, so no benchmark runs without the archiver.
        if (!archiver.Callable())
            throw std::runtime_error("libunlha32.so is not beside the benchmark");
        const fs::path c = prefix.DriveC();
        for (const char* folder : {"FSFW/pilots", "FSFW/texture", "Garage"})
            fs::create_directories(c / folder);
        // A fixed seed gives the same model and texture bytes on every run.
        std::mt19937 random(7);
        for (int i = 0; i < AircraftCount; ++i) {
            const std::string name = "ac" + std::to_string(i);
            Write(c / "FSFW/pilots" / (name + ".air"), Air("Aircraft " + std::to_string(i)));
            Write(c / "FSFW/pilots" / (name + ".mdl"), Noise(random, 64 * 1024));
            Write(c / "FSFW/texture" / (name + ".raf"), Noise(random, 32 * 1024));
            Write(c / "FSFW/texture" / (name + ".0af"), Noise(random, 32 * 1024));
        }
        // ReadFolder's per-entry callback is not needed here.
        const auto ignore = [](auto&, const std::string&) {};
        const aircraft::AircraftFolders folders{"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\Garage"};
        catalogue.ReadFolder(folders, false, ignore);
        situations.Reset("C:\\FSFW\\pilots", "C:\\Garage");
        messages::Outcome opened = messages::Outcome::Done();
        // Open reports failure as a null journal. The reason left in `opened` becomes the
        // exception text.
        journal = journal::Journal::Open(journal::Journal::DefaultFile(), opened);
        if (!journal)
            throw std::runtime_error(messages::English(opened.Reason()));
    }

    // A fresh view over the three catalogues is built on each call. ApplySets calls it once to
    // plan and once to apply.
    sets::Addons Addons() { return {catalogue, situations, library}; }
};

Simulator* Sim = nullptr;

// Tells the recording of each aircraft that came through, as the command line's
// progress does: a step that begins means the one before it is done.
class RecordingProgress final : public fileops::BatchProgress {
public:
    // `steps` is held by reference, so the vector must outlive this object. ApplySets declares it
    // first in the same scope.
    RecordingProgress(journal::Recording* recording, const std::vector<aircraft::TAircraft*>& steps)
        : recording_(recording), steps_(steps)
    {
    }
    // Begin(i) records step i-1 as done, so the first step records nothing and the last is never
    // reached. With 120 steps, Begin(1) to Begin(119) record steps 0 to 118, and ApplySets closes
    // step 119 itself.
    void Begin(std::size_t index, std::size_t, const std::string&) override
    {
        if (recording_ && index > 0)
            recording_->Done(index - 1, aircraft::FilesOf(*steps_[index - 1]));
    }
    // The progress never cancels, so a set always runs to the end.
    bool Cancelled() override { return false; }

private:
    journal::Recording* recording_;
    const std::vector<aircraft::TAircraft*>& steps_;
};

// Each iteration puts the first catalogue entry to sleep and then wakes it. The entry ends awake,
// as the next iteration needs it, and each iteration counts two items.
void MoveOne(benchmark::State& state, bool recorded)
{
    aircraft::TAircraft* entry = Sim->catalogue.Entries().front().get();
    for (auto _ : state) {
        for (const bool wake : {false, true}) {
            // Each move gets its own recording, and so its own journal entry.
            std::optional<journal::Recording> recording;
            if (recorded) {
                recording.emplace(*Sim->journal);
                if (!recording->Begin({Here, journal::Origin::CommandLine, "orvik-manager sleep aircraft ac0.air",
                                       wake ? "wake" : "sleep", "aircraft",
                                       {{"aircraft", wake ? "wake" : "sleep", entry->FileName, entry->Title, false}}})
                         .IsDone())
                    state.SkipWithError("begin");
                // The files are fingerprinted before the move. The report callback records them
                // after it.
                recording->Before(aircraft::FilesOf(*entry));
            }
            bool ok = false;
            // `ok` stays false if the catalogue never calls back, which reports the move as
            // failed.
            const auto report = [&](aircraft::TAircraft& moved, const messages::Outcome& outcome) {
                ok = outcome.IsDone();
                if (recording)
                    recording->Done(0, aircraft::FilesOf(moved));
            };
            wake ? Sim->catalogue.Wake({entry}, report) : Sim->catalogue.Sleep({entry}, report);
            if (recording)
                recording->Finish(messages::Outcome::Done());
            if (!ok)
                state.SkipWithError("move");
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void SleepAndWakeOneAircraft(benchmark::State& state)
{
    MoveOne(state, false);
}
void SleepAndWakeOneAircraftRecorded(benchmark::State& state)
{
    MoveOne(state, true);
}

// Each iteration applies the empty set, which sleeps all 120 aircraft, then the full set, which
// wakes them. That is 240 moves per iteration.
void ApplySets(benchmark::State& state, bool recorded)
{
    sets::AddonSet everything;
    for (const auto& entry : Sim->catalogue.Entries())
        everything.aircraft.push_back(entry->FileName);
    // The direction is told by comparing addresses against `all`.
    const sets::AddonSet& all = everything;
    const sets::AddonSet none;
    for (auto _ : state) {
        for (const sets::AddonSet* set : {&none, &all}) {
            const sets::SetPlan plan = sets::PlanSet(*set, Sim->Addons());
            // Every step is an aircraft's: the set holds nothing else.
            std::vector<aircraft::TAircraft*> steps;
            // Steps are collected sleep list first, then wake list. Both the entry's add-on rows
            // and the indexes used by RecordingProgress follow this order.
            for (const auto* planned : {&plan.sleep, &plan.wake}) {
                for (const sets::PlanStep& step : *planned)
                    steps.push_back(static_cast<aircraft::TAircraft*>(step.entry.entry));
            }
            const platform::PathCacheScope remembered;
            std::optional<journal::Recording> recording;
            if (recorded) {
                journal::NewEntry entry{Here, journal::Origin::CommandLine, "orvik-manager set-apply all", "set-apply",
                                        "set", {}};
                for (const aircraft::TAircraft* step : steps)
                    entry.addons.push_back({"aircraft", set == &all ? "wake" : "sleep", step->FileName, step->Title, false});
                recording.emplace(*Sim->journal);
                if (!recording->Begin(entry).IsDone())
                    state.SkipWithError("begin");
                // Every add-on is fingerprinted before ApplyPlan moves any of them.
                for (const aircraft::TAircraft* step : steps)
                    recording->Before(aircraft::FilesOf(*step));
            }
            // In the plain run the recording pointer is null, so the progress records nothing.
            RecordingProgress progress(recording ? &*recording : nullptr, steps);
            const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, Sim->Addons(), progress);
            if (recording) {
                // This closes the last step, which RecordingProgress never reaches.
                recording->Done(steps.size() - 1, aircraft::FilesOf(*steps.back()));
                recording->Finish(messages::Outcome::Done());
            }
            // Anything short of all 120 aircraft moved counts as a failure.
            if (!outcome.Complete() || outcome.done != AircraftCount)
                state.SkipWithError(
                    ("apply: " + outcome.failedAddon + ": " + messages::English(outcome.failure)).c_str());
        }
    }
    // Each iteration is 2 × 120 = 240 moves.
    state.SetItemsProcessed(state.iterations() * 2 * AircraftCount);
}

void ApplySetOf120(benchmark::State& state)
{
    ApplySets(state, false);
}
void ApplySetOf120Recorded(benchmark::State& state)
{
    ApplySets(state, true);
}

// 100,000 changes of one aircraft each, written in one transaction straight into the
// tables (recording them one by one would only make the setup slow).
void FillHistory()
{
    sqlite3* db = nullptr;
    // This opens a second connection to the same database file the open journal uses.
    sqlite3_open(journal::Journal::DefaultFile().c_str(), &db);
    // The recursive CTE yields i from 1 to 100,000. Each row begins 1,000 ms after the one before
    // it and ends 50 ms after it begins. For example, i = 1 gives began 1700000001000 and ended
    // 1700000001050. With `i % 120`, row 121 names ac1.air again.
    const std::string sql =
        "BEGIN;"
        "INSERT OR IGNORE INTO installations(prefix, folder) VALUES(CAST('/bench' AS BLOB), CAST('C:\\FSFW' AS BLOB));"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(HistoryLength) +
        ") INSERT INTO entries(installation, began, ended, origin, command, operation, kind, state, addon_count, "
        "first_addon, pid) SELECT (SELECT id FROM installations WHERE prefix = CAST('/bench' AS BLOB)), "
        "1700000000000 + i * 1000, 1700000000000 + i * 1000 + 50, 1, CAST('orvik-manager sleep aircraft ac' || (i % "
        "120) || '.air' AS BLOB), CAST('sleep' AS BLOB), CAST('aircraft' AS BLOB), 1, 1, CAST('Aircraft ' || (i % "
        "120) AS BLOB), 1 FROM n;"
        "COMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_close(db);
}

void History100k(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<journal::EntrySummary> entries;
        // Recorded benchmarks that ran earlier add their own entries. That is why the check uses
        // `<` rather than an exact count.
        if (!Sim->journal->History({Here, "", "", -1}, entries).IsDone() || entries.size() < HistoryLength)
            state.SkipWithError("history");
        benchmark::DoNotOptimize(entries.data());
    }
}

// Fixed iteration counts keep the runs bounded: each set iteration moves 240 aircraft.
BENCHMARK(SleepAndWakeOneAircraft)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(SleepAndWakeOneAircraftRecorded)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(ApplySetOf120)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ApplySetOf120Recorded)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(History100k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// Flags are parsed first. The simulator is built before FillHistory, which writes into the
// journal's database inside the prefix. The simulator outlives Shutdown, and its destructor
// removes the prefix.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Simulator simulator;
    Sim = &simulator;
    FillHistory();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
