// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"

#include "app/Forms.h"
#include "app/TAboutDialog.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "archiver/UnlhaLibrary.h"
#include "platform/Registry.h"
#include "scenery/TVis.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTabWidget>

using namespace platform::ui;

namespace {

class MainWindowTest : public testsupport::GuiTest {
protected:
    // Starts on a library that loads but has no "Unlha", so no test depends on the
    // archiver being built and none ever calls into it.
    void Start()
    {
        WriteSettings();
        KestroForm->ArchiverLibraryName = "orvikprobe.dll";
        StartProgram();
    }
};

TEST_F(MainWindowTest, NineWindowsWithTheirCaptions)
{
    const std::pair<QWidget*, const char*> windows[] = {
        {KestroForm, "Orvik Manager Ver 1.5"},
        {reinterpret_cast<QWidget*>(AboutDialog), "About this program"},
        {reinterpret_cast<QWidget*>(OptionDialog), "Preference"},
        {reinterpret_cast<QWidget*>(BrowseDialog), "Browse"},
        {reinterpret_cast<QWidget*>(NewNameForm), "Set..."},
        {reinterpret_cast<QWidget*>(AirStat), "State"},
        {reinterpret_cast<QWidget*>(ChangePanelDialog), "Change Panel "},
        {reinterpret_cast<QWidget*>(VisInfoDialog), "VIS Infomation"},
        {reinterpret_cast<QWidget*>(PanelEditDialog), "Edit Panel"},
    };
    for (const auto& [window, caption] : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), caption);
    }
    EXPECT_EQ(KestroForm->width(), 633) << "page control 625 wide plus 8";
    EXPECT_TRUE(KestroForm->FSFW1->isChecked());
    EXPECT_FALSE(KestroForm->FS511->isChecked());
    EXPECT_TRUE(KestroForm->SceneryStale);
    EXPECT_TRUE(KestroForm->AircraftStale);
    EXPECT_TRUE(KestroForm->SituationStale);
    const char* tabs[] = {"Scenery", "Aircraft", "Situation", "Others"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(KestroForm->KestroPageControl->tabText(i).toStdString(), tabs[i]);
    EXPECT_EQ(KestroForm->OpenO1->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(KestroForm->Save1->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(KestroForm->HelpH1->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, ArchiverThatCannotBeLoadedDisablesTheAircraftPage)
{
    // A missing library, and a file of the library's name that is no library.
    for (const char* name : {"orviknosuchlib.dll", "orviknotalib.dll"}) {
        DestroyForms();
        CreateForms();
        WriteSettings();
        KestroForm->ArchiverLibraryName = name;
        seam.Answer("There is no Unlha32.dll!", "Warning", MB_OK, IDOK);
        StartProgram();
        EXPECT_FALSE(KestroForm->AircraftSheet->isEnabled()) << name;
        EXPECT_FALSE(KestroForm->Archiver.Loaded());
        EXPECT_EQ(KestroForm->Archiver.Run("l x"), archiver::ArchiverUnavailable);
    }
}

TEST_F(MainWindowTest, LibraryWithoutEntryPointIsNeverCalled)
{
    Start();
    EXPECT_TRUE(KestroForm->AircraftSheet->isEnabled());
    EXPECT_TRUE(KestroForm->Archiver.Loaded());
    EXPECT_FALSE(KestroForm->Archiver.Callable());
    EXPECT_EQ(KestroForm->Archiver.Run("a -m \"C:\\x\""), archiver::ArchiverUnavailable);
}

TEST_F(MainWindowTest, SwitchingSimulatorOnTheOthersPageOnlyMarksPagesStale)
{
    Start();
    KestroForm->KestroPageControl->setCurrentWidget(KestroForm->TabSheet2);
    KestroForm->SceneryStale = KestroForm->AircraftStale = KestroForm->SituationStale = false;
    KestroForm->FS511Click();
    EXPECT_TRUE(KestroForm->FS511->isChecked());
    EXPECT_FALSE(KestroForm->FSFW1->isChecked());
    EXPECT_EQ(KestroForm->Session.SimFolder(), "C:\\Fltsim5");
    EXPECT_EQ(KestroForm->Session.GarageFolder(), "C:\\Fltsim5\\garage");
    EXPECT_TRUE(KestroForm->SceneryStale);
    EXPECT_TRUE(KestroForm->AircraftStale);
    EXPECT_TRUE(KestroForm->SituationStale);

    // As after Preferences OK: used at the next switch.
    KestroForm->Session.StorePreferences({{"C:\\Changed", "C:\\FSFW\\Garage"}, {"C:\\Fltsim5", "C:\\Fltsim5\\garage"}, true});
    KestroForm->FSFW1Click();
    EXPECT_TRUE(KestroForm->FSFW1->isChecked());
    EXPECT_FALSE(KestroForm->FS511->isChecked());
    EXPECT_EQ(KestroForm->Session.SimFolder(), "C:\\Changed");
    EXPECT_EQ(KestroForm->VisFileName, "C:\\FSFW\\scenery\\world.vis") << "a switch keeps the library file";
}

TEST_F(MainWindowTest, EnteringAListClearsItsPartner)
{
    Start();
    static int a, b, c;
    TKestroForm& f = *KestroForm;
    f.AircraftList1->AddObject("ONE", &a);
    f.AircraftList2->AddObject("TWO", &b);
    f.AircraftList2->AddObject("THREE", &c);
    f.AircraftList1->SetSelected(0, true);
    f.AircraftList2->SetSelected(0, true);
    f.AircraftList2->SetSelected(1, true);
    f.AircraftList1Enter();
    EXPECT_EQ(f.AircraftList2->SelCount(), 0);
    EXPECT_TRUE(f.AircraftList1->Selected(0));
    f.AircraftList1->Clear();
    f.AircraftList2->Clear();
}

TEST_F(MainWindowTest, ListsFollowTheHeightAndTheWidthStays)
{
    Start();
    KestroForm->resize(KestroForm->width(), 600);
    KestroForm->FormResize();
    const int h = KestroForm->KestroPageControl->currentWidget()->height() - 32 - 5;
    for (TListBox* list : {KestroForm->SceneryList1, KestroForm->SceneryList2, KestroForm->AircraftList1,
                           KestroForm->AircraftList2, KestroForm->StnList1, KestroForm->StnList2})
        EXPECT_EQ(list->height(), h);

    QRect proposed(100, 100, 900, 500);
    KestroForm->WMSizing(proposed);
    EXPECT_EQ(proposed.width(), KestroForm->width());
    EXPECT_EQ(proposed.left(), 100);
}

TEST_F(MainWindowTest, CloseWritesTheWindowPlaceAndAsksToSaveAChangedLibrary)
{
    Start();
    KestroForm->move(11, 22);
    KestroForm->Vis->Modified = true;
    seam.Answer("Save changes to world.vis ?", "Orvik Manager", MB_YESNO | MB_ICONEXCLAMATION, IDNO);
    EXPECT_TRUE(KestroForm->close());
    const platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    EXPECT_EQ(key.ReadInteger("WindowTop"), 22);
    EXPECT_EQ(key.ReadInteger("WindowLeft"), 11);
    EXPECT_FALSE(KestroForm->Archiver.Loaded()) << "unloaded once the window closed";
}

TEST_F(MainWindowTest, HelpAboutAndTheStatusWindow)
{
    Start();
    KestroForm->HelpH1->trigger();
    EXPECT_EQ(seam.HelpRequests(), std::vector<std::string>{"C:\\Pendrel\\Kestro\\Talven.hlp"});

    seam.OnModal("AboutDialog", [](TForm& f) { static_cast<TAboutDialog&>(f).OkButtonClick(); });
    KestroForm->About1->trigger();

    AirStat->Show();
    AirStat->SetStatusText("\x83\x5a\x83\x58\x83\x69.stn");
    EXPECT_EQ(AirStat->Label2->text().toStdString(), "\xe3\x82\xbb\xe3\x82\xb9\xe3\x83\x8a.stn");
    AirStat->Close();
    EXPECT_FALSE(AirStat->isVisible());
}

// The status line draws plain names its own quicker way; what it shows must be just
// what a label shows, kerning, ligatures and clipping included.
TEST_F(MainWindowTest, StatusLinePaintsAsAnyLabel)
{
    Start();
    QLabel* line = AirStat->Label2;
    QLabel plain(AirStat);
    plain.setFont(line->font());
    plain.setAlignment(line->alignment());
    plain.setGeometry(line->geometry());
    auto image = [](QLabel* label) {
        QImage picture(label->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::magenta);
        label->render(&picture);
        return picture;
    };
    for (const char* text : {"FLT00001.STN", "AVATAR To Wa.air", "Cessna 182.air", "flight.stn", "x",
                             "LTyVAW fi ffl.stn", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.stn", "a<b>.stn",
                             "\x83\x5a\x83\x58\x83\x69.stn", ""}) {
        SCOPED_TRACE(text);
        AirStat->SetStatusText(text);
        plain.setText(line->text());
        EXPECT_EQ(image(line), image(&plain));
    }
}

} // namespace
