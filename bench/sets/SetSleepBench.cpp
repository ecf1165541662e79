// SPDX-License-Identifier: GPL-2.0-or-later
// Applying a set that puts 120 aircraft to sleep, against what it cannot go below:
// packing the same files in one call of the archiver library. Both run in turn in
// each round, so they see the same machine; the medians and their ratio are printed,
// of the wall time and of the processor time (all threads, user and system), which a
// busy machine disturbs less.
// The set makes one archive per aircraft and checks, moves and deletes files around
// each; the difference is what that costs.
//
//   set_sleep_bench [rounds] [--only set|archiver|fixture]
//
// --only runs one side alone (for strace -c or perf); "fixture" only writes the files
// and reads the catalogue, as before each side, to subtract from their counts. The aircraft (a model of 50 to
// 300 KiB, three 64 KiB textures, as in aircraft_bench) live in a temporary Wine-style
// prefix, written again before each run and removed at the end. Needs libunlha32.so
// beside the executable.

#include "../support/AircraftFiles.h"
#include "../support/BenchPrefix.h"
#include "archiver/UnlhaLibrary.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetPlan.h"
#include "sets/SetText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

constexpr int AircraftCount = 120;

struct HostFile {
    fs::path path;
    std::string content;
};

class Fleet {
public:
    Fleet()
    {
        if (!archiver_.Callable())
            throw std::runtime_error("libunlha32.so is not beside the benchmark");
        const fs::path c = prefix_.DriveC();
        pilots_ = c / "FSFW" / "pilots";
        texture_ = c / "FSFW" / "texture";
        garage_ = c / "Garage";
        std::mt19937 random(1995);
        for (int i = 0; i < AircraftCount; ++i) {
            const std::string name = "craft" + std::to_string(i);
            files_.push_back({pilots_ / (name + ".air"), benchsupport::RecordAir("Craft " + std::to_string(i), random)});
            files_.push_back({pilots_ / (name + ".mdl"), benchsupport::Model(random)});
            for (const char* ext : {".raf", ".saf", ".taf"})
                files_.push_back({texture_ / (name + ext), benchsupport::Texture(random)});
        }
    }

    // Every aircraft awake, the garage empty, and the catalogue read again.
    void Reset()
    {
        for (const fs::path& folder : {pilots_, texture_, garage_}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        for (const HostFile& file : files_)
            benchsupport::WriteFile(file.path, file.content);
        catalogue_.Clear();
        catalogue_.ReadFolder({"C:\\FSFW\\pilots", "C:\\FSFW\\texture", "C:\\Garage"}, false,
                              [](aircraft::TAircraft&, const std::string&) {});
        situations_.Reset("C:\\FSFW\\pilots", "C:\\Garage");
    }

    // The set of no aircraft: every one goes to sleep.
    void ApplyEmptySet()
    {
        const sets::Addons addons{catalogue_, situations_, library_};
        const sets::ParseResult parsed = sets::ParseSet(sets::FormatSet({}));
        const sets::SetPlan plan = sets::PlanSet(parsed.set, addons);
        fileops::SilentProgress progress;
        const sets::ApplyOutcome outcome = sets::ApplyPlan(plan, addons, progress);
        if (!outcome.Complete() || outcome.done != AircraftCount)
            throw std::runtime_error("set apply: " + outcome.failedAddon + ": " + messages::English(outcome.failure));
    }

    // The same models and textures into one archive of the garage.
    void PackInOneCall()
    {
        if (archiver_.Run("a \"C:\\Garage\\all\" \"C:\\FSFW\\pilots\\*.mdl\" \"C:\\FSFW\\texture\\*.?af\"") != 0)
            throw std::runtime_error("the archiver failed");
    }

private:
    benchsupport::BenchPrefix prefix_;
    archiver::UnlhaLibrary archiver_{"unlha32.dll", nullptr};
    aircraft::AircraftCatalogue catalogue_{archiver_};
    situations::SituationCatalogue situations_;
    scenery::TVis library_; // none: the set moves aircraft only
    fs::path pilots_, texture_, garage_;
    std::vector<HostFile> files_;
};

struct Times {
    double wall = 0, processor = 0;
};

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Work>
Times Measure(Work&& work)
{
    const double processor = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ProcessorSeconds() - processor};
}

double Median(const std::vector<Times>& rounds, double Times::*part)
{
    std::vector<Times> values = rounds;
    std::sort(values.begin(), values.end(), [&](const Times& a, const Times& b) { return a.*part < b.*part; });
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2].*part : (values[n / 2 - 1].*part + values[n / 2].*part) / 2;
}

// The fastest round: the one that other programs on the machine disturbed least.
double Least(const std::vector<Times>& values, double Times::*part)
{
    double least = values.front().*part;
    for (const Times& t : values)
        least = std::min(least, t.*part);
    return least;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 7;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            rounds = std::max(1, std::atoi(arg.c_str()));
    }
    try {
        Fleet fleet;
        std::vector<Times> set, archiver;
        std::printf("       set apply (s)      one archiver call (s)\n");
        std::printf("round  wall  processor    wall  processor\n");
        for (int round = 1; round <= rounds; ++round) {
            Times setTimes, archiverTimes;
            if (only == "fixture") {
                fleet.Reset();
                continue;
            }
            if (only != "set") {
                fleet.Reset();
                archiver.push_back(archiverTimes = Measure([&] { fleet.PackInOneCall(); }));
            }
            if (only != "archiver") {
                fleet.Reset();
                set.push_back(setTimes = Measure([&] { fleet.ApplyEmptySet(); }));
            }
            std::printf("%5d  %5.3f  %5.3f      %5.3f  %5.3f\n", round, setTimes.wall, setTimes.processor,
                        archiverTimes.wall, archiverTimes.processor);
        }
        if (only.empty()) {
            for (const auto& [label, pick] : {std::pair{"median", &Median}, std::pair{"least", &Least}}) {
                const double wall = pick(set, &Times::wall), processor = pick(set, &Times::processor);
                const double oneWall = pick(archiver, &Times::wall), oneProcessor = pick(archiver, &Times::processor);
                std::printf("%-6s %5.3f  %5.3f      %5.3f  %5.3f   set apply / one call: wall %.2f, processor %.2f\n",
                            label, wall, processor, oneWall, oneProcessor, wall / oneWall, processor / oneProcessor);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "set_sleep_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
