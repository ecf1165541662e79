// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the page-fill benchmarks share: the main window shown as a user has it, the
// measured loop of one page's fill, and the floor it is held against.
//
// A fill is measured as a click on the page's tab runs it: from the page change to the
// status window closed, with the window system caught up (on a real X server the
// paints are only done when the server has taken them). The window system's own CPU
// time is counted when ORVIK_BENCH_XSERVER_PID names the X server's process.

#include "app/MainWindow.h"
#include "forms/AddonList.h"
#include "forms/TwoListPage.h"
#include "platform/ui/DialogSeam.h"
#include "platform/ui/TForm.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

// The CPU seconds the X server has used so far, or 0 when its process is not named.
inline double XServerCpuSeconds()
{
    const char* pid = std::getenv("ORVIK_BENCH_XSERVER_PID");
    if (!pid || !*pid)
        return 0;
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string field;
    // utime and stime are fields 14 and 15; the name in field 2 holds no blank for Xvfb.
    unsigned long long utime = 0, stime = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The process's user and system CPU seconds so far.
inline std::pair<double, double> ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Reports the user and system CPU time per iteration of what ran since `start`.
inline void ReportCpuSplit(benchmark::State& state, const std::pair<double, double>& start)
{
    const auto [user, system] = ProcessCpuSeconds();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["user_ms"] = (user - start.first) * 1000 / iterations;
    state.counters["sys_ms"] = (system - start.second) * 1000 / iterations;
}

inline double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T>
T& Child(const QObject& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child) {
        std::fprintf(stderr, "benchmark: no widget named %s\n", name);
        std::abort();
    }
    return *child;
}

// The status window's line that names each file.
inline QLabel& StatusLine(QWidget& status)
{
    return Child<QLabel>(status, "Label2");
}

// The main window started as a user starts it (settings in place, so no Preference
// dialog), shown, on its "Others" page, which fills nothing. Any message box is
// answered by the dialog seam and makes the run fail instead of waiting for a click.
class ShownMainWindow {
public:
    ShownMainWindow()
    {
        session::Session settings;
        settings.StorePreferences({{"C:\\FSFW", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true});
        settings.StoreWindowPlace({16, 16, 547});
        window_.show();
        Pages().setCurrentIndex(3);
        QCoreApplication::processEvents();
        QGuiApplication::sync();
    }
    ~ShownMainWindow()
    {
        for (const std::string& failure : seam_.Failures())
            std::fprintf(stderr, "benchmark: %s\n", failure.c_str());
    }
    ShownMainWindow(const ShownMainWindow&) = delete;
    ShownMainWindow& operator=(const ShownMainWindow&) = delete;

    MainWindow& Window() { return window_; }
    QTabWidget& Pages() { return Child<QTabWidget>(window_, "KestroPageControl"); }

    // Sets the folders through Preference, as a user does, and switches to FS95. The
    // dialog takes only folders that exist, so FS 5.1 is given the same ones.
    void UseFolders(const std::string& simulator, const std::string& garage)
    {
        seam_.OnModal("OptionDialog", [&](platform::ui::TForm& dialog) {
            for (const char* edit : {"Edit1", "Edit2"})
                Child<QLineEdit>(dialog, edit).setText(QString::fromStdString(simulator));
            for (const char* edit : {"Edit3", "Edit4"})
                Child<QLineEdit>(dialog, edit).setText(QString::fromStdString(garage));
            Child<QPushButton>(dialog, "OkButton").click();
        });
        Child<QAction>(window_, "Preference1").trigger();
        Child<QAction>(window_, "FSFW1").trigger();
    }

private:
    platform::ui::DialogSeam seam_;
    MainWindow window_;
};

// Fills one page's two lists on every iteration, through the page change a click on
// its tab makes, from the folders already set on the main window. `files` is how many
// entries the two lists must hold afterwards. Reports the status line's paints per
// file, the fill's user and system CPU time, the X server's CPU time, and the wall and
// CPU time the page then takes to paint once the fill has returned (not part of the
// measured time).
inline void MeasurePageFill(benchmark::State& state, ShownMainWindow& shown, const char* pageName,
                            const char* availableName, const char* sleepingName, const std::string& what)
{
    MainWindow& window = shown.Window();
    QTabWidget& pages = shown.Pages();
    auto& page = Child<forms::TwoListPage>(window, pageName);
    QLabel& statusLine = StatusLine(Child<QWidget>(window, "AirStat"));
    const int64_t files = state.range(0);
    PaintCounter counter;
    statusLine.installEventFilter(&counter);
    double xServer = 0, pagePaint = 0, pagePaintCpu = 0;
    auto cpuSplit = std::make_pair(0.0, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        pages.setCurrentIndex(3);
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        page.MarkStale();
        const double xStart = XServerCpuSeconds();
        const auto cpuStart = ProcessCpuSeconds();
        state.ResumeTiming();
        pages.setCurrentWidget(&page);
        QGuiApplication::sync();
        state.PauseTiming();
        const auto cpuEnd = ProcessCpuSeconds();
        cpuSplit.first += cpuEnd.first - cpuStart.first;
        cpuSplit.second += cpuEnd.second - cpuStart.second;
        xServer += XServerCpuSeconds() - xStart;
        const double paintStart = Seconds();
        const auto paintCpuStart = ProcessCpuSeconds();
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        pagePaint += Seconds() - paintStart;
        const auto paintCpuEnd = ProcessCpuSeconds();
        pagePaintCpu += paintCpuEnd.first + paintCpuEnd.second - paintCpuStart.first - paintCpuStart.second;
        state.ResumeTiming();
    }
    statusLine.removeEventFilter(&counter);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["paints_per_file"] = static_cast<double>(counter.paints) / (iterations * static_cast<double>(files));
    state.counters["xserver_cpu_ms"] = xServer * 1000 / iterations;
    state.counters["page_paint_ms"] = pagePaint * 1000 / iterations;
    state.counters["page_paint_cpu_ms"] = pagePaintCpu * 1000 / iterations;
    state.counters["user_ms"] = cpuSplit.first * 1000 / iterations;
    state.counters["sys_ms"] = cpuSplit.second * 1000 / iterations;
    const int64_t listed = Child<forms::AddonList>(page, availableName).Count()
        + Child<forms::AddonList>(page, sleepingName).Count();
    if (listed != files)
        state.SkipWithError(("the lists do not hold every " + what).c_str());
    state.SetItemsProcessed(state.iterations() * files);
}

// What no fill can go below: open each of the files by its host path and read its
// first `bytes` bytes, nothing else.
inline void MeasureReadFloor(benchmark::State& state, const std::vector<std::string>& hostPaths, std::size_t bytes)
{
    std::vector<char> buffer(bytes);
    const auto cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        for (const std::string& path : hostPaths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
            ::close(fd);
        }
    }
    ReportCpuSplit(state, cpuStart);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hostPaths.size()));
}

} // namespace benchsupport
