// SPDX-License-Identifier: GPL-2.0-or-later
// A set apply that puts 120 aircraft of realistic size to sleep, against packing the
// same files in one call of our archiver: the floor of what a set apply can cost,
// since every aircraft's files must be read, compressed and written once. The wakes
// between the runs are not timed.
//
//   set_sleep_bench [--benchmark_repetitions=N]
//
// The aircraft live in a temporary Wine-style prefix, removed at the end. Needs
// libunlha32.so beside the executable.

#include "../support/AircraftFiles.h"
#include "../support/BenchPrefix.h"
#include "archiver/UnlhaLibrary.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetPlan.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int AircraftCount = 120;

struct Simulator {
    benchsupport::BenchPrefix prefix;
    archiver::UnlhaLibrary archiver{"unlha32.dll", nullptr};
    aircraft::AircraftCatalogue catalogue{archiver};
    situations::SituationCatalogue situations;
    scenery::TVis library; // none: the set moves aircraft only

    Simulator()
    {
        if (!archiver.Callable())
            throw std::runtime_error("libunlha32.so is not beside the benchmark");
        const fs::path c = prefix.DriveC();
        for (const char* folder : {"FSFW/pilots", "FSFW/texture", "Garage", "Packed"})
            fs::create_directories(c / folder);
        std::mt19937 random(7);
        for (int i = 0; i < AircraftCount; ++i) {
            const std::string name = "ac" + std::to_string(i);
            benchsupport::WriteFile(c / "FSFW/pilots" / (name + ".air"),
                                    benchsupport::RecordAir("Aircraft " + std::to_string(i), random));
            benchsupport::WriteFile(c / "FSFW/pilots" / (name + ".mdl"), benchsupport::Model(random));
            for (const char* texture : {".raf", ".0af", ".1af"})
                benchsupport::WriteFile(c / "FSFW/texture" / (name + texture), benchsupport::Texture(random));
        }
        const auto ignore = [](auto&, const std::string&) {};
        catalogue.ReadFolder(Folders(), false, ignore);
        situations.Reset("C:\\FSFW\\pilots", "C:\\Garage");
    }

    static aircraft::AircraftFolders Folders() { return {"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\Garage"}; }
    sets::Addons Addons() { return {catalogue, situations, library}; }
};

Simulator* Sim = nullptr;

void Apply(benchmark::State& state, const sets::AddonSet& set)
{
    fileops::SilentProgress progress;
    const sets::SetPlan plan = sets::PlanSet(set, Sim->Addons());
    const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, Sim->Addons(), progress);
    if (!outcome.Complete() || outcome.done != AircraftCount)
        state.SkipWithError(("apply: " + outcome.failedAddon + ": " + outcome.failure).c_str());
}

void SetApplySleeps120(benchmark::State& state)
{
    sets::AddonSet everything;
    for (const auto& entry : Sim->catalogue.Entries())
        everything.aircraft.push_back(entry->FileName);
    for (auto _ : state) {
        Apply(state, {});
        state.PauseTiming();
        Apply(state, everything);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * AircraftCount);
}

void PackOneCall120(benchmark::State& state)
{
    const fs::path archive = Sim->prefix.DriveC() / "Packed" / "all.lzh";
    for (auto _ : state) {
        if (Sim->archiver.Run("a \"C:\\Packed\\all\" \"C:\\FSFW\\pilots\\*.mdl\" \"C:\\FSFW\\texture\\*.?af\"") != 0)
            state.SkipWithError("the archiver failed");
        state.PauseTiming();
        fs::remove(archive);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * AircraftCount);
}

BENCHMARK(SetApplySleeps120)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PackOneCall120)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Simulator simulator;
    Sim = &simulator;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
