// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as the user meets it: its windows and menu, the archiver at start,
// the simulator switch, the partner lists, the height, the close, help and About.
#include "DialogSeamFixture.h"
#include "SampleLibrary.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "forms/AddonList.h"
#include "forms/LoadingStatusWindow.h"
#include "forms/PaintPacer.h"
#include "forms/TwoListPage.h"
#include "platform/Library.h"
#include "platform/Registry.h"
#include "situations/TSituation.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using namespace platform::ui;
using testsupport::Choose;
using testsupport::Click;
using testsupport::Find;

namespace {

// A record-layout ".air" file: the title record and a panel record.
std::string AirFile(const std::string& title)
{
    // The lambda writes v low byte first; 0x1000, for example, becomes the bytes 00 10 00 00.
    auto le32 = [](uint32_t v) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Each record is its id, its data length and then the data. A 9-character title with its zero
    // gives a length of 10.
    auto record = [&](uint32_t id, const std::string& data) {
        return le32(id) + le32(static_cast<uint32_t>(data.size())) + data;
    };
    return record(0x0001, title + std::string(1, '\0')) + record(0x1000, std::string("A\0\0\0", 4));
}

std::string Stn(const std::string& title)
{
    // The title ends at the zero byte, and any bytes after it leave the title as it was.
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

class MainWindowTest : public testsupport::GuiTest {
protected:
    // Starts on a library that loads but has no "Unlha", so no test depends on the
    // archiver being built and none ever calls into it.
    MainWindow& Start()
    {
        // The settings are written before the program starts, and each test starts the program
        // only once it has set up its files.
        WriteSettings();
        return StartProgram(testsupport::NoArchiver);
    }

    forms::AddonList& List(const char* name) { return Find<forms::AddonList>(Program(), name); }
    forms::TwoListPage& Page(const char* name) { return Find<forms::TwoListPage>(Program(), name); }
    void ShowPage(const char* name)
    {
        // Showing a stale page makes it read its lists, as the simulator-switch test shows.
        Find<QTabWidget>(Program(), "KestroPageControl").setCurrentWidget(&Find<QWidget>(Program(), name));
    }

    static std::vector<std::string> Rows(const forms::AddonList& list)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list.Count(); ++i)
            rows.push_back(list.Strings(i));
        return rows;
    }
};

// The window's state before any page has been shown: the captions, the width, FSFW1 as the chosen
// simulator, every page stale and the menu keys.
TEST_F(MainWindowTest, NineWindowsWithTheirCaptions)
{
    MainWindow& window = Program();
    EXPECT_EQ(window.windowTitle().toStdString(), "Orvik Manager Ver 1.5");
    const std::pair<const char*, const char*> dialogs[] = {
        {"AboutDialog", "About this program"}, {"OptionDialog", "Preference"},
        {"BrowseDialog", "Browse"},            {"NewNameForm", "Set..."},
        {"AirStat", "State"},                  {"ChangePanelDialog", "Change Panel "},
        {"VisInfoDialog", "VIS Infomation"},   {"PanelEditDialog", "Edit Panel"},
    };
    for (const auto& [name, caption] : dialogs)
        EXPECT_EQ(Find<QWidget>(window, name).windowTitle().toStdString(), caption) << name;
    // The width is 625 + 8 = 633.
    EXPECT_EQ(window.width(), 633) << "page control 625 wide plus 8";
    EXPECT_TRUE(Find<QAction>(window, "FSFW1").isChecked());
    EXPECT_FALSE(Find<QAction>(window, "FS511").isChecked());
    for (const char* page : {"ScenerySheet", "AircraftSheet", "StnSheet"})
        EXPECT_TRUE(Page(page).IsStale()) << page;
    const char* tabs[] = {"Scenery", "Aircraft", "Situation", "Others"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Find<QTabWidget>(window, "KestroPageControl").tabText(i).toStdString(), tabs[i]);
    EXPECT_EQ(Find<QAction>(window, "OpenO1").shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(Find<QAction>(window, "Save1").shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Find<QAction>(window, "HelpH1").shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, ArchiverThatCannotBeLoadedDisablesTheAircraftPage)
{
    // A missing library, and a file of the library's name that is no library.
    for (const char* name : {"orviknosuchlib.dll", "orviknotalib.dll"}) {
        SCOPED_TRACE(name);
        // Any running program is ended so that each library name gets a fresh start with fresh
        // settings.
        EndProgram();
        WriteSettings();
        // The answer is queued before the start because the warning comes up while the program
        // starts.
        seam.Answer("There is no Unlha32.dll!", "Warning", MB_OK, IDOK);
        StartProgram(name);
        EXPECT_FALSE(Find<QWidget>(Program(), "AircraftSheet").isEnabled());
        EXPECT_TRUE(Find<QWidget>(Program(), "StnSheet").isEnabled());
    }
}

// The library loads but lacks "Unlha": the page stays enabled and a sleep is refused
// without a jump into the library.
TEST_F(MainWindowTest, LibraryWithoutEntryPointIsNeverCalled)
{
    prefix.WriteFile("FSFW/pilots/cub.air", AirFile("Piper Cub"));
    prefix.WriteFile("FSFW/pilots/cub.mdl", "model");
    prefix.MakeFolder("FSFW/Garage");
    Start();
    EXPECT_TRUE(Find<QWidget>(Program(), "AircraftSheet").isEnabled());
    ShowPage("AircraftSheet");
    List("AircraftList1").SetSelected(0, true);
    // Because the library has no entry point, the packing the click starts is refused with this
    // message; the model file and the list row stay where they were.
    seam.Answer("Packing was canceled", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click(Program(), "AircraftBtn1");
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/cub.mdl"));
    EXPECT_EQ(Rows(List("AircraftList1")), std::vector<std::string>{"Piper Cub"});
}

TEST_F(MainWindowTest, SwitchingSimulatorOnTheOthersPageOnlyMarksPagesStale)
{
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    prefix.WriteFile("FSFW/pilots/fs95.stn", Stn("FS95 flight"));
    prefix.WriteFile("Fltsim5/pilots/fs5.stn", Stn("FS5 flight"));
    prefix.MakeFolder("Changed/pilots");
    prefix.WriteFile("Changed/pilots/changed.stn", Stn("Changed flight"));
    Start();
    ShowPage("StnSheet");
    // This is an ASSERT because the later checks only mean something if the FSFW situation was
    // read first.
    ASSERT_EQ(Rows(List("StnList1")), std::vector<std::string>{"FS95 flight"});
    ShowPage("TabSheet2");
    // The switch is made while the Others page is on show, so no page is read then; the pages are
    // only marked stale.
    Choose(Program(), "FS511");
    EXPECT_TRUE(Find<QAction>(Program(), "FS511").isChecked());
    EXPECT_FALSE(Find<QAction>(Program(), "FSFW1").isChecked());
    for (const char* page : {"ScenerySheet", "AircraftSheet", "StnSheet"})
        EXPECT_TRUE(Page(page).IsStale()) << page;
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"FS95 flight"}) << "nothing read yet";
    ShowPage("StnSheet");
    // Showing the stale page reads it from the newly chosen simulator's folder.
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"FS5 flight"});
    // A switch keeps the library file: the FS95 library is read again.
    ShowPage("ScenerySheet");
    // The library file was kept through the switch, and its name is shown in capitals; the row
    // count is the sample library's.
    EXPECT_EQ(Find<QPushButton>(Program(), "VisFileNameLabel").text().toStdString(), "WORLD.VIS");
    EXPECT_EQ(List("SceneryList1").Count(), 5);

    // Folders stored with Preferences OK are the ones the next switch takes.
    seam.OnModal("OptionDialog", [](TForm& d) {
        Find<QLineEdit>(d, "Edit1").setText(QStringLiteral("C:\\Changed"));
        Find<QLineEdit>(d, "Edit3").setText(QStringLiteral("C:\\Changed"));
        // OK stores the new folders, but the simulator that is already chosen keeps its lists
        // until a switch takes them.
        Click(d, "OkButton");
    });
    prefix.MakeFolder("Fltsim5/garage");
    Choose(Program(), "Preference1");
    ShowPage("StnSheet");
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"FS5 flight"}) << "still FS 5.1 until chosen";
    Choose(Program(), "FSFW1");
    EXPECT_TRUE(Find<QAction>(Program(), "FSFW1").isChecked());
    // Choosing FSFW1 takes the stored folders, and the page on show is read again at once.
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"Changed flight"}) << "the page on show reads at once";
}

TEST_F(MainWindowTest, EnteringAListClearsItsPartner)
{
    Start();
    static situations::TSituation a, b, c; // rows point at add-ons; these are none of the model's
    forms::AddonList& available = List("AircraftList1");
    forms::AddonList& sleeping = List("AircraftList2");
    available.AddObject("ONE", &a);
    sleeping.AddObject("TWO", &b);
    sleeping.AddObject("THREE", &c);
    available.SetSelected(0, true);
    sleeping.SetSelected(0, true);
    sleeping.SetSelected(1, true);
    // Sending the focus-in directly tests the list's own handling without depending on the
    // platform's focus.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&available, &in);
    EXPECT_EQ(sleeping.SelCount(), 0);
    EXPECT_TRUE(available.Selected(0));
    // The lists are emptied so that no row still points at these static objects when the test
    // ends.
    available.Clear();
    sleeping.Clear();
}

// A title wider than its list is cut with an ellipsis; each row's tip shows it whole,
// whether the row was added alone or in a batch.
TEST_F(MainWindowTest, EachRowShowsItsWholeTitleAsItsTip)
{
    Start();
    static situations::TSituation one, two;
    forms::AddonList& list = List("SceneryList1");
    const std::string longTitle = std::string(120, 'W') + " \x93\xfa\x96\x7b"; // ends in "日本"
    // The long title is added alone and the short one inside a batch, so both ways of filling set
    // a tip.
    list.AddObject(longTitle, &one);
    list.BeginUpdate();
    list.AddObject("short", &two);
    list.EndUpdate();
    // The rows are found by their objects, because sorting decides their positions.
    const int longRow = list.IndexOfObject(&one);
    const int shortRow = list.IndexOfObject(&two);
    ASSERT_GE(longRow, 0);
    ASSERT_GE(shortRow, 0);
    auto tip = [&list](int row) { return list.model()->index(row, 0).data(Qt::ToolTipRole).toString(); };
    // The whole title shows in the tip: 120 W's, a space and the last bytes decoded.
    EXPECT_EQ(tip(longRow), QString(120, QChar('W')) + QStringLiteral(" 日本"));
    EXPECT_EQ(tip(shortRow), QStringLiteral("short"));
    list.Clear();
}

TEST_F(MainWindowTest, ListsFollowTheHeightAndTheWidthStays)
{
    MainWindow& window = Start();
    window.resize(window.width(), 600);
    window.FormResize();
    // All six lists get the page height minus 32, minus the filter line's height and minus 5.
    const int h = Find<QTabWidget>(window, "KestroPageControl").currentWidget()->height() - 32 - forms::TwoListPage::FilterLineHeight - 5;
    for (const char* list : {"SceneryList1", "SceneryList2", "AircraftList1", "AircraftList2", "StnList1", "StnList2"})
        EXPECT_EQ(List(list).height(), h) << list;

    QRect proposed(100, 100, 900, 500);
    // A proposed width of 900 is put back to the window's width, and the left edge stays at 100.
    window.WMSizing(proposed);
    EXPECT_EQ(proposed.width(), window.width());
    EXPECT_EQ(proposed.left(), 100);
}

// Ctrl+F and F5 work on the page on show; no key of the window's menus is taken twice
// (the Delete of a list is live in that list only).
TEST_F(MainWindowTest, CtrlFGoesToThePagesOwnFilterAndF5ReadsItsListsAgain)
{
    prefix.WriteFile("FSFW/pilots/a.air", AirFile("Alpha"));
    prefix.WriteFile("FSFW/pilots/b.air", AirFile("Bravo"));
    MainWindow& window = Start();
    std::map<std::string, std::string> keys;
    // Actions with a WidgetShortcut context are skipped. emplace fails on a second use of a key,
    // and the message then names the action that took it first.
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence& key : action->shortcuts())
            EXPECT_TRUE(keys.emplace(key.toString().toStdString(), action->objectName().toStdString()).second)
                << key.toString().toStdString() << " is taken by " << keys[key.toString().toStdString()];
    }
    EXPECT_EQ(keys["Ctrl+F"], "Find1");
    EXPECT_EQ(keys["F5"], "Reload1");

    ShowPage("AircraftSheet");
    Choose(window, "Find1");
    QLineEdit& filter = Find<QLineEdit>(window, "AircraftFilter");
    EXPECT_EQ(window.focusWidget(), &filter);
    // The filter ignores case: "alp" keeps Alpha and hides Bravo.
    filter.setText(QStringLiteral("alp"));
    EXPECT_EQ(Rows(List("AircraftList1")), std::vector<std::string>{"Alpha"});
    ShowPage("StnSheet");
    EXPECT_EQ(Find<QLineEdit>(window, "StnFilter").text(), QString()) << "each page has its own filter";
    ShowPage("AircraftSheet");
    EXPECT_EQ(filter.text(), QStringLiteral("alp"));

    List("AircraftList1").SetSelected(0, true);
    prefix.WriteFile("FSFW/pilots/c.air", AirFile("Alpine"));
    Choose(window, "Reload1");
    EXPECT_EQ(Rows(List("AircraftList1")), (std::vector<std::string>{"Alpha", "Alpine"}));
    // The label reads shown rows / total rows: Alpha and Alpine pass the filter, out of 3
    // aircraft.
    EXPECT_EQ(Find<QLabel>(window, "AirCount1").text(), QStringLiteral("2 / 3"));
    filter.clear();
    // With the filter cleared, only Alpha is selected, as before the reload.
    EXPECT_EQ(List("AircraftList1").SelCount(), 1);
    EXPECT_TRUE(List("AircraftList1").Selected(0)) << "Alpha kept its selection through the reload";
}

TEST_F(MainWindowTest, CloseWritesTheWindowPlaceAndAsksToSaveAChangedLibrary)
{
    prefix.WriteFile("FSFW/scenery/world.vis", testsupport::SampleLibrary());
    MainWindow& window = Start();
    window.move(11, 22);
    List("SceneryList1").SetSelected(0, true);
    // Clicking SceneryBtn1 with a row selected changes the loaded library, which makes the close
    // ask about saving.
    Click(window, "SceneryBtn1");
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", MB_YESNO | MB_ICONEXCLAMATION, IDNO);
    EXPECT_TRUE(window.close());
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("WindowTop"), 22);
    EXPECT_EQ(key.ReadInteger("WindowLeft"), 11);
    // Answering No leaves world.vis with the sample library's bytes.
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/world.vis"), testsupport::SampleLibrary()) << "No saves nothing";
}

// Once the window has closed, the Aircraft page no longer reaches the archiver.
TEST_F(MainWindowTest, ArchiverIsUnloadedOnceTheWindowClosed)
{
    // The library is loaded and freed at once only to learn whether it has been built at all.
    platform::LibraryHandle built = platform::LoadLibrary("unlha32.dll");
    platform::FreeLibrary(built);
    if (!built)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    prefix.WriteFile("FSFW/pilots/cub.air", AirFile("Piper Cub"));
    prefix.WriteFile("FSFW/pilots/cub.mdl", "model");
    prefix.MakeFolder("FSFW/Garage");
    WriteSettings();
    MainWindow& window = StartProgram();
    ShowPage("AircraftSheet");
    // The click after the close must not create an archive in the Garage folder.
    EXPECT_TRUE(window.close());
    List("AircraftList1").SetSelected(0, true);
    seam.Answer("Packing was canceled", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click(window, "AircraftBtn1");
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/cub.lzh"));
}

TEST_F(MainWindowTest, HelpAboutAndTheStatusWindow)
{
    MainWindow& window = Start();
    Choose(window, "HelpH1");
    EXPECT_EQ(seam.HelpRequests(), std::vector<std::string>{"C:\\Pendrel\\Kestro\\Talven.hlp"});

    seam.OnModal("AboutDialog", [](TForm& f) { Click(f, "OkButton"); });
    Choose(window, "About1");
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"AboutDialog"});

    auto& status = Find<forms::LoadingStatusWindow>(window, "AirStat");
    status.Show();
    // The status text is given as Shift-JIS bytes and must come out in the label as the UTF-8
    // given below.
    status.SetStatusText("\x83\x5a\x83\x58\x83\x69.stn");
    EXPECT_EQ(Find<QLabel>(status, "Label2").text().toStdString(), "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a.stn");
    status.Close();
    EXPECT_FALSE(status.isVisible());
}

// Records the text of a label each time it is painted, in order.
class PaintedTexts : public QObject {
public:
    // The filter is installed on construction and removed on destruction. It returns false so that
    // every paint still happens, and it records the label's text at the moment of each paint.
    explicit PaintedTexts(QLabel* label) : label_(label) { label_->installEventFilter(this); }
    ~PaintedTexts() override { label_->removeEventFilter(this); }
    std::vector<std::string> texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.push_back(label_->text().toStdString());
        return false;
    }

private:
    QLabel* label_;
};

class StatusWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        status = &Find<forms::LoadingStatusWindow>(Start(), "AirStat");
        // The injected clock returns now, so a test moves time only by changing that field.
        status->SetClock([this] { return now; });
    }

    QLabel& Line() { return Find<QLabel>(*status, "Label2"); }

    forms::LoadingStatusWindow* status = nullptr;

    std::chrono::steady_clock::time_point now{std::chrono::hours(5)};
};

// A fill names thousands of files a second; the window paints the first names at once
// and then no more often than the clock allows, and still ends with the last name.
TEST_F(StatusWindowTest, PaintsAtTheClocksPaceAndKeepsTheLastName)
{
    status->Show();
    // The window's first paint is let through before the recorder is attached, so it is not
    // counted.
    QCoreApplication::processEvents(); // the window's own first paint
    PaintedTexts painted(&Line());
    std::vector<std::string> names;
    // The clock does not move during these 100 calls, so only the first Burst names are painted.
    for (int i = 0; i < 100; ++i) {
        names.push_back("FLT" + std::to_string(i) + ".STN");
        status->SetStatusText(names.back());
    }
    const std::vector<std::string> first(names.begin(), names.begin() + forms::PaintPacer::Burst);
    EXPECT_EQ(painted.texts, first) << "a short fill shows each of its names";

    // Once one Interval has passed, the next name paints at once.
    now += forms::PaintPacer::Interval;
    status->SetStatusText("\x83\x5a\x83\x58\x83\x69.stn");
    EXPECT_EQ(painted.texts.back(), "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a.stn") << "one frame later";
    status->SetStatusText("LAST.STN");
    EXPECT_EQ(painted.texts.size(), first.size() + 1) << "too soon for another paint";
    status->Close();
    EXPECT_FALSE(status->isVisible());
    // The label holds the last name even though that name was never painted.
    EXPECT_EQ(Line().text().toStdString(), "LAST.STN");

    // The next showing shows the last name until its own first name, which paints at
    // once although the clock has not moved.
    status->Show();
    // Showing the window again paints LAST.STN, the text it kept.
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.texts.back(), "LAST.STN");
    painted.texts.clear();
    // The first name of a new showing paints at once, with the clock unchanged.
    status->SetStatusText("NEXT.STN");
    EXPECT_EQ(painted.texts, std::vector<std::string>{"NEXT.STN"});
    status->Close();
}

} // namespace
