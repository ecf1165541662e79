// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page driven as the user drives it, on the offscreen platform, with
// every message box answered through the dialog seam.
#include "AircraftTestBed.h"
#include "DialogSeamFixture.h"
#include "ImmutableFile.h"
#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "platform/Errors.h"
#include "platform/Library.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <sys/stat.h>

using namespace platform::ui;
using aircraft::TAircraft;
using aircrafttest::FakeArchiver;
using aircrafttest::RecordAir;

namespace {

constexpr const char* Caption = "Orvik Manager";

class AircraftPageTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        WriteSettings();
        prefix.MakeFolder("FSFW/pilots");
        prefix.MakeFolder("FSFW/texture");
        prefix.MakeFolder("FSFW/Garage");
    }

    // Starts the program, which shows the Scenery page.
    void Start()
    {
        platform::LibraryHandle library = platform::LoadLibrary("unlha32.dll");
        archiverBuilt = library != nullptr;
        platform::FreeLibrary(library);
        if (!archiverBuilt)
            seam.Answer("There is no Unlha32.dll!", "Warning", MB_OK, IDOK);
        StartProgram();
    }
    // Starts the program and shows the Aircraft page, which fills its lists; with
    // `withFake`, its commands run the fake archiver.
    void ShowAircraftPage(bool withFake = false)
    {
        Start();
        if (withFake)
            KestroForm->Aircraft = std::make_unique<aircraft::AircraftCatalogue>(fake);
        KestroForm->KestroPageControl->setCurrentWidget(KestroForm->AircraftSheet);
    }

    void WriteAvailable(const std::string& name, const std::string& title)
    {
        prefix.WriteFile("FSFW/pilots/" + name + ".air", RecordAir(title, 'A'));
        prefix.WriteFile("FSFW/pilots/" + name + ".mdl", "model of " + name);
        prefix.WriteFile("FSFW/texture/" + name + ".raf", "texture of " + name);
    }
    void WriteSleeping(const std::string& name, const std::string& title)
    {
        prefix.WriteFile("FSFW/Garage/" + name + ".air", RecordAir(title, 'S'));
        prefix.WriteFile("FSFW/Garage/" + name + ".lzh", "archive of " + name);
    }

    // Starts on the Aircraft page with the fake archiver. Its pack writes the archive
    // it is asked for; its unpack writes nothing.
    void ShowAircraftPageWithFakeArchiver()
    {
        fake.run = [this](const std::string& commandLine) {
            if (commandLine.front() == 'a') {
                const auto start = commandLine.find("\"C:\\") + 4;
                std::string archive = commandLine.substr(start, commandLine.find('"', start) - start) + ".lzh";
                std::replace(archive.begin(), archive.end(), '\\', '/');
                prefix.WriteFile(archive, "archive");
            }
            return 0;
        };
        ShowAircraftPage(true);
    }

    static std::vector<std::string> Titles(const TListBox* list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list->Count(); ++i)
            titles.push_back(list->Strings(i));
        return titles;
    }
    static std::vector<int> SelectedRows(const TListBox* list)
    {
        std::vector<int> rows;
        for (int i = 0; i < list->Count(); ++i) {
            if (list->Selected(i))
                rows.push_back(i);
        }
        return rows;
    }
    static void Select(TListBox* list, std::initializer_list<int> rows)
    {
        for (int row : rows)
            list->SetSelected(row, true);
    }
    static std::string Count(const QLabel* label) { return label->text().toStdString(); }

    bool archiverBuilt = false;
    FakeArchiver fake;
};

TEST_F(AircraftPageTest, FillListsBothFoldersSortedWithCountsAndTheStatusWindow)
{
    WriteAvailable("zlin", "Zlin 142");
    WriteAvailable("cessna", "cessna 182");
    WriteAvailable("b737", "Boeing 737");
    WriteAvailable("sjis", "\x83\x5a\x83\x58\x83\x69");
    WriteSleeping("cub", "Piper Cub");
    // A sleeping aircraft is any ".air" in the garage, archive or not.
    prefix.WriteFile("FSFW/Garage/lone.air", RecordAir("Lone"));
    ShowAircraftPage();

    TKestroForm& f = *KestroForm;
    EXPECT_EQ(Titles(f.AircraftList1),
              (std::vector<std::string>{"Boeing 737", "cessna 182", "Zlin 142", "\x83\x5a\x83\x58\x83\x69"}));
    EXPECT_EQ(f.AircraftList1->model()->index(3, 0).data().toString(), QString::fromUtf8("セスナ"));
    EXPECT_EQ(Titles(f.AircraftList2), (std::vector<std::string>{"Lone", "Piper Cub"}));
    EXPECT_EQ(Count(f.AirCount1), "4");
    EXPECT_EQ(Count(f.AirCount2), "2");
    EXPECT_FALSE(f.AircraftStale);
    EXPECT_FALSE(AirStat->isVisible());
    // The last file read was one of the garage's.
    const std::string last = AirStat->Label2->text().toStdString();
    EXPECT_TRUE(last == "cub.air" || last == "lone.air") << last;
    const TAircraft* cub = f.AircraftList2->ObjectAs<TAircraft>(1);
    EXPECT_TRUE(cub->Sleeping);
    EXPECT_EQ(cub->Folder, "C:\\FSFW\\Garage");
    EXPECT_EQ(cub->Folders.pilots, "C:\\FSFW\\pilots");

    // Showing the page again reads nothing, whatever changed on disk.
    WriteAvailable("new", "New one");
    f.KestroPageControl->setCurrentWidget(f.ScenerySheet);
    f.KestroPageControl->setCurrentWidget(f.AircraftSheet);
    EXPECT_EQ(f.AircraftList1->Count(), 4);
}

TEST_F(AircraftPageTest, FillThatMeetsAnUnreadableFileStopsClosesTheWindowAndStaysStale)
{
    WriteAvailable("b737", "Boeing 737");
    WriteAvailable("cub", "Piper Cub");
    ASSERT_EQ(mkfifo(prefix.HostPath("FSFW/Garage/pipe.air").c_str(), 0644), 0);
    Start();
    TKestroForm& f = *KestroForm;
    // Called as the page change calls it; the error goes on to the standard error box.
    EXPECT_THROW(f.LoadAircraftLists(), platform::FileOpenError);
    EXPECT_EQ(Titles(f.AircraftList1), (std::vector<std::string>{"Boeing 737", "Piper Cub"}));
    EXPECT_EQ(Count(f.AirCount1), "2");
    EXPECT_EQ(Count(f.AirCount2), "0");
    EXPECT_FALSE(AirStat->isVisible());
    EXPECT_TRUE(f.AircraftStale);
}

TEST_F(AircraftPageTest, ThreeSelectedOfWhichTheSecondFailsToPack)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteAvailable("c", "Charlie");
    WriteAvailable("d", "Delta");
    WriteSleeping("b", "Bravo asleep"); // the garage already holds b.air and b.lzh
    ShowAircraftPageWithFakeArchiver();
    TKestroForm& f = *KestroForm;
    Select(f.AircraftList1, {0, 1, 2});

    seam.Answer("Can't Pack Bravo: C:\\FSFW\\Garage\\b.lzh is an archive that holds none of this aircraft's files. "
                "Move or rename it first.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftBtn1->click();

    EXPECT_EQ(Titles(f.AircraftList1), (std::vector<std::string>{"Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(SelectedRows(f.AircraftList1), (std::vector<int>{0, 1}));
    EXPECT_EQ(Titles(f.AircraftList2), (std::vector<std::string>{"Alpha", "Bravo asleep"}));
    EXPECT_TRUE(SelectedRows(f.AircraftList2).empty());
    EXPECT_EQ(Count(f.AirCount1), "3");
    EXPECT_EQ(Count(f.AirCount2), "2");
    EXPECT_EQ(fake.calls.size(), 2u); // Alpha's pack and Bravo's listing: Charlie was never tried
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.mdl"));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/b.lzh"), "archive of b");
}

TEST_F(AircraftPageTest, MoveMessagesForEachResult)
{
    WriteAvailable("a", "Alpha");
    prefix.WriteFile("FSFW/pilots/bare.air", RecordAir("Bare"));
    WriteSleeping("s", "Sierra");
    ShowAircraftPageWithFakeArchiver();
    TKestroForm& f = *KestroForm;

    seam.Answer("Can't Pack Bare: it has no model (bare.mdl) and no textures (bare.?af), and an archive cannot be "
                "empty.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftList1->SetSelected(1, true);
    f.AircraftBtn1->click();

    fake.run = [](const std::string&) { return 2; };
    seam.Answer("Packing was canceled", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftList1->SetSelected(1, false);
    f.AircraftList1->SetSelected(0, true);
    f.AircraftBtn1->click();

    seam.Answer("Unpacking was canceled", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftList2->SetSelected(0, true);
    f.AircraftBtn2->click();

    // An entry whose aircraft is no longer where its list says.
    f.AircraftList2->ObjectAs<TAircraft>(0)->Sleeping = false;
    seam.Answer("Unknown Error", Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftBtn2->click();

    prefix.WriteFile("FSFW/pilots/s.MDL", "another aircraft's model");
    f.AircraftList2->ObjectAs<TAircraft>(0)->Sleeping = true;
    seam.Answer("Can't Unpack Sierra: C:\\FSFW\\pilots\\s.MDL is already there and is not in the archive. "
                "Move or rename it first.",
                Caption, MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftBtn2->click();
    EXPECT_EQ(f.AircraftList1->Count(), 2);
    EXPECT_EQ(f.AircraftList2->Count(), 1);
}

TEST_F(AircraftPageTest, NothingSelectedOnlyRewritesTheCounts)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPageWithFakeArchiver();
    TKestroForm& f = *KestroForm;
    f.AirCount1->setText("x");
    f.AirCount2->setText("y");
    f.AircraftBtn1->click();
    EXPECT_EQ(Count(f.AirCount1), "1");
    EXPECT_EQ(Count(f.AirCount2), "0");
    f.AirCount1->setText("x");
    f.AircraftBtn2->click();
    EXPECT_EQ(Count(f.AirCount1), "1");
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(AircraftPageTest, TwoAircraftWithOneTitleEachMoveByTheirOwnEntry)
{
    WriteAvailable("first", "Twin Otter");
    WriteAvailable("second", "Twin Otter");
    ShowAircraftPageWithFakeArchiver();
    TKestroForm& f = *KestroForm;
    ASSERT_EQ(Titles(f.AircraftList1), (std::vector<std::string>{"Twin Otter", "Twin Otter"}));
    TAircraft* chosen = f.AircraftList1->ObjectAs<TAircraft>(1);
    const std::string moved = chosen->Name;
    const std::string stayed = f.AircraftList1->ObjectAs<TAircraft>(0)->Name;

    f.AircraftList1->SetSelected(1, true);
    f.AircraftBtn1->click();
    ASSERT_EQ(f.AircraftList2->Count(), 1);
    EXPECT_EQ(f.AircraftList2->ObjectAs<TAircraft>(0), chosen);
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/" + moved + ".air"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/" + stayed + ".air"));
    EXPECT_NE(f.AircraftList1->ObjectAs<TAircraft>(0), chosen);
}

TEST_F(AircraftPageTest, DeleteWorksOnTheAvailableListWhenBothHaveSelections)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    TKestroForm& f = *KestroForm;
    Select(f.AircraftList1, {1});
    Select(f.AircraftList2, {0});
    f.AirCount2->setText("untouched");

    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    f.AircraftBtn3->click();
    EXPECT_EQ(Titles(f.AircraftList1), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Count(f.AirCount1), "1");
    EXPECT_EQ(Count(f.AirCount2), "untouched");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.air"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.mdl"));
    EXPECT_FALSE(prefix.Exists("FSFW/texture/b.raf"));
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/s.lzh"));

    // Only the sleeping list selected now: its aircraft goes, archive and all.
    f.AircraftList1->clearSelection();
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    f.AircraftBtn3->click();
    EXPECT_EQ(f.AircraftList2->Count(), 0);
    EXPECT_EQ(Count(f.AirCount2), "0");
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/s.lzh"));
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/s.air"));
}

TEST_F(AircraftPageTest, NoToTheDeleteQuestionDeletesNothing)
{
    WriteAvailable("a", "Alpha");
    ShowAircraftPage();
    TKestroForm& f = *KestroForm;
    Select(f.AircraftList1, {0});
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDNO);
    f.AircraftBtn3->click();
    EXPECT_EQ(f.AircraftList1->Count(), 1);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.mdl"));

    // Nothing selected: no question at all.
    f.AircraftList1->clearSelection();
    f.AircraftBtn3->click();
}

TEST_F(AircraftPageTest, UndeletableModelCountsForFs5AircraftOnly)
{
    WriteAvailable("rec", "Record layout");
    WriteAvailable("old", "Old layout");
    prefix.WriteFile("FSFW/pilots/old.air", aircrafttest::Fs5Air("Old layout"));
    aircrafttest::ImmutableFile recModel(prefix.HostPath("FSFW/pilots/rec.mdl"));
    aircrafttest::ImmutableFile oldModel(prefix.HostPath("FSFW/pilots/old.mdl"));
    if (!recModel.Active() || !oldModel.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable";
    ShowAircraftPage();
    TKestroForm& f = *KestroForm;
    Select(f.AircraftList1, {0, 1});
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("Can't delete Old layout", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
    f.AircraftBtn3->click();
    EXPECT_EQ(Titles(f.AircraftList1), std::vector<std::string>{"Old layout"});
    EXPECT_EQ(Count(f.AirCount1), "1");
}

TEST_F(AircraftPageTest, InformationShowsTheFocusedEntryOfTheListWithASelection)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    TKestroForm& f = *KestroForm;
    f.Button2->click(); // nothing selected: nothing shown

    f.AircraftList1->SetItemIndex(1);
    f.AircraftList1->clearSelection();
    Select(f.AircraftList1, {0});
    f.AircraftList2->SetItemIndex(0);
    seam.Answer("File Name : b.air", "Bravo", MB_OK, IDOK);
    f.Button2->click();

    f.AircraftList1->clearSelection();
    Select(f.AircraftList2, {0});
    seam.Answer("File Name : s.air", "Sierra", MB_OK, IDOK);
    f.Button2->click();
}

TEST_F(AircraftPageTest, SleepAndWakeThroughTheArchiverLeaveAValidArchiveAndComeBackWhole)
{
    prefix.WriteFile("FSFW/pilots/c182.air", RecordAir("Cessna 182", 'C'));
    prefix.WriteFile("FSFW/pilots/c182.mdl", std::string(20000, 'm') + "model");
    prefix.WriteFile("FSFW/texture/c182.raf", std::string(65536, 'r'));
    prefix.WriteFile("FSFW/texture/C182.SAF", "second texture");
    ShowAircraftPage();
    if (!archiverBuilt)
        GTEST_SKIP() << "libunlha32.so is not built yet";
    const std::string model = prefix.ReadFile("FSFW/pilots/c182.mdl");
    TKestroForm& f = *KestroForm;

    Select(f.AircraftList1, {0});
    f.AircraftBtn1->click();
    ASSERT_EQ(Titles(f.AircraftList2), std::vector<std::string>{"Cessna 182"});
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/c182.mdl"));
    const std::string archive = prefix.HostPath("FSFW/Garage/c182.lzh").string();
    EXPECT_EQ(std::system(("lhasa t '" + archive + "' >/dev/null 2>&1").c_str()), 0);

    Select(f.AircraftList2, {0});
    f.AircraftBtn2->click();
    ASSERT_EQ(Titles(f.AircraftList1), std::vector<std::string>{"Cessna 182"});
    EXPECT_EQ(Count(f.AirCount1), "1");
    EXPECT_EQ(Count(f.AirCount2), "0");
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/c182.mdl"), model);
    EXPECT_EQ(prefix.ReadFile("FSFW/texture/C182.SAF"), "second texture");
    EXPECT_FALSE(prefix.Exists("FSFW/Garage/c182.lzh"));
}

} // namespace
