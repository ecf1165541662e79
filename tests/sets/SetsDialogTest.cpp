// SPDX-License-Identifier: GPL-2.0-or-later
// File > "Sets..." inside the program, worked as a user works it: saving the add-ons
// awake now as a set, applying it after changes on the pages, a damaged set file,
// renaming and deleting sets.
#include "DialogSeamFixture.h"
#include "VisBytes.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "forms/AddonList.h"
#include "platform/Registry.h"
#include "scenery/TVis.h"
#include "sets/SetStore.h"
#include "sets/forms/SetsDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>
#include <functional>
#include <iterator>

using namespace platform::ui;
using testsupport::Choose;
using testsupport::Click;
using testsupport::Find;

namespace {

constexpr const char* LibFile = "FSFW/scenery/world.vis";

std::string Stn(const std::string& title)
{
    return std::string("\x10\x00\x02\x00", 4) + title + std::string(1, '\0');
}

std::string Area(int state, const std::string& areaText, const std::string& title)
{
    return scenerytest::Bytes({1, 0, state}) + areaText + '\0' + title + '\0';
}

std::filesystem::path SetFile(const std::string& name)
{
    return platform::RegistryKey::SettingsFile().parent_path() / "sets" / "FSFW" / (name + ".set");
}

std::string ReadHost(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SetsDialogTest : public testsupport::GuiTest {
protected:
    void Start()
    {
        prefix.WriteFile("FSFW/pilots/hnd.stn", Stn("Haneda"));
        prefix.WriteFile("FSFW/pilots/kix.stn", Stn("Kansai"));
        prefix.MakeFolder("FSFW/Garage");
        prefix.WriteFile(LibFile, scenerytest::VisBytes::Canonical(
                                      "World", "", "",
                                      Area(3, "Scenery\\Base", "World") + Area(1, "Scenery\\Tokyo", "Tokyo") +
                                          Area(1, "Scenery\\Osaka", "Osaka"),
                                      ""));
        WriteSettings();
        StartProgram(testsupport::NoArchiver);
    }

    // Opens File > Sets... and works the dialog with `driver`, then closes it.
    void WithSets(const std::function<void(SetsDialog&)>& driver)
    {
        seam.OnModal("SetsDialog", [&](TForm& form) {
            driver(static_cast<SetsDialog&>(form));
            Click(form, "CloseButton");
        });
        Choose(Program(), "Sets1");
    }

    // The next name dialog is answered with this name and OK.
    void TypeName(const std::string& name)
    {
        seam.OnModal("SetNameDialog", [name](TForm& form) {
            Find<QLineEdit>(form, "SetNameEdit").setText(QString::fromStdString(name));
            Click(form, "SetNameOk");
        });
    }

    static std::string Summary(const SetsDialog& dialog)
    {
        return Find<QLabel>(dialog, "SetSummary").text().toStdString();
    }

    static std::vector<std::string> Names(const SetsDialog& dialog)
    {
        std::vector<std::string> names;
        const QListWidget& list = Find<QListWidget>(dialog, "SetList");
        for (int i = 0; i < list.count(); ++i)
            names.push_back(list.item(i)->text().toStdString());
        return names;
    }

    // Clicks a row of the set list as the mouse does.
    static void ClickRow(SetsDialog& dialog, int row)
    {
        QListWidget& list = Find<QListWidget>(dialog, "SetList");
        const QPoint at = list.visualItemRect(list.item(row)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &event);
        }
    }

    forms::AddonList& List(const char* name) { return Find<forms::AddonList>(Program(), name); }

    void SelectRow(const char* list, const std::string& title)
    {
        forms::AddonList& rows = List(list);
        for (int i = 0; i < rows.Count(); ++i)
            rows.SetSelected(i, rows.Strings(i) == title);
    }

    void ShowPage(const char* page)
    {
        Find<QTabWidget>(Program(), "KestroPageControl").setCurrentWidget(&Find<QWidget>(Program(), page));
    }
};

// The set saved at the start wakes what the pages put to sleep since; the library is
// saved with its backup, the pages list the add-ons where they now are, and a second
// look finds nothing to change.
TEST_F(SetsDialogTest, SavedSetAppliedAfterChangesWakesTheAddOnsAgainAndRelistsThePages)
{
    Start();
    const std::string original = prefix.ReadFile(LibFile);
    WithSets([&](SetsDialog& dialog) {
        EXPECT_EQ(Summary(dialog), "No sets yet: \"Save Current As...\" makes one.");
        EXPECT_FALSE(Find<QPushButton>(dialog, "ApplyButton").isEnabled());
        TypeName("Japan");
        Click(dialog, "SaveCurrentButton");
        EXPECT_EQ(Names(dialog), std::vector<std::string>{"Japan"});
        EXPECT_EQ(Summary(dialog), "Applying it would: nothing to change.");
    });
    EXPECT_EQ(ReadHost(SetFile("Japan")).find("situation\thnd.stn\n") != std::string::npos, true);

    ShowPage("StnSheet");
    SelectRow("StnList1", "Haneda");
    Click(Program(), "StnBtn1");
    ShowPage("ScenerySheet");
    SelectRow("SceneryList1", "Osaka");
    Click(Program(), "SceneryBtn1");
    ASSERT_EQ(Find<QLabel>(Program(), "ScnCount1").text().toStdString(), "2");

    WithSets([&](SetsDialog& dialog) {
        EXPECT_EQ(Summary(dialog), "Applying it would: wake 2.");
        seam.Answer("Japan applied: wake 2.", "Sets", MB_OK | MB_ICONINFORMATION, IDOK);
        Click(dialog, "ApplyButton");
        EXPECT_EQ(Summary(dialog), "Applying it would: nothing to change.");
    });

    EXPECT_TRUE(prefix.Exists("FSFW/pilots/hnd.stn"));
    EXPECT_EQ(Find<QLabel>(Program(), "ScnCount1").text().toStdString(), "3");
    EXPECT_EQ(Find<QLabel>(Program(), "StnCount1").text().toStdString(), "2");
    EXPECT_EQ(List("StnList2").Count(), 0);
    // The apply saved the library: its areas are as the set wants them on disk, and
    // the file as it was before is the backup.
    EXPECT_EQ(prefix.ReadFile("FSFW/scenery/world.bk$"), original);
    scenery::TVis saved;
    ASSERT_EQ(saved.Load("C:\\FSFW\\scenery\\world.vis"), scenery::TVis::LoadResult::Ok);
    EXPECT_EQ(saved.Entries()[2]->GetState(), 1);
    // Nothing is left unsaved: the close asks nothing.
    EndProgram();
}

// A set file that cannot be read is reported, cannot be applied, and is never written
// over by a save under its name.
TEST_F(SetsDialogTest, DamagedSetIsReportedAndNeverWrittenOver)
{
    Start();
    const std::string damaged = "situation\thnd.stn\nplane\tcub.air\n";
    std::filesystem::create_directories(SetFile("broken").parent_path());
    std::ofstream(SetFile("broken"), std::ios::binary) << damaged;
    const std::string problem =
        SetFile("broken").string() + " is damaged, line 2: \"plane\" is not aircraft, situation or scenery. It is left as it is.";
    WithSets([&](SetsDialog& dialog) {
        EXPECT_EQ(Summary(dialog), problem);
        EXPECT_FALSE(Find<QPushButton>(dialog, "ApplyButton").isEnabled());
        TypeName("broken");
        seam.Answer(problem, "Sets", MB_OK | MB_ICONSTOP, IDOK);
        Click(dialog, "SaveCurrentButton");
    });
    EXPECT_EQ(ReadHost(SetFile("broken")), damaged);
}

// Rename never replaces another set; Delete asks first.
TEST_F(SetsDialogTest, RenameRefusesATakenNameAndDeleteAsksFirst)
{
    Start();
    const sets::SetStore store(sets::SetStore::FolderFor("FSFW"));
    ASSERT_TRUE(store.Save("a", {{}, {"hnd.stn"}, {}}).Ok());
    ASSERT_TRUE(store.Save("b", {{}, {"hnd.stn", "kix.stn"}, {}}).Ok());
    WithSets([&](SetsDialog& dialog) {
        EXPECT_EQ(Summary(dialog), "Applying it would: put 3 to sleep.");
        ClickRow(dialog, 1);
        EXPECT_EQ(Summary(dialog), "Applying it would: put 2 to sleep.");
        ClickRow(dialog, 0);
        EXPECT_EQ(Summary(dialog), "Applying it would: put 3 to sleep.");
        TypeName("b");
        seam.Answer("There is a set \"b\" already.", "Sets", MB_OK | MB_ICONEXCLAMATION, IDOK);
        Click(dialog, "RenameButton");
        TypeName("c");
        Click(dialog, "RenameButton");
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"b", "c"}));
        EXPECT_EQ(Find<QListWidget>(dialog, "SetList").currentItem()->text().toStdString(), "c");

        seam.Answer("Delete the set c?", "Sets", MB_YESNO | MB_ICONQUESTION, IDNO);
        Click(dialog, "DeleteButton");
        seam.Answer("Delete the set c?", "Sets", MB_YESNO | MB_ICONQUESTION, IDYES);
        Click(dialog, "DeleteButton");
        EXPECT_EQ(Names(dialog), std::vector<std::string>{"b"});
    });
    EXPECT_EQ(store.Names(), std::vector<std::string>{"b"});
    EXPECT_EQ(store.Load("b").set.situations, (std::vector<std::string>{"hnd.stn", "kix.stn"}));
}

} // namespace
