// SPDX-License-Identifier: GPL-2.0-or-later
// Installing add-ons, side by side with what a user would otherwise do by hand:
//  - InstallAgainstUnzip: a ZIP of 200 aircraft (1,000 files, 50 MB, deflated by the
//    zip tool) installed into an empty simulator, each iteration also timing
//    "unzip -q" of the same archive into an empty folder; counters give both times
//    and their ratio (the goal is at most 1.3).
//  - Preview: the plan of that archive (headers, and the ".air" heads for titles).
//  - AsleepAgainstSleep: one aircraft installed asleep from a ZIP, against putting the
//    same aircraft, installed awake, to sleep (the goal is at most 1.1).
//
//   installer_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// Files live in a temporary Wine-style prefix, removed at the end. The archiver
// benchmark needs libunlha32.so beside the executable and is skipped without it.

#include "../support/AircraftFiles.h"
#include "../support/BenchPrefix.h"
#include "aircraft/TAircraft.h"
#include "archiver/UnlhaLibrary.h"
#include "installer/Installer.h"
#include "installer/Planner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

benchsupport::BenchPrefix* Prefix = nullptr;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const installer::InstallTargets Targets = {"C:\\Sim\\pilots", "C:\\Sim\\texture", "C:\\Sim\\panels", "C:\\Sim\\Garage",
                                           true};

void EmptySimulator()
{
    const fs::path sim = Prefix->DriveC() / "Sim";
    fs::remove_all(sim);
    for (const char* folder : {"pilots", "texture", "panels", "Garage"})
        fs::create_directories(sim / folder);
}

void Run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

// 200 aircraft: a 1.5 KiB ".air", a 56 KiB model and three 64 KiB textures each.
const fs::path& BigZip()
{
    static const fs::path zip = [] {
        const fs::path tree = Prefix->DriveC() / "tree";
        fs::create_directories(tree / "pilots");
        fs::create_directories(tree / "texture");
        std::mt19937 random(1995);
        for (int i = 0; i < 200; ++i) {
            const std::string name = "craft" + std::to_string(i);
            benchsupport::WriteFile(tree / "pilots" / (name + ".air"), benchsupport::RecordAir(name, random));
            std::string model = benchsupport::Model(random);
            model.resize(56 * 1024);
            benchsupport::WriteFile(tree / "pilots" / (name + ".mdl"), model);
            for (const char* ext : {".raf", ".saf", ".taf"})
                benchsupport::WriteFile(tree / "texture" / (name + ext), benchsupport::Texture(random));
        }
        const fs::path archive = Prefix->DriveC() / "fleet.zip";
        Run("cd '" + tree.string() + "' && zip -qr '" + archive.string() + "' pilots texture");
        fs::remove_all(tree);
        return archive;
    }();
    return zip;
}

void InstallAgainstUnzip(benchmark::State& state)
{
    const fs::path& zip = BigZip();
    const fs::path unzipped = Prefix->DriveC() / "unzipped";
    double installSeconds = 0, unzipSeconds = 0;
    for (auto _ : state) {
        EmptySimulator();
        fs::remove_all(unzipped);
        fs::create_directories(unzipped);

        double start = Now();
        Run("unzip -q '" + zip.string() + "' -d '" + unzipped.string() + "'");
        unzipSeconds += Now() - start;

        start = Now();
        const installer::Plan plan = installer::MakePlan({zip}, Targets, nullptr, false);
        const installer::InstallResult result = installer::Install(plan, nullptr);
        const double took = Now() - start;
        installSeconds += took;
        state.SetIterationTime(took);
        if (!result.outcome.IsDone() || result.rows != 200)
            state.SkipWithError("the install failed");
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["install_ms"] = installSeconds * 1000 / n;
    state.counters["unzip_ms"] = unzipSeconds * 1000 / n;
    state.counters["ratio"] = installSeconds / unzipSeconds;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(50 * 1024 * 1024));
}

void Preview(benchmark::State& state)
{
    const fs::path& zip = BigZip();
    EmptySimulator();
    for (auto _ : state) {
        const installer::Plan plan = installer::MakePlan({zip}, Targets, nullptr, false);
        benchmark::DoNotOptimize(plan.rows.size());
    }
}

archiver::UnlhaLibrary& Archiver()
{
    static archiver::UnlhaLibrary library("unlha32.dll", nullptr);
    return library;
}

void AsleepAgainstSleep(benchmark::State& state)
{
    if (!Archiver().Callable()) {
        state.SkipWithError("libunlha32.so is not beside the benchmark");
        return;
    }
    std::mt19937 random(1996);
    const fs::path tree = Prefix->DriveC() / "one";
    fs::create_directories(tree);
    benchsupport::WriteFile(tree / "solo.air", benchsupport::RecordAir("Solo", random));
    benchsupport::WriteFile(tree / "solo.mdl", benchsupport::Model(random));
    for (const char* ext : {".raf", ".saf", ".taf"})
        benchsupport::WriteFile(tree / ("solo" + std::string(ext)), benchsupport::Texture(random));
    const fs::path zip = Prefix->DriveC() / "solo.zip";
    fs::remove(zip);
    Run("cd '" + tree.string() + "' && zip -q '" + zip.string() + "' solo.*");

    double asleepSeconds = 0, sleepSeconds = 0;
    for (auto _ : state) {
        EmptySimulator();
        double start = Now();
        const installer::Plan plan = installer::MakePlan({zip}, Targets, &Archiver(), true);
        const installer::InstallResult result = installer::Install(plan, &Archiver());
        const double took = Now() - start;
        asleepSeconds += took;
        state.SetIterationTime(took);
        if (!result.outcome.IsDone())
            state.SkipWithError("the install failed");

        EmptySimulator();
        fs::copy_file(tree / "solo.air", Prefix->DriveC() / "Sim" / "pilots" / "solo.air");
        fs::copy_file(tree / "solo.mdl", Prefix->DriveC() / "Sim" / "pilots" / "solo.mdl");
        for (const char* ext : {".raf", ".saf", ".taf"})
            fs::copy_file(tree / ("solo" + std::string(ext)), Prefix->DriveC() / "Sim" / "texture" / ("solo" + std::string(ext)));
        aircraft::TAircraft solo;
        solo.Load("solo.air", {Targets.pilots, Targets.texture, Targets.garage}, false);
        start = Now();
        if (!solo.Pack(Archiver()).IsDone())
            state.SkipWithError("the sleep failed");
        sleepSeconds += Now() - start;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["asleep_ms"] = asleepSeconds * 1000 / n;
    state.counters["sleep_ms"] = sleepSeconds * 1000 / n;
    state.counters["ratio"] = asleepSeconds / sleepSeconds;
}

BENCHMARK(InstallAgainstUnzip)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(Preview)->Unit(benchmark::kMillisecond);
BENCHMARK(AsleepAgainstSleep)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchsupport::BenchPrefix prefix;
    Prefix = &prefix;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
