// SPDX-License-Identifier: GPL-2.0-or-later
// The Scenery page's fill of both lists against loading the same library alone, and
// putting every area to sleep and waking it again, for 100 and 3,000 entries (3,000
// nearly fill the largest library). Qt runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//
//   scenery_page_bench [--benchmark_filter=...]

#include "BenchLibrary.h"
#include "forms/AddonList.h"
#include "platform/ProcessMemory.h"
#include "scenery/TVis.h"
#include "scenery/forms/SceneryPage.h"
#include "scenery/forms/TVisInfoDialog.h"
#include "history/UndoHistory.h"
#include "session/Session.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

scenerybench::BenchPrefix* Prefix = nullptr;

// The Scenery page with what it works on, made once the application is there.
struct Page {
    scenery::TVis library;
    session::Session session;
    history::UndoHistory history;
    QWidget host;
    TVisInfoDialog* information = new TVisInfoDialog(&host);
    SceneryPage* page = new SceneryPage(library, session, *information, history, &host);

    forms::AddonList& List(const char* name) const
    {
        return *page->findChild<forms::AddonList*>(QString::fromLatin1(name));
    }
    void Click(const char* name) const { page->findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
};
Page* ThePage = nullptr;

void Fill(benchmark::State& state)
{
    ThePage->page->SetLibraryFile(Prefix->WriteLibrary("fill.vis", static_cast<int>(state.range(0))));
    for (auto _ : state) {
        ThePage->page->MarkStale();
        ThePage->page->Refresh();
    }
    if (ThePage->List("SceneryList1").Count() != state.range(0))
        state.SkipWithError("the list does not hold every area");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the fill cannot go below: the load of the library it shows.
void LoadOnly(benchmark::State& state)
{
    const std::string path = Prefix->WriteLibrary("load.vis", static_cast<int>(state.range(0)));
    scenery::TVis vis;
    for (auto _ : state) {
        if (vis.Load(path) != scenery::TVis::LoadResult::Ok)
            state.SkipWithError("the library does not load");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SleepAndWakeAll(benchmark::State& state)
{
    ThePage->page->SetLibraryFile(Prefix->WriteLibrary("move.vis", static_cast<int>(state.range(0))));
    ThePage->page->Refresh();
    for (auto _ : state) {
        ThePage->List("SceneryList1").selectAll();
        ThePage->Click("SceneryBtn1");
        ThePage->List("SceneryList2").selectAll();
        ThePage->Click("SceneryBtn2");
    }
    if (ThePage->List("SceneryList1").Count() != state.range(0))
        state.SkipWithError("areas were lost on the way");
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(LoadOnly)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(Fill)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(SleepAndWakeAll)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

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
    scenerybench::BenchPrefix prefix;
    Prefix = &prefix;
    Page page;
    ThePage = &page;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
