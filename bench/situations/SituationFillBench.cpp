// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page's fill (search, read each file's head, name it in the status
// window, sorted lists) from 1,000, 10,000 and 50,000 generated situation files, as a
// click on the tab runs it in the main window shown, against the floor: opening each of
// the same files and reading its first 90 bytes, nothing else. The fill's parts are timed alone at 10,000 files, so
// the gap between the two can be laid at the door of the layer that costs it.
//
//   situations_fill_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// The files live in a temporary Wine-style prefix (removed at the end), four in five
// in the pilots folder and the rest in the garage. Qt runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.

#include "../support/BenchPrefix.h"
#include "../support/PageFill.h"
#include "forms/LoadingStatusWindow.h"
#include "platform/FileHeads.h"
#include "platform/FileIO.h"
#include "platform/FileSearch.h"
#include "platform/ProcessMemory.h"
#include "situations/TSituation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using benchsupport::BenchPrefix;

BenchPrefix* Prefix = nullptr;

benchsupport::ShownMainWindow* Shown = nullptr;

// One simulator folder with its garage, holding `count` situations in random title
// order; one title in eight is Japanese, as saved by a Japanese system.
struct SituationSet {
    std::string simFolder;
    std::string garageFolder;
    std::vector<std::string> hostPaths;
    std::vector<std::string> winPaths;
};

const SituationSet& Situations(int count)
{
    static std::map<int, SituationSet> sets;
    auto it = sets.find(count);
    if (it != sets.end())
        return it->second;
    SituationSet& set = sets[count];
    const std::string sim = "Sim" + std::to_string(count);
    set.simFolder = "C:\\" + sim;
    set.garageFolder = set.simFolder + "\\Garage";
    const fs::path pilots = Prefix->DriveC() / sim / "pilots";
    const fs::path garage = Prefix->DriveC() / sim / "Garage";
    fs::create_directories(pilots);
    fs::create_directories(garage);

    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(20261212));
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "FLT%05d.STN", i);
        const int rank = order[static_cast<std::size_t>(i)];
        std::string title = rank % 8 == 0 ? "\x93\xfa\x96\x7b\x8d\x71\x8b\xf3 " : "Flight over Meigs Field ";
        title += std::to_string(rank);
        std::string content("\x10\x00\x02\x00", 4);
        content += title;
        content.push_back('\0');
        content.resize(1200, '\x5a'); // a saved flight goes on well past its head
        const bool sleeping = i % 5 == 4;
        const fs::path path = (sleeping ? garage : pilots) / name;
        std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
        set.hostPaths.push_back(path.string());
        set.winPaths.push_back((sleeping ? set.garageFolder + "\\" : set.simFolder + "\\pilots\\") + name);
    }
    return set;
}

void SituationFill(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    Shown->UseFolders(set.simFolder, set.garageFolder);
    benchsupport::MeasurePageFill(state, *Shown, "StnSheet", "StnList1", "StnList2", "situation");
}

void ReadHeadsFloor(benchmark::State& state)
{
    benchsupport::MeasureReadFloor(state, Situations(static_cast<int>(state.range(0))).hostPaths,
                                   situations::TSituation::HeadBytes);
}

void ReadHeadsThroughPlatform(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& path : set.winPaths)
            benchmark::DoNotOptimize(platform::ReadFileBytes(path, situations::TSituation::HeadBytes));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The platform part of the fill as it reads now: one pass over each folder, each file's
// head read relative to the open folder.
void ReadHeadsInOnePass(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    const auto cpuStart = benchsupport::ProcessCpuSeconds();
    for (auto _ : state) {
        for (const std::string& folder : {set.simFolder + "\\pilots\\", set.garageFolder + "\\"}) {
            platform::ReadFileHeads(folder + "*.stn", situations::TSituation::HeadBytes,
                                    [](const platform::FoundFileHead& found) { benchmark::DoNotOptimize(found.head.data()); });
        }
    }
    benchsupport::ReportCpuSplit(state, cpuStart);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The parts of the fill, each alone.
void SearchBothFolders(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::FindFiles(set.simFolder + "\\pilots\\*.stn"));
        benchmark::DoNotOptimize(platform::FindFiles(set.garageFolder + "\\*.stn"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StatusRepaint(benchmark::State& state)
{
    benchsupport::PaintCounter counter;
    auto& status = benchsupport::Child<forms::LoadingStatusWindow>(Shown->Window(), "AirStat");
    benchsupport::StatusLine(status).installEventFilter(&counter);
    status.Show();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            status.SetStatusText(i % 2 ? "FLT00001.STN" : "FLT00002.STN");
    }
    status.Close();
    benchsupport::StatusLine(status).removeEventFilter(&counter);
    state.counters["paints_per_call"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations() * state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SortedListFill(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i)
        titles.push_back("Flight over Meigs Field " + std::to_string(i * 7919 % count));
    forms::AddonList* list = &benchsupport::Child<forms::AddonList>(Shown->Window(), "StnList1");
    for (auto _ : state) {
        list->BeginUpdate();
        for (const std::string& title : titles)
            list->AddObject(title, nullptr);
        list->EndUpdate();
        list->Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The repaint of the whole main window between the two folders, with the page's
// available list filled.
void MainWindowRepaint(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    Shown->UseFolders(set.simFolder, set.garageFolder);
    Shown->Pages().setCurrentWidget(&benchsupport::Child<QWidget>(Shown->Window(), "StnSheet"));
    QCoreApplication::processEvents();
    const auto cpuStart = benchsupport::ProcessCpuSeconds();
    for (auto _ : state)
        Shown->Window().repaint();
    benchsupport::ReportCpuSplit(state, cpuStart);
}

BENCHMARK(ReadHeadsFloor)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SituationFill)->Arg(1000)->Arg(10000)->Arg(50000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadHeadsThroughPlatform)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadHeadsInOnePass)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchBothFolders)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StatusRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedListFill)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(MainWindowRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);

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
    {
        benchsupport::ShownMainWindow window;
        Shown = &window;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
