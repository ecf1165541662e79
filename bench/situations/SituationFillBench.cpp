// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page's fill (search, read each file's head, name it in the status
// window with its repaint, sorted lists) from 1,000, 10,000 and 50,000 generated
// situation files, against the floor: opening each of the same files and reading its
// first 90 bytes, nothing else. The fill's parts are timed alone at 10,000 files, so
// the gap between the two can be laid at the door of the layer that costs it.
//
//   situations_fill_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// The files live in a temporary Wine-style prefix (removed at the end), four in five
// in the pilots folder and the rest in the garage. Qt runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.

#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "../support/BenchPrefix.h"
#include "../support/PageFill.h"
#include "platform/FileIO.h"
#include "platform/FileSearch.h"
#include "situations/TSituation.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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
using platform::ui::TListBox;

namespace {

using benchsupport::BenchPrefix;

BenchPrefix* Prefix = nullptr;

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
    KestroForm->Session.StorePreferences({{set.simFolder, set.garageFolder}, {}, true});
    KestroForm->Session.Select(session::Simulator::Fs95);
    benchsupport::MeasurePageFill(state, &TKestroForm::SituationStale, &TKestroForm::LoadSituationLists, KestroForm->StnList1,
                                  KestroForm->StnList2, "situation");
}

void ReadHeadsFloor(benchmark::State& state)
{
    const SituationSet& set = Situations(static_cast<int>(state.range(0)));
    char head[situations::TSituation::HeadBytes];
    for (auto _ : state) {
        for (const std::string& path : set.hostPaths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::read(fd, head, sizeof head));
            ::close(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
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
    AirStat->Label2->installEventFilter(&counter);
    AirStat->Show();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            AirStat->SetStatusText(i % 2 ? "FLT00001.STN" : "FLT00002.STN");
    }
    AirStat->Close();
    AirStat->Label2->removeEventFilter(&counter);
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
    TListBox* list = KestroForm->StnList1;
    for (auto _ : state) {
        list->BeginUpdate();
        for (const std::string& title : titles)
            list->AddObject(title, nullptr);
        list->EndUpdate();
        list->Clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ReadHeadsFloor)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SituationFill)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadHeadsThroughPlatform)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchBothFolders)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StatusRepaint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedListFill)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchPrefix prefix;
    Prefix = &prefix;
    CreateForms();
    benchmark::RunSpecifiedBenchmarks();
    DestroyForms();
    benchmark::Shutdown();
    return 0;
}
