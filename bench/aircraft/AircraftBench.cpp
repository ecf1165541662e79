// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page's fill (search, read each ".air" file, name it in the status
// window with its repaint, sorted lists) from 1,000 and 10,000 generated ".air" files,
// against the floor: opening each of the same files and reading it, nothing else.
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
#include "aircraft/TAircraft.h"
#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "../support/BenchPrefix.h"
#include "../support/PageFill.h"
#include "archiver/UnlhaLibrary.h"
#include "platform/FileIO.h"
#include "platform/FileSearch.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using benchsupport::BenchPrefix;

BenchPrefix* Prefix = nullptr;

void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string Le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Record(uint32_t id, const std::string& data)
{
    return Le32(id) + Le32(static_cast<uint32_t>(data.size())) + data;
}

// An FS95 ".air" file of about 1.5 KiB: title record, flight data, panel record.
std::string RecordAir(const std::string& title, std::mt19937& random)
{
    std::string flight(1400, '\0');
    for (char& c : flight)
        c = static_cast<char>(random() % 7 == 0 ? random() & 0xFF : 0);
    return Record(0x0001, title + '\0') + Record(0x0400, flight) + Record(0x1000, "A\0\0\0")
        + Record(0x0401, std::string(64, '\x10'));
}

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
    KestroForm->Session.StorePreferences({{set.simFolder, set.garageFolder}, {}, true});
    KestroForm->Session.Select(session::Simulator::Fs95);
    benchsupport::MeasurePageFill(state, &TKestroForm::AircraftStale, &TKestroForm::LoadAircraftLists, KestroForm->AircraftList1,
                                  KestroForm->AircraftList2, "aircraft");
}

// What no fill can go below: open each file and read what the reader needs of it.
void ReadAirFloor(benchmark::State& state)
{
    const AirSet& set = AirFiles(static_cast<int>(state.range(0)));
    std::vector<char> buffer(5000);
    for (auto _ : state) {
        for (const std::string& path : set.hostPaths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
            ::close(fd);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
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
    AirStat->Show();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            AirStat->SetStatusText(i % 2 ? "PLANE00001.AIR" : "PLANE00002.AIR");
    }
    AirStat->Close();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SortedListFill(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i)
        titles.push_back("Cessna Skylane " + std::to_string(i * 7919 % count));
    platform::ui::TListBox* list = KestroForm->AircraftList1;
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
            std::string model(static_cast<std::size_t>(50 * 1024 + random() % (250 * 1024)), '\0');
            int16_t coordinate = 0;
            for (std::size_t j = 0; j + 1 < model.size(); j += 2) {
                coordinate = static_cast<int16_t>(coordinate + static_cast<int>(random() % 64) - 32);
                model[j] = static_cast<char>(coordinate & 0xFF);
                model[j + 1] = static_cast<char>(j % 16 < 8 ? (coordinate >> 8) & 0xFF : random() % 4);
            }
            WriteFile(f.pilots / (name + ".mdl"), model);
            f.bytesPerPass += static_cast<int64_t>(model.size());
            for (const char* ext : {".raf", ".saf", ".taf"}) {
                std::string texture(65536, '\0');
                for (std::size_t p = 0; p < texture.size(); ++p)
                    texture[p] = static_cast<char>((p / 256 + p % 256) / 4 + random() % 5);
                WriteFile(f.texture / (name + ext), texture);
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
            aircraft::TransferResult (aircraft::TAircraft::*operation)(archiver::ArchiverLink&), double& total,
            double& inArchiver)
{
    const double start = Now();
    const double archiverBefore = ArchiverSeconds;
    for (aircraft::TAircraft& a : fleet.aircraft) {
        if ((a.*operation)(Timed) != aircraft::TransferResult::Ok) {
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

BENCHMARK(ReadAirFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AircraftFill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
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
    CreateForms();
    benchmark::RunSpecifiedBenchmarks();
    DestroyForms();
    benchmark::Shutdown();
    return 0;
}
