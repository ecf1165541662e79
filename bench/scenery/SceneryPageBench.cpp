// SPDX-License-Identifier: GPL-2.0-or-later
// The Scenery page's fill of both lists against loading the same library alone, and
// putting every area to sleep and waking it again, for 100 and 3,000 entries (3,000
// nearly fill the largest library). Qt runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//
//   scenery_page_bench [--benchmark_filter=...]

#include "BenchLibrary.h"
#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "scenery/TVis.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

scenerybench::BenchPrefix* Prefix = nullptr;

void Fill(benchmark::State& state)
{
    KestroForm->VisFileName = Prefix->WriteLibrary("fill.vis", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        KestroForm->SceneryStale = true;
        KestroForm->LoadSceneryLists();
    }
    if (KestroForm->SceneryList1->Count() != state.range(0))
        state.SkipWithError("the list does not hold every area");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the fill cannot go below: the load of the library it shows.
void LoadOnly(benchmark::State& state)
{
    const std::string path = Prefix->WriteLibrary("load.vis", static_cast<int>(state.range(0)));
    TVis vis;
    for (auto _ : state) {
        if (vis.Load(path) != TVis::LoadResult::Ok)
            state.SkipWithError("the library does not load");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SleepAndWakeAll(benchmark::State& state)
{
    KestroForm->VisFileName = Prefix->WriteLibrary("move.vis", static_cast<int>(state.range(0)));
    KestroForm->SceneryStale = true;
    KestroForm->LoadSceneryLists();
    for (auto _ : state) {
        KestroForm->SceneryList1->selectAll();
        KestroForm->SceneryBtn1Click();
        KestroForm->SceneryList2->selectAll();
        KestroForm->SceneryBtn2Click();
    }
    if (KestroForm->SceneryList1->Count() != state.range(0))
        state.SkipWithError("areas were lost on the way");
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(LoadOnly)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(Fill)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(SleepAndWakeAll)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    scenerybench::BenchPrefix prefix;
    Prefix = &prefix;
    CreateForms();
    benchmark::RunSpecifiedBenchmarks();
    DestroyForms();
    benchmark::Shutdown();
    return 0;
}
