// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the page-fill benchmarks share: counting the status line's paints, to show each
// repaint really painted, and the measured loop of one page's fill.

#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"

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

// Fills one page's two lists on every iteration (its stale flag set, so everything is
// read) from the folders already set on the main window, and reports the paints per
// file. `files` is how many entries the two lists must hold afterwards.
inline void MeasurePageFill(benchmark::State& state, bool TKestroForm::*stale, void (TKestroForm::*load)(),
                            const platform::ui::TListBox* available, const platform::ui::TListBox* sleeping,
                            const std::string& what)
{
    const int64_t files = state.range(0);
    PaintCounter counter;
    AirStat->Label2->installEventFilter(&counter);
    for (auto _ : state) {
        KestroForm->*stale = true;
        (KestroForm->*load)();
    }
    AirStat->Label2->removeEventFilter(&counter);
    state.counters["paints_per_file"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations() * files);
    if (available->Count() + sleeping->Count() != files)
        state.SkipWithError(("the lists do not hold every " + what).c_str());
    state.SetItemsProcessed(state.iterations() * files);
}

} // namespace benchsupport
