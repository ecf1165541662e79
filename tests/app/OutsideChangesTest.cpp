// SPDX-License-Identifier: GPL-2.0-or-later
// The pages follow what other programs do to their folders and to the scenery library,
// through the file system's change notification (a real one: the tests wait for it).
#include "MainWindowPages.h"

#include "SampleLibrary.h"
#include "fileops/forms/ProgressWindow.h"
#include "scenery/TVis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <functional>
#include <memory>

using namespace platform::ui;
using namespace apptest;
using testsupport::Click;

namespace {

// Processes events until `done` holds or five seconds passed.
template <class Condition>
bool WaitFor(Condition done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Lets notifications that might come arrive, for tests of what must not happen.
void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

using OutsideChangesTest = MainWindowPages;

TEST_F(OutsideChangesTest, FileCopiedIntoThePilotsFolderAppearsAndTheSelectionStays)
{
    prefix.WriteFile("FSFW/pilots/a.stn", Stn("Alpha"));
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Bravo"));
    prefix.WriteFile("FSFW/Garage/s.stn", Stn("Sleeper"));
    Start();
    ShowPage("StnSheet");
    ASSERT_EQ(List("StnList1").Count(), 2);
    Select("StnList1", "Bravo");

    // Another program copies a situation in and removes one.
    std::filesystem::copy_file(prefix.HostPath("FSFW/pilots/a.stn"), prefix.HostPath("FSFW/pilots/c.stn"));
    std::filesystem::remove(prefix.HostPath("FSFW/Garage/s.stn"));
    ASSERT_TRUE(WaitFor([&] { return List("StnList1").Count() == 3 && List("StnList2").Count() == 0; }))
        << "the page did not follow the folders";
    EXPECT_EQ(Rows(List("StnList1")), (std::vector<std::string>{"Alpha", "Alpha", "Bravo"}));
    EXPECT_EQ(SelectedRows("StnList1"), std::vector<std::string>{"Bravo"});

    // Not on show: the page is marked stale and reads the folder when it is shown.
    ShowPage("TabSheet2");
    prefix.WriteFile("FSFW/pilots/d.stn", Stn("Delta"));
    ASSERT_TRUE(WaitFor([&] { return Page("StnSheet").IsStale(); }));
    EXPECT_EQ(List("StnList1").Count(), 3);
    ShowPage("StnSheet");
    EXPECT_EQ(List("StnList1").Count(), 4);
}

// The page's own commands change the folders too; they are no reason to read them again.
// (A title changed inside a file shows whether the page read its folder again.)
TEST_F(OutsideChangesTest, OwnCommandsDoNotMakeThePageReadItsFoldersAgain)
{
    prefix.WriteFile("FSFW/pilots/a.stn", Stn("Alpha"));
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Bravo"));
    prefix.MakeFolder("FSFW/Garage");
    Start();
    ShowPage("StnSheet");
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Bravo, saved again"));
    Select("StnList1", "Alpha");
    Click(Program(), "StnBtn1");
    Settle();
    EXPECT_FALSE(Page("StnSheet").IsStale());
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"Bravo"});
    EXPECT_EQ(Rows(List("StnList2")), std::vector<std::string>{"Alpha"});
}

// A batch's progress window that, at the first add-on, runs `change`: another program
// changes the folder, and its notification arrives through events let run, as the real
// window lets them run between add-ons.
class OutsideChangeDuringBatch final : public fileops::BatchProgress {
public:
    OutsideChangeDuringBatch(QWidget* owner, std::function<void()> change)
        : window_(owner, QStringLiteral("Sleeping Situations")), change_(std::move(change))
    {
    }
    void Begin(std::size_t index, std::size_t count, const std::string& name) override
    {
        window_.Begin(index, count, name);
        if (index == 0)
            change_();
    }
    bool Cancelled() override { return window_.Cancelled(); }

private:
    fileops::forms::ProgressWindow window_;
    std::function<void()> change_;
};

// A folder change seen while a batch runs must not reload the page under it (the reload
// would destroy the entries the batch walks); the page follows once the batch ended.
TEST_F(OutsideChangesTest, ChangeDuringABatchReloadsThePageOnlyAfterIt)
{
    prefix.WriteFile("FSFW/pilots/a.stn", Stn("Alpha"));
    prefix.WriteFile("FSFW/pilots/b.stn", Stn("Bravo"));
    prefix.MakeFolder("FSFW/Garage");
    Start();
    ShowPage("StnSheet");
    bool reloadedDuringBatch = false;
    Page("StnSheet").SetProgressMaker([&](QWidget* owner, const QString&) {
        return std::make_unique<OutsideChangeDuringBatch>(owner, [&] {
            prefix.WriteFile("FSFW/pilots/c.stn", Stn("Charlie"));
            Settle();
            reloadedDuringBatch = List("StnList1").Count() == 3 || Page("StnSheet").IsStale();
        });
    });
    Select("StnList1", "Alpha");
    Select("StnList1", "Bravo");
    Click(Program(), "StnBtn1");
    EXPECT_FALSE(reloadedDuringBatch);
    EXPECT_EQ(Rows(List("StnList2")), (std::vector<std::string>{"Alpha", "Bravo"}));
    ASSERT_TRUE(WaitFor([&] { return List("StnList1").Count() == 1; })) << "the page did not follow the folder";
    EXPECT_EQ(Rows(List("StnList1")), std::vector<std::string>{"Charlie"});
    EXPECT_EQ(Rows(List("StnList2")), (std::vector<std::string>{"Alpha", "Bravo"}));
}

// The library changed on disk with nothing unsaved: the lists show the new file. With
// unsaved changes the user is told once, the changes stay, and the save asks.
TEST_F(OutsideChangesTest, LibraryChangedOnDiskReloadsUnlessChangesAreUnsaved)
{
    const std::string sample = testsupport::SampleLibrary();
    prefix.WriteFile("FSFW/scenery/world.vis", sample);
    Start();
    ASSERT_EQ(List("SceneryList1").Count(), 5);

    // A copy of the library that lost its last area, written by "another program".
    scenery::TVis edited;
    ASSERT_EQ(edited.ReadImage(sample), scenery::TVis::LoadResult::Ok);
    edited.Remove(edited.Entries().back().get());
    const std::string theirs = edited.WriteImage().Bytes;
    prefix.WriteFile("FSFW/scenery/world.vis", theirs);
    ASSERT_TRUE(WaitFor([&] { return List("SceneryList1").Count() + List("SceneryList2").Count() == 6; }))
        << "the page did not follow the library";

    const int sleeping = List("SceneryList2").Count();
    Select("SceneryList1", "Chicago");
    Click(Program(), "SceneryBtn1");
    const std::string told = "C:\\FSFW\\scenery\\world.vis was changed by another program. Your unsaved changes "
                             "are kept; saving will ask before writing over it.";
    seam.Answer(told, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    prefix.WriteFile("FSFW/scenery/world.vis", sample);
    ASSERT_TRUE(WaitFor([&] { return seam.Messages().size() == 1; })) << "the user was not told";
    prefix.WriteFile("FSFW/scenery/world.vis", theirs);
    Settle();
    EXPECT_EQ(seam.Messages().size(), 1u) << "told once";
    EXPECT_EQ(List("SceneryList2").Count(), sleeping + 1) << "the unsaved sleep stays";
}

// Not on show, the Scenery page is left alone until it is shown again, and reads the
// library then.
TEST_F(OutsideChangesTest, LibraryChangedWhileThePageIsHiddenIsReadWhenItIsShown)
{
    const std::string sample = testsupport::SampleLibrary();
    prefix.WriteFile("FSFW/scenery/world.vis", sample);
    prefix.MakeFolder("FSFW/pilots");
    Start();
    ShowPage("StnSheet");
    scenery::TVis edited;
    ASSERT_EQ(edited.ReadImage(sample), scenery::TVis::LoadResult::Ok);
    edited.Remove(edited.Entries().back().get());
    prefix.WriteFile("FSFW/scenery/world.vis", edited.WriteImage().Bytes);
    Settle();
    EXPECT_EQ(List("SceneryList1").Count() + List("SceneryList2").Count(), 7);
    ShowPage("ScenerySheet");
    EXPECT_EQ(List("SceneryList1").Count() + List("SceneryList2").Count(), 6);
}

} // namespace
