// SPDX-License-Identifier: GPL-2.0-or-later
// Loading and saving the scenery library (one read, one atomic replace with its backup
// copy) for 100 and 3,000 entries.
//
//   scenery_model_bench [--benchmark_filter=...]

#include "BenchLibrary.h"
#include "scenery/TVis.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

scenerybench::BenchPrefix* Prefix = nullptr;

void Load(benchmark::State& state)
{
    // The library is written once, outside the timed loop, so only Load is measured; range(0) is
    // the entry count, 100 or 3,000.
    const std::string path = Prefix->WriteLibrary("load.vis", static_cast<int>(state.range(0)));
    auto vis = std::make_unique<scenery::TVis>();
    for (auto _ : state) {
        // A failed load marks the run as skipped, but the loop still runs to its end.
        if (vis->Load(path) != scenery::TVis::LoadResult::Ok)
            state.SkipWithError("the library does not load");
    }
    // Items are library entries, so a 3,000-entry run counts 3,000 per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BuildImage(benchmark::State& state)
{
    const std::string path = Prefix->WriteLibrary("build.vis", static_cast<int>(state.range(0)));
    auto vis = std::make_unique<scenery::TVis>();
    // The load result is not checked here; only BuildImage runs inside the loop.
    vis->Load(path);
    // The buffer is allocated once on the heap, outside the loop, so no iteration pays for the
    // allocation.
    auto buffer = std::make_unique<std::array<std::uint8_t, scenery::TVis::BufferSize>>();
    for (auto _ : state)
        benchmark::DoNotOptimize(vis->BuildImage(*buffer));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Includes the backup copy and the flushes to disk of both files.
void Save(benchmark::State& state)
{
    const std::string path = Prefix->WriteLibrary("save.vis", static_cast<int>(state.range(0)));
    auto vis = std::make_unique<scenery::TVis>();
    vis->Load(path);
    // Each iteration saves the same loaded library over the same file.
    for (auto _ : state)
        vis->Save();
}

BENCHMARK(Load)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildImage)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Returns before the prefix is made, so an unknown flag writes no files.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    scenerybench::BenchPrefix prefix;
    // Set before any benchmark runs; the prefix outlives them all on main's stack.
    Prefix = &prefix;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
