// SPDX-License-Identifier: GPL-2.0-or-later
// Applying a set that moves 200 aircraft (all to sleep, then all awake again) against
// the same sleeps and wakes done one by one through the aircraft catalogue, as the
// Aircraft page does for one selected row at a time. Both pack and unpack through the
// archiver library; the difference is what the set adds: reading the set, planning,
// and the progress calls between aircraft.
//
//   sets_bench [--benchmark_repetitions=N]
//
// The aircraft (a 64 KiB model and two 32 KiB textures each) live in a temporary
// Wine-style prefix, removed at the end. Needs libunlha32.so beside the executable.

#include "../support/BenchPrefix.h"
#include "archiver/UnlhaLibrary.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetPlan.h"
#include "sets/SetText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int AircraftCount = 200;

std::string Le32(uint32_t value)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return s;
}

std::string Air(const std::string& title)
{
    const std::string data = title + '\0';
    return Le32(1) + Le32(static_cast<uint32_t>(data.size())) + data + Le32(0x400) + Le32(64) + std::string(64, 'x');
}

std::string Noise(std::mt19937& random, std::size_t size)
{
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() % 32); // compressible, as models and textures are
    return bytes;
}

void Write(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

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
        for (const char* folder : {"FSFW/pilots", "FSFW/texture", "Garage"})
            fs::create_directories(c / folder);
        std::mt19937 random(7);
        for (int i = 0; i < AircraftCount; ++i) {
            const std::string name = "ac" + std::to_string(i);
            Write(c / "FSFW/pilots" / (name + ".air"), Air("Aircraft " + std::to_string(i)));
            Write(c / "FSFW/pilots" / (name + ".mdl"), Noise(random, 64 * 1024));
            Write(c / "FSFW/texture" / (name + ".raf"), Noise(random, 32 * 1024));
            Write(c / "FSFW/texture" / (name + ".0af"), Noise(random, 32 * 1024));
        }
        const auto ignore = [](auto&, const std::string&) {};
        const aircraft::AircraftFolders folders{"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\Garage"};
        catalogue.ReadFolder(folders, false, ignore);
        situations.Reset("C:\\FSFW\\pilots", "C:\\Garage");
    }

    sets::Addons Addons() { return {catalogue, situations, library}; }
};

Simulator* Sim = nullptr;

// The set files as the store would hold them: every aircraft, and none.
std::string AllAwakeText()
{
    sets::AddonSet all;
    for (const auto& entry : Sim->catalogue.Entries())
        all.aircraft.push_back(entry->FileName);
    return sets::FormatSet(all);
}

void ApplySetOf200(benchmark::State& state)
{
    const std::string everything = AllAwakeText();
    const std::string nothing = sets::FormatSet({});
    fileops::SilentProgress progress;
    for (auto _ : state) {
        for (const std::string* text : {&nothing, &everything}) {
            const sets::ParseResult parsed = sets::ParseSet(*text);
            const sets::SetPlan plan = sets::PlanSet(parsed.set, Sim->Addons());
            const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, Sim->Addons(), progress);
            if (!outcome.Complete() || outcome.done != AircraftCount)
                state.SkipWithError(("apply: " + outcome.failedAddon + ": " + messages::English(outcome.failure)).c_str());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * AircraftCount);
}

void OneByOne200(benchmark::State& state)
{
    for (auto _ : state) {
        for (const bool wake : {false, true}) {
            for (const auto& entry : Sim->catalogue.Entries()) {
                bool ok = false;
                const auto report = [&](aircraft::TAircraft&, const messages::Outcome& outcome) {
                    ok = outcome.IsDone();
                };
                wake ? Sim->catalogue.Wake({entry.get()}, report) : Sim->catalogue.Sleep({entry.get()}, report);
                if (!ok)
                    state.SkipWithError(("one by one: " + entry->FileName).c_str());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * AircraftCount);
}

BENCHMARK(ApplySetOf200)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OneByOne200)->Unit(benchmark::kMillisecond)->Iterations(2);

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
