// SPDX-License-Identifier: GPL-2.0-or-later
// The garage check on a garage of 1,000 sleeping aircraft of realistic size (each
// archive packed by the archiver library from a model of 50 to 300 KiB and three
// 64 KiB textures, with its ".air" beside it), against the floor of reading every
// archive's bytes once. The check's time is split into the archiver's part (listing
// and testing each archive) and the rest (folder searches, pairing).
//
//   garage_check_bench [--benchmark_repetitions=N]
//
// The garage lives in a temporary Wine-style prefix (removed at the end); making it
// packs 1,000 aircraft and takes a while before the first result. Needs libunlha32.so
// beside the executable.

#include "../support/AircraftFiles.h"
#include "../support/BenchPrefix.h"
#include "aircraft/ArchiverCommands.h"
#include "aircraft/GarageCheck.h"
#include "archiver/UnlhaLibrary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int GarageSize = 1000;

archiver::UnlhaLibrary* Library = nullptr;
benchsupport::BenchPrefix* Prefix = nullptr;

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The library, with the time spent inside it added up.
class TimedArchiver : public archiver::ArchiverLink {
public:
    double seconds = 0;
    int32_t Run(const std::string& commandLine) override
    {
        const double start = Now();
        const int32_t result = Library->Run(commandLine);
        seconds += Now() - start;
        return result;
    }
    int32_t RunWithOutput(const std::string& commandLine, std::string& output) override
    {
        const double start = Now();
        const int32_t result = Library->RunWithOutput(commandLine, output);
        seconds += Now() - start;
        return result;
    }
};

const aircraft::AircraftFolders Folders{"C:\\Sim\\pilots", "C:\\Sim\\texture", "C:\\Sim\\Garage"};

// Packs the garage once for the whole run; returns the bytes of all archives.
int64_t MakeGarage()
{
    static const int64_t bytes = [] {
        const fs::path pilots = Prefix->DriveC() / "Sim" / "pilots";
        const fs::path texture = Prefix->DriveC() / "Sim" / "texture";
        const fs::path garage = Prefix->DriveC() / "Sim" / "Garage";
        for (const fs::path& p : {pilots, texture, garage})
            fs::create_directories(p);
        std::mt19937 random(1995);
        int64_t total = 0;
        for (int i = 0; i < GarageSize; ++i) {
            const std::string name = "craft" + std::to_string(i);
            benchsupport::WriteFile(garage / (name + ".air"), benchsupport::RecordAir(name, random));
            benchsupport::WriteFile(pilots / (name + ".mdl"), benchsupport::Model(random));
            for (const char* ext : {".raf", ".saf", ".taf"})
                benchsupport::WriteFile(texture / (name + ext), benchsupport::Texture(random));
            if (Library->Run(aircraft::PackCommandLine(Folders, name)) != 0)
                throw std::runtime_error("packing " + name + " failed");
            fs::remove(pilots / (name + ".mdl"));
            for (const char* ext : {".raf", ".saf", ".taf"})
                fs::remove(texture / (name + ext));
            total += static_cast<int64_t>(fs::file_size(garage / (name + ".lzh")));
        }
        return total;
    }();
    return bytes;
}

void CheckGarage(benchmark::State& state)
{
    if (!Library->Callable()) {
        state.SkipWithError("libunlha32.so is not built");
        return;
    }
    const int64_t bytes = MakeGarage();
    TimedArchiver timed;
    double total = 0;
    for (auto _ : state) {
        fileops::SilentProgress quiet;
        const double start = Now();
        const aircraft::GarageReport report = aircraft::CheckGarage(Folders, timed, quiet);
        total += Now() - start;
        if (report.archives != GarageSize || !report.damaged.empty() || !report.archivesWithoutAircraft.empty())
            state.SkipWithError("the generated garage did not check clean");
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["archiver_ms"] = timed.seconds * 1000 / runs;
    state.counters["own_ms"] = (total - timed.seconds) * 1000 / runs;
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Reading every archive once, the least any test of their CRCs has to do.
void ReadArchivesFloor(benchmark::State& state)
{
    MakeGarage();
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        int64_t read = 0;
        for (const auto& entry : fs::directory_iterator(Prefix->DriveC() / "Sim" / "Garage")) {
            if (entry.path().extension() != ".lzh")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
                read += in.gcount();
        }
        benchmark::DoNotOptimize(read);
    }
}

BENCHMARK(ReadArchivesFloor)->Unit(benchmark::kMillisecond);
// The archiver decodes on threads of its own: the CPU time is that of the whole process.
BENCHMARK(CheckGarage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchsupport::BenchPrefix prefix;
    Prefix = &prefix;
    archiver::UnlhaLibrary library("unlha32.dll", nullptr);
    Library = &library;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
