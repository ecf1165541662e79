// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page's fill (search, read each ".air" file, name it in the status
// window, sorted lists) from 1,000, 10,000 and 50,000 generated ".air" files, against
// the floors: opening each of the same files and reading what the reader needs of it,
// or only its first 90 bytes, nothing else. The fill runs as a click on the tab runs
// it, in the main window shown.
// One keystroke in the page's filter with 50,000 aircraft listed: both lists narrowed
// and the window painted again (on a real X server, until the server has the paints).
// Then sleep and wake of 100 aircraft of realistic size (a model of 50 to 300 KiB,
// three 64 KiB textures) through the archiver library, against copying the same
// files to the garage and back.
//
//   aircraft_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// The files live in a temporary Wine-style prefix (removed at the end). Qt runs on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise. The archiver benchmarks
// need libunlha32.so beside the executable and are skipped without it.

#include "aircraft/AirFileReader.h"
#include "aircraft/AircraftCatalogue.h"
#include "aircraft/TAircraft.h"
#include "../support/AircraftFiles.h"
#include "../support/BenchPrefix.h"
#include "../support/PageFill.h"
#include "archiver/UnlhaLibrary.h"
#include "forms/LoadingStatusWindow.h"
#include "platform/FileIO.h"
#include "platform/FileSearch.h"
#include "platform/ProcessMemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using benchsupport::BenchPrefix;
using benchsupport::RecordAir;
using benchsupport::WriteFile;

BenchPrefix* Prefix = nullptr;

benchsupport::ShownMainWindow* Shown = nullptr;

// Folders of `count` ".air" files, four in five available; one title in eight is
// Japanese, one file in ten is an FS 5.1 file of 5000 bytes or more.
struct AirSet {
    std::string simFolder;
    std::string garageFolder;
    std::vector<std::string> hostPaths;
};

const AirSet& AirFiles(int count)
{
    static std::map<int, AirSet> sets;
    auto it = sets.find(count);
    if (it != sets.end())
        return it->second;
    AirSet& set = sets[count];
    const std::string sim = "Fill" + std::to_string(count);
    set.simFolder = "C:\\" + sim;
    set.garageFolder = set.simFolder + "\\Garage";
    const fs::path pilots = Prefix->DriveC() / sim / "pilots";
    const fs::path garage = Prefix->DriveC() / sim / "Garage";
    fs::create_directories(pilots);
    fs::create_directories(garage);
    std::mt19937 random(20261212);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "PLANE%05d.AIR", i);
        const int rank = static_cast<int>(random() % static_cast<unsigned>(count));
        const std::string title = (rank % 8 == 0 ? "\x83\x5a\x83\x58\x83\x69 " : "Cessna Skylane ") + std::to_string(rank);
        std::string content;
        if (i % 10 == 9) {
            content.assign(5400, '\x20');
            content[8] = 16;
            content.replace(48 + 16, title.size() + 1, title + '\0');
        } else {
            content = RecordAir(title, random);
        }
        const fs::path path = (i % 5 == 4 ? garage : pilots) / name;
        WriteFile(path, content);
        set.hostPaths.push_back(path.string());
    }
    return set;
}

void AircraftFill(benchmark::State& state)
{
    const AirSet& set = AirFiles(static_cast<int>(state.range(0)));
    Shown->UseFolders(set.simFolder, set.garageFolder);
    benchsupport::MeasurePageFill(state, *Shown, "AircraftSheet", "AircraftList1", "AircraftList2", "aircraft");
}

// Each iteration is one keystroke of typing "123", taking it back, and typing a kana
// (which finds the katakana titles). Ctrl+F before, which folds every title once, and
// the first keystroke are reported apart as focus_ms and first_keystroke_ms.
void FilterKeystroke(benchmark::State& state)
{
    const AirSet& set = AirFiles(static_cast<int>(state.range(0)));
    Shown->UseFolders(set.simFolder, set.garageFolder);
    MainWindow& window = Shown->Window();
    auto& page = benchsupport::Child<forms::TwoListPage>(window, "AircraftSheet");
    Shown->Pages().setCurrentWidget(&page);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    auto& filter = benchsupport::Child<QLineEdit>(page, "AircraftFilter");
    const QString keystrokes[] = {QStringLiteral("1"),  QStringLiteral("12"), QStringLiteral("123"),
                                  QStringLiteral("12"), QStringLiteral("1"),  QString(),
                                  QStringLiteral("せ"), QString()};
    const auto type = [&](const QString& text) {
        filter.setText(text);
        window.repaint();
        QGuiApplication::sync();
    };
    // Ctrl+F first, as a user does; the focus makes every row's filter key.
    const double focus = benchsupport::Seconds();
    page.FocusFilter();
    QCoreApplication::processEvents();
    state.counters["focus_ms"] = (benchsupport::Seconds() - focus) * 1000;
    const double first = benchsupport::Seconds();
    type(keystrokes[0]);
    state.counters["first_keystroke_ms"] = (benchsupport::Seconds() - first) * 1000;
    std::size_t next = 1;
    double slowest = 0;
    for (auto _ : state) {
        const double start = benchsupport::Seconds();
        type(keystrokes[next]);
        slowest = std::max(slowest, benchsupport::Seconds() - start);
        next = (next + 1) % std::size(keystrokes);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    type(QString());
}

// What no fill can go below: open each file and read what the reader needs of it.
void ReadAirFloor(benchmark::State& state)
{
    benchsupport::MeasureReadFloor(state, AirFiles(static_cast<int>(state.range(0))).hostPaths,
                                   aircraft::Fs5LayoutSize);
}

// The same with the first 90 bytes of each file, the floor of the situation fill.
void ReadAirHeadsFloor(benchmark::State& state)
{
    benchsupport::MeasureReadFloor(state, AirFiles(static_cast<int>(state.range(0))).hostPaths, 90);
}

// The parts of the fill, each alone at 10,000 files, to lay the gap to the floor at
// the door of the layer that costs it.
void ReadAirThroughPlatform(benchmark::State& state)
{
    const AirSet& set = AirFiles(static_cast<int>(state.range(0)));
    std::vector<std::string> winPaths;
    for (const auto& entry : platform::FindFiles(set.simFolder + "\\pilots\\*.air"))
        winPaths.push_back(set.simFolder + "\\pilots\\" + entry.name);
    for (auto _ : state) {
        for (const std::string& path : winPaths)
            benchmark::DoNotOptimize(aircraft::ReadAirFile(platform::ReadFileBytes(path, aircraft::Fs5LayoutSize)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(winPaths.size()));
}

void SearchBothFolders(benchmark::State& state)
{
    const AirSet& set = AirFiles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FindFiles(set.simFolder + "\\pilots\\*.air"));
        benchmark::DoNotOptimize(platform::FindFiles(set.garageFolder + "\\*.air"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StatusRepaint(benchmark::State& state)
{
    auto& status = benchsupport::Child<forms::LoadingStatusWindow>(Shown->Window(), "AirStat");
    status.Show();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            status.SetStatusText(i % 2 ? "PLANE00001.AIR" : "PLANE00002.AIR");
    }
    status.Close();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SortedListFill(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i)
        titles.push_back("Cessna Skylane " + std::to_string(i * 7919 % count));
    auto* list = &benchsupport::Child<forms::AddonList>(Shown->Window(), "AircraftList1");
    for (auto _ : state) {
        list->BeginUpdate();
        for (const std::string& title : titles)
            list->AddObject(title, nullptr);
        list->EndUpdate();
        list->Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Time spent inside the archiver library, so that what the aircraft operations add
// around it (clash checks, listing, moving and deleting files) shows on its own.
double ArchiverSeconds = 0;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The archiver library, loaded once for the run, and a link that times each call.
archiver::UnlhaLibrary* Library = nullptr;

class TimedArchiver : public archiver::ArchiverLink {
public:
    int32_t Run(const std::string& commandLine) override
    {
        const double start = Now();
        const int32_t result = Library->Run(commandLine);
        ArchiverSeconds += Now() - start;
        return result;
    }
    int32_t RunWithOutput(const std::string& commandLine, std::string& output) override
    {
        const double start = Now();
        const int32_t result = Library->RunWithOutput(commandLine, output);
        ArchiverSeconds += Now() - start;
        return result;
    }
};

TimedArchiver Timed;

// 100 aircraft as a simulator holds them: a model of 50 to 300 KiB (vertex data, much
// of it small numbers) and three 64 KiB 8-bit textures (smooth shades with noise).
constexpr int SleepCount = 100;

struct Fleet {
    std::string simFolder = "C:\\Fleet";
    std::string garageFolder = "C:\\Fleet\\Garage";
    fs::path pilots, texture, garage;
    std::vector<std::string> names;
    std::vector<aircraft::TAircraft> aircraft;
    int64_t bytesPerPass = 0;
};

Fleet& TheFleet()
{
    static Fleet fleet = [] {
        Fleet f;
        f.pilots = Prefix->DriveC() / "Fleet" / "pilots";
        f.texture = Prefix->DriveC() / "Fleet" / "texture";
        f.garage = Prefix->DriveC() / "Fleet" / "Garage";
        for (const fs::path& p : {f.pilots, f.texture, f.garage})
            fs::create_directories(p);
        std::mt19937 random(1995);
        for (int i = 0; i < SleepCount; ++i) {
            const std::string name = "craft" + std::to_string(i);
            f.names.push_back(name);
            WriteFile(f.pilots / (name + ".air"), RecordAir("Craft " + std::to_string(i), random));
            const std::string model = benchsupport::Model(random);
            WriteFile(f.pilots / (name + ".mdl"), model);
            f.bytesPerPass += static_cast<int64_t>(model.size());
            for (const char* ext : {".raf", ".saf", ".taf"}) {
                WriteFile(f.texture / (name + ext), benchsupport::Texture(random));
                f.bytesPerPass += 65536;
            }
            aircraft::TAircraft a;
            a.Load(name + ".air", {f.simFolder + "\\pilots", f.simFolder + "\\texture", f.garageFolder}, false);
            f.aircraft.push_back(std::move(a));
        }
        return f;
    }();
    return fleet;
}

// Runs the operation on every aircraft of the fleet; adds the wall time taken and the
// part of it spent in the archiver.
void RunAll(benchmark::State& state, Fleet& fleet,
            messages::Outcome (aircraft::TAircraft::*operation)(archiver::ArchiverLink&), double& total,
            double& inArchiver)
{
    const double start = Now();
    const double archiverBefore = ArchiverSeconds;
    for (aircraft::TAircraft& a : fleet.aircraft) {
        if (!(a.*operation)(Timed).IsDone()) {
            state.SkipWithError(("the archiver failed on " + a.Name).c_str());
            break;
        }
    }
    total += Now() - start;
    inArchiver += ArchiverSeconds - archiverBefore;
}

void ReportPerAircraft(benchmark::State& state, double total, double inArchiver)
{
    const double aircraftDone = static_cast<double>(state.iterations()) * SleepCount;
    state.counters["ms_per_aircraft"] = total * 1000 / aircraftDone;
    state.counters["archiver_ms_per_aircraft"] = inArchiver * 1000 / aircraftDone;
    state.counters["own_ms_per_aircraft"] = (total - inArchiver) * 1000 / aircraftDone;
}

void SleepAircraft(benchmark::State& state)
{
    if (!Library->Callable()) {
        state.SkipWithError("libunlha32.so is not built");
        return;
    }
    Fleet& fleet = TheFleet();
    double total = 0, inArchiver = 0, untimed = 0, untimedArchiver = 0;
    for (auto _ : state) {
        RunAll(state, fleet, &aircraft::TAircraft::Pack, total, inArchiver);
        state.PauseTiming();
        RunAll(state, fleet, &aircraft::TAircraft::Unpack, untimed, untimedArchiver);
        state.ResumeTiming();
    }
    ReportPerAircraft(state, total, inArchiver);
    state.SetBytesProcessed(state.iterations() * fleet.bytesPerPass);
}

void WakeAircraft(benchmark::State& state)
{
    if (!Library->Callable()) {
        state.SkipWithError("libunlha32.so is not built");
        return;
    }
    Fleet& fleet = TheFleet();
    double total = 0, inArchiver = 0, untimed = 0, untimedArchiver = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RunAll(state, fleet, &aircraft::TAircraft::Pack, untimed, untimedArchiver);
        state.ResumeTiming();
        RunAll(state, fleet, &aircraft::TAircraft::Unpack, total, inArchiver);
    }
    ReportPerAircraft(state, total, inArchiver);
    state.SetBytesProcessed(state.iterations() * fleet.bytesPerPass);
}

// The floor of both: copying the same model and texture files (and the ".air") into
// the garage, as a plain file copy does it.
void CopyAircraftFiles(benchmark::State& state)
{
    Fleet& fleet = TheFleet();
    const fs::path copies = Prefix->DriveC() / "Fleet" / "Copies";
    fs::create_directories(copies);
    double total = 0;
    for (auto _ : state) {
        const double start = Now();
        for (const std::string& name : fleet.names) {
            fs::copy_file(fleet.pilots / (name + ".air"), copies / (name + ".air"), fs::copy_options::overwrite_existing);
            fs::copy_file(fleet.pilots / (name + ".mdl"), copies / (name + ".mdl"), fs::copy_options::overwrite_existing);
            for (const char* ext : {".raf", ".saf", ".taf"})
                fs::copy_file(fleet.texture / (name + ext), copies / (name + ext), fs::copy_options::overwrite_existing);
        }
        total += Now() - start;
        state.PauseTiming();
        fs::remove_all(copies);
        fs::create_directories(copies);
        state.ResumeTiming();
    }
    state.counters["ms_per_aircraft"] = total * 1000 / (static_cast<double>(state.iterations()) * SleepCount);
    state.SetBytesProcessed(state.iterations() * fleet.bytesPerPass);
}

BENCHMARK(ReadAirFloor)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAirHeadsFloor)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(AircraftFill)->Arg(1000)->Arg(10000)->Arg(50000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FilterKeystroke)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAirThroughPlatform)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchBothFolders)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StatusRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedListFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyAircraftFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(SleepAircraft)->Unit(benchmark::kMillisecond);
BENCHMARK(WakeAircraft)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // As the program does at start-up.
    platform::KeepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchPrefix prefix;
    Prefix = &prefix;
    archiver::UnlhaLibrary library("unlha32.dll", nullptr);
    Library = &library;
    {
        benchsupport::ShownMainWindow window;
        Shown = &window;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
