// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the page-fill benchmarks share: counting the status line's paints, to show each
// repaint really painted, and the measured loop of one page's fill.

#include "forms/LoadingStatusWindow.h"
#include "forms/TwoListPage.h"
#include "platform/ui/TListBox.h"

#include <QEvent>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace benchsupport {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The status window's line that names each file.
inline QLabel& StatusLine(forms::LoadingStatusWindow& status)
{
    return *status.findChild<QLabel*>(QStringLiteral("Label2"));
}

// Fills the page's two lists on every iteration (marked stale, so everything is read)
// from the folders its session holds, and reports the paints per file. `files` is how
// many entries the two lists must hold afterwards.
inline void MeasurePageFill(benchmark::State& state, forms::TwoListPage& page, forms::LoadingStatusWindow& status,
                            const char* available, const char* sleeping, const std::string& what)
{
    const int64_t files = state.range(0);
    PaintCounter counter;
    StatusLine(status).installEventFilter(&counter);
    for (auto _ : state) {
        page.MarkStale();
        page.Refresh();
    }
    StatusLine(status).removeEventFilter(&counter);
    state.counters["paints_per_file"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations() * files);
    const auto* availableList = page.findChild<platform::ui::TListBox*>(QString::fromLatin1(available));
    const auto* sleepingList = page.findChild<platform::ui::TListBox*>(QString::fromLatin1(sleeping));
    if (availableList->Count() + sleepingList->Count() != files)
        state.SkipWithError(("the lists do not hold every " + what).c_str());
    state.SetItemsProcessed(state.iterations() * files);
}

} // namespace benchsupport
