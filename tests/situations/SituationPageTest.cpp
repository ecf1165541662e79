// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"
#include "UndeletableFile.h"
#include "Widgets.h"
#include "forms/LoadingStatusWindow.h"
#include "platform/Errors.h"
#include "history/UndoHistory.h"
#include "session/Session.h"
#include "situations/SituationCatalogue.h"
#include "situations/TSituation.h"
#include "situations/forms/SituationPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace platform::ui;
using situations::TSituation;

namespace {

// Records the text of a label each time it is painted.
class PaintedTexts : public QObject {
public:
    // Hooks the label's events from construction and unhooks them in the destructor, so the label
    // stops calling into this object once it goes out of scope while the label lives on.
    explicit PaintedTexts(QLabel* label) : label_(label) { label_->installEventFilter(this); }
    ~PaintedTexts() override { label_->removeEventFilter(this); }
    // A set, so a name painted several times counts once and the tests can compare against the
    // distinct names without knowing how often Qt repaints.
    std::set<std::string> texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.insert(label_->text().toStdString());
        // Returning false only watches: the paint still reaches the label.
        return false;
    }

private:
    QLabel* label_;
};

// A situation file as the simulator saves it: four bytes, then the title and its zero.
std::string Stn(const std::string& title)
{
    // The title starts at offset 4 and the content is padded with 0x7f to 200 bytes; e.g.
    // Stn("Bravo") is 4 + 5 + 1 bytes plus 190 of padding, and a title over 195 bytes would be cut
    // by the resize.
    std::string content("\x10\x00\x02\x00", 4);
    content += title;
    content.push_back('\0');
    content.resize(200, '\x7f');
    return content;
}

// Each test gets its own session, undo history and catalogue, handed to a page that lives in a
// host widget; the folders the page reads lie in the temporary prefix of GuiTest.
class SituationPageTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        // GuiTest::SetUp creates the program's forms before this page is built beside them.
        GuiTest::SetUp();
        // Calls the fixture's own UseSimulator, which sets the local session the page reads, not
        // the main form's session that GuiTest::UseSimulator sets.
        UseSimulator("C:\\FSFW", "C:\\FSFW\\Garage");
        // Both folders exist by default, so a missing folder is only tested where a test points
        // elsewhere.
        prefix.MakeFolder("FSFW/pilots");
        prefix.MakeFolder("FSFW/Garage");
        // The status window must exist first because the page takes it by reference; both are
        // children of host and are deleted with it.
        status = new forms::LoadingStatusWindow(&host);
        page = new SituationPage(catalogue, session, *status, history, &host);
    }

    void UseSimulator(const std::string& sim, const std::string& garage)
    {
        // The chosen simulator gets sim and garage, the other keeps its default folders; the tests
        // expect the first list to read <sim>\pilots and the second the garage.
        session.StorePreferences({{sim, garage}, session::Session::DefaultFolders(session::Simulator::Fs5), true});
        session.Select(session::Simulator::Fs95);
    }

    forms::AddonList& List1() const { return testsupport::Find<forms::AddonList>(*page, "StnList1"); }
    forms::AddonList& List2() const { return testsupport::Find<forms::AddonList>(*page, "StnList2"); }
    QLabel& Count1Label() const { return testsupport::Find<QLabel>(*page, "StnCount1"); }
    QLabel& Count2Label() const { return testsupport::Find<QLabel>(*page, "StnCount2"); }
    void Click(const char* button) const { testsupport::Click(*page, button); }

    void Pilot(const std::string& name, const std::string& title) { prefix.WriteFile("FSFW/pilots/" + name, Stn(title)); }
    void Garage(const std::string& name, const std::string& title) { prefix.WriteFile("FSFW/Garage/" + name, Stn(title)); }

    // Reads the lists afresh, as showing the page after a switch of simulator does.
    void Fill()
    {
        // MarkStale is needed because Refresh reads the folders only while the page is stale, as
        // the end of the first test shows.
        page->MarkStale();
        page->Refresh();
    }

    // Keeps list order, so comparing with a vector also checks the sort.
    static std::vector<std::string> Titles(const forms::AddonList& list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list.Count(); ++i)
            titles.push_back(list.Strings(i));
        return titles;
    }

    // A set ignores order and, unlike titles, tells rows with equal titles apart.
    static std::set<std::string> FileNames(const forms::AddonList& list)
    {
        std::set<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.insert(list.ObjectAs<TSituation>(i)->FileName);
        return names;
    }

    static int RowOf(const forms::AddonList& list, const std::string& fileName)
    {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.ObjectAs<TSituation>(i)->FileName == fileName)
                return i;
        }
        // Reports a missing row as a test failure and returns -1 instead of a row.
        ADD_FAILURE() << fileName << " is not listed";
        return -1;
    }

    static void Select(forms::AddonList& list, const std::string& fileName) { list.SetSelected(RowOf(list, fileName), true); }

    // Moves the focus rectangle to a row without touching the selection.
    static void Focus(forms::AddonList& list, int row)
    {
        // NoUpdate moves the current index only, so the focused row and the selection can differ,
        // which the information test relies on.
        list.selectionModel()->setCurrentIndex(list.model()->index(row, 0), QItemSelectionModel::NoUpdate);
    }

    std::string Counts() const
    {
        // Both counts as "first/second", e.g. "4/1" for four available and one asleep.
        return Count1Label().text().toStdString() + "/" + Count2Label().text().toStdString();
    }

    session::Session session;
    history::UndoHistory history;
    situations::SituationCatalogue catalogue;
    // Declared after session, history and catalogue, so it is destroyed before them and takes the
    // page that refers to them down first.
    QWidget host;
    forms::LoadingStatusWindow* status = nullptr; // owned by host
    SituationPage* page = nullptr;                // owned by host
};

TEST_F(SituationPageTest, FillListsBothFoldersSortedWithoutHiddenFiles)
{
    Pilot("b.stn", "Bravo");
    Pilot("a.stn", "alpha");
    Pilot("empty.stn", "");
    // Three bytes, shorter than the header: still listed, with an empty title.
    prefix.WriteFile("FSFW/pilots/short.stn", "\x10\x00\x02");
    Pilot(".dot.stn", "Hidden by its name");
    Pilot("marked.stn", "Hidden by Wine's attribute");
    const std::string marked = prefix.HostPath("FSFW/pilots/marked.stn").string();
    // Gives the file a DOS attribute the fill is expected to skip; ASSERT stops the test on a file
    // system without user attributes instead of failing on the list. The length 3 leaves out the
    // terminating zero.
    ASSERT_EQ(::setxattr(marked.c_str(), "user.DOSATTRIB", "0x2", 3, 0), 0) << std::strerror(errno);
    // Only .stn names are listed, so this file is not read.
    Pilot("notes.txt", "Not a situation");
    Garage("s.stn", "\x93\xfa\x96\x7b"); // Shift-JIS
    // Watches the status window's file-name label from before the fill.
    PaintedTexts painted(&testsupport::Find<QLabel>(*status, "Label2"));

    Fill();

    // Empty titles sort first, and "alpha" before "Bravo" shows the order ignores case: by byte
    // value 'B' would come before 'a'.
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"", "", "alpha", "Bravo"}));
    EXPECT_EQ(FileNames(List1()), (std::set<std::string>{"a.stn", "b.stn", "empty.stn", "short.stn"}));
    // The title is kept as its raw bytes.
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"\x93\xfa\x96\x7b"});
    EXPECT_EQ(Counts(), "4/1");
    EXPECT_FALSE(page->IsStale());
    // The status window is hidden again once the fill ends.
    EXPECT_FALSE(status->isVisible());
    // The label keeps the last file read, the garage's, so the garage is read after the pilots
    // folder.
    EXPECT_EQ(testsupport::Find<QLabel>(*status, "Label2").text().toStdString(), "s.stn");
    // The status window shows each name while the fill is still reading.
    const std::set<std::string> names{"a.stn", "b.stn", "empty.stn", "short.stn", "s.stn"};
    // Every file name was painted at least once during the fill.
    EXPECT_EQ(painted.texts, names);
    // And so it does when the window is shown again for the next fill.
    painted.texts.clear();
    Fill();
    EXPECT_EQ(painted.texts, names);

    // Not stale: the page is not read again.
    Pilot("new.stn", "New");
    // Without MarkStale, Refresh leaves the lists alone: new.stn is not picked up.
    page->Refresh();
    EXPECT_EQ(List1().Count(), 4);
}

TEST_F(SituationPageTest, MissingFoldersGiveEmptyLists)
{
    // Folders that do not exist below the prefix are not an error: both lists end empty and the
    // page is no longer stale.
    UseSimulator("C:\\Nowhere", "C:\\Nowhere\\Garage");
    Fill();
    EXPECT_EQ(Counts(), "0/0");
    EXPECT_FALSE(page->IsStale());
}

// A ".stn" name that open() refuses even for root: a socket.
void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating zero, so strcpy below stays inside it; a
    // failed ASSERT returns from this helper only.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind creates the socket file, which stays on disk after close.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

TEST_F(SituationPageTest, AFileThatCannotBeOpenedStopsTheFill)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    MakeSocket(prefix.HostPath("FSFW/Garage/bad.stn"));
    // Counts no fill here can produce, so "2/0" later proves the labels were rewritten although
    // the fill threw.
    Count1Label().setText("7");
    Count2Label().setText("9");

    try {
        // The error from the garage escapes Refresh to the caller.
        Fill();
        ADD_FAILURE() << "the fill went through";
    } catch (const platform::FileOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.stn"), std::string::npos) << error.what();
    }

    // The pilots list read before the failure stays filled; nothing of the garage is kept.
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(List2().Count(), 0);
    // Still stale, so the next Refresh reads again without MarkStale.
    EXPECT_TRUE(page->IsStale());
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(Counts(), "2/0");

    // The next showing reads everything again.
    std::filesystem::remove(prefix.HostPath("FSFW/Garage/bad.stn"));
    Garage("c.stn", "Charlie");
    // No MarkStale here: the failed fill left the page stale, so this reads both folders again.
    page->Refresh();
    EXPECT_EQ(Counts(), "2/1");
    EXPECT_FALSE(page->IsStale());
}

// The available list is on screen before the garage is read. A garage file that ends
// the fill leaves the event loop no turn in between, so what the list painted with its
// rows, the fill painted.
TEST_F(SituationPageTest, TheAvailableListShowsBeforeTheGarageIsRead)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    MakeSocket(prefix.HostPath("FSFW/Garage/bad.stn"));
    // Sized and shown so the list really paints; processEvents flushes the paints of showing
    // before recording starts.
    host.resize(640, 480);
    page->resize(host.size());
    host.show();
    QCoreApplication::processEvents();

    // The rows the list holds each time its rows are painted.
    struct RowsPainted : QObject {
        forms::AddonList& list;
        std::vector<int> rows;
        // A Qt item view paints its rows on the viewport, so the filter goes there.
        explicit RowsPainted(forms::AddonList& l) : list(l) { list.viewport()->installEventFilter(this); }
        ~RowsPainted() override { list.viewport()->removeEventFilter(this); }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                rows.push_back(list.Count());
            return false;
        }
    } painted(List1());

    EXPECT_THROW(Fill(), platform::FileOpenError);
    // One paint with both rows: the throw gives the event loop no turn, so that paint was made by
    // the fill itself before the garage was read.
    EXPECT_EQ(painted.rows, std::vector<int>{2});
    host.hide();
}

TEST_F(SituationPageTest, MovingTakesExactlyTheSelectedEntries)
{
    Pilot("one.stn", "Same");
    Pilot("two.stn", "Same");
    Pilot("three.stn", "Other");
    prefix.WriteFile("FSFW/pilots/ro.stn", Stn("Read-only"));
    // The read-only file is expected to move like the others.
    std::filesystem::permissions(prefix.HostPath("FSFW/pilots/ro.stn"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Fill();
    // A value no count has, so the next press with nothing selected proves the counts are still
    // rewritten.
    Count1Label().setText("x");

    Click("StnBtn1"); // nothing selected: only the counts are written
    EXPECT_EQ(Counts(), "4/0");

    // Kept to check that the same object, not a new one, ends up in the second list.
    auto* two = List1().ObjectAs<TSituation>(RowOf(List1(), "two.stn"));
    Select(List1(), "two.stn");
    Select(List1(), "three.stn");
    Select(List1(), "ro.stn");
    Click("StnBtn1");

    EXPECT_EQ(FileNames(List1()), std::set<std::string>{"one.stn"});
    // Sorted by title, so "Same" is row 2, which the next line uses.
    EXPECT_EQ(Titles(List2()), (std::vector<std::string>{"Other", "Read-only", "Same"}));
    EXPECT_EQ(List2().ObjectAs<TSituation>(2), two);
    EXPECT_EQ(Counts(), "1/3");
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/one.stn"));
    for (const char* name : {"two.stn", "three.stn", "ro.stn"}) {
        EXPECT_FALSE(prefix.Exists(std::string("FSFW/pilots/") + name)) << name;
        EXPECT_TRUE(prefix.Exists(std::string("FSFW/Garage/") + name)) << name;
    }

    // Cleared so only two.stn is moved back.
    List2().clearSelection();
    Select(List2(), "two.stn");
    Click("StnBtn2");

    EXPECT_EQ(FileNames(List1()), (std::set<std::string>{"one.stn", "two.stn"}));
    EXPECT_EQ(FileNames(List2()), (std::set<std::string>{"three.stn", "ro.stn"}));
    EXPECT_EQ(Counts(), "2/2");
    // The move back leaves the file's bytes as written.
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/two.stn"), Stn("Same"));
}

TEST_F(SituationPageTest, AMoveOntoASameNamedFileIsRefused)
{
    Pilot("dup.stn", "Mine");
    Pilot("ok.stn", "Fine");
    Garage("dup.stn", "Theirs");
    Fill();
    Select(List1(), "dup.stn");
    Select(List1(), "ok.stn");
    // The queued answer names only dup.stn, so ok.stn must move without a box; a box not queued
    // fails the test.
    seam.Answer("dup.stn is already in the target folder.", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);

    Click("StnBtn1");

    // The refused file keeps its row while the other one moves.
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Mine"});
    EXPECT_EQ(Titles(List2()), (std::vector<std::string>{"Fine", "Theirs"}));
    // Neither same-named file was overwritten.
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/dup.stn"), Stn("Mine"));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/dup.stn"), Stn("Theirs"));
    EXPECT_EQ(Counts(), "1/2");
}

// The garage folder set to the pilots folder: the file stays where it is.
TEST_F(SituationPageTest, AGarageThatIsThePilotsFolderKeepsTheFile)
{
    // Differs only in case from the pilots folder; no answer is queued, so the move must also show
    // no box.
    UseSimulator("C:\\FSFW", "c:\\fsfw\\PILOTS");
    Pilot("a.stn", "Alpha");
    Fill();
    List1().clearSelection();
    Select(List1(), "a.stn");

    Click("StnBtn1");

    // The file is still there with its content, neither moved onto itself nor removed.
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("Alpha"));
}

TEST_F(SituationPageTest, AFailedMoveKeepsTheRowAndStopsTheWalk)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Fill();
    // Removing the garage after the fill makes the first move fail.
    std::filesystem::remove_all(prefix.HostPath("FSFW/Garage"));
    Select(List1(), "a.stn");
    Select(List1(), "b.stn");
    // Only Alpha's failure is answered: after it the walk stops, so Bravo is not tried.
    seam.Answer("Can't move Alpha", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);

    Click("StnBtn1");

    // Both rows stay, including the one whose move failed.
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(List2().Count(), 0);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_EQ(Counts(), "2/0");
}

TEST_F(SituationPageTest, DeleteAsksAndRemovesOnlyWhatLeftTheDisk)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Pilot("c.stn", "Charlie");
    // Read-only, yet expected to be deleted.
    std::filesystem::permissions(prefix.HostPath("FSFW/pilots/b.stn"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Garage("s.stn", "Sleeping");
    Fill();
    // A delete must leave the second count alone, as the end of the test checks.
    Count2Label().setText("untouched");
    Select(List1(), "a.stn");
    Select(List1(), "b.stn");
    Select(List1(), "c.stn");

    // Answering No leaves rows and files as they were.
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDNO);
    Click("StnBtn3");
    EXPECT_EQ(List1().Count(), 3);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));

    // Makes c.stn impossible to delete while stuck lives.
    testsupport::UndeletableFile stuck(prefix.HostPath("FSFW/pilots/c.stn"));
    // Skipped where the file system cannot do that, rather than failing.
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable here";
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    // Only Charlie fails; a.stn and b.stn go, and Charlie keeps the only row.
    seam.Answer("Can't delete Charlie", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
    Click("StnBtn3");

    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Charlie"});
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.stn"));
    // The first count is rewritten, the second is not.
    EXPECT_EQ(Count1Label().text().toStdString(), "1");
    EXPECT_EQ(Count2Label().text().toStdString(), "untouched");
    // The garage file, not selected, is untouched.
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/s.stn"));
}

TEST_F(SituationPageTest, InfomationShowsTheFocusedItem)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Pilot("e.stn", "");
    Garage("s.stn", "Sleeping");
    Fill();

    // No answer is queued, so any box would fail the test.
    Click("Button3"); // nothing selected: no box

    // Alpha and Bravo selected, then the focus moves to Bravo, which is deselected.
    Select(List1(), "a.stn");
    // Focus goes to b.stn while a.stn stays selected; b.stn is then explicitly unselected, so the
    // box must follow the focus, not the selection.
    Focus(List1(), RowOf(List1(), "b.stn"));
    List1().SetSelected(RowOf(List1(), "b.stn"), false);
    seam.Answer("File Name : b.stn", "Bravo", MB_OK, IDOK);
    Click("Button3");

    Focus(List1(), RowOf(List1(), "e.stn"));
    // An empty title gives an empty caption.
    seam.Answer("File Name : e.stn", "", MB_OK, IDOK);
    Click("Button3");

    // With nothing selected in the first list, the box comes from the second list's focused row.
    List1().clearSelection();
    Select(List2(), "s.stn");
    Focus(List2(), 0);
    seam.Answer("File Name : s.stn", "Sleeping", MB_OK, IDOK);
    Click("Button3");
}

// A delete goes to the trash and is one step of the history. Where no trash can take
// a file the user is asked before it is deleted for good: No keeps file and row.
TEST_F(SituationPageTest, DeleteGoesToTheTrashOrAsksBeforeDeletingForGood)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Fill();
    Select(List1(), "a.stn");
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    Click("StnBtn3");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/a.stn"));
    // The delete is one undo step, named by kind and count.
    EXPECT_EQ(history.UndoText(), "Undo Delete of 1 Situation");
    // Undo restores the file from the trash with its old bytes.
    ASSERT_TRUE(history.Undo().done);
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("Alpha"));

    // A plain file where the home trash's data folder should be, so the trash below XDG_DATA_HOME
    // cannot be made; the prefix puts XDG_DATA_HOME back afterwards.
    const auto blocker = prefix.Root() / "not-a-folder";
    std::ofstream(blocker) << "in the way of the trash";
    ASSERT_EQ(setenv("XDG_DATA_HOME", blocker.c_str(), 1), 0);
    // Reads again so the restored a.stn is listed beside b.stn.
    Fill();
    Select(List1(), "b.stn");
    const std::string question = "The Trash cannot take C:\\FSFW\\pilots\\b.stn. Delete it for good?";
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    // No to the second question keeps file and row.
    seam.Answer(question, ApplicationTitle, MB_YESNO | MB_ICONEXCLAMATION, IDNO);
    Click("StnBtn3");
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/b.stn"));
    EXPECT_EQ(List1().Count(), 2);

    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    // Yes deletes the file for good.
    seam.Answer(question, ApplicationTitle, MB_YESNO | MB_ICONEXCLAMATION, IDYES);
    Click("StnBtn3");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.stn"));
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Alpha"});
    // No undo step is added for a file that was not trashed.
    EXPECT_EQ(history.UndoText(), "Undo") << "nothing of it is in a trash to come back from";
}

} // namespace

namespace {

// Answers Cancel once the first situation is done.
struct CancelAfterFirst : fileops::BatchProgress {
    std::size_t begun = 0;
    void Begin(std::size_t, std::size_t, const std::string&) override { ++begun; }
    // Answers false until Begin has been called once and true from then on.
    bool Cancelled() override { return begun > 0; }
};

// A Cancel after the first of three: that one is moved and listed asleep, the other two
// stay where they were, still selected, the user is told, and the undo step holds the one.
TEST_F(SituationPageTest, CancelAfterTheFirstOfThreeMovesOneAndSaysSo)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Pilot("c.stn", "Charlie");
    Fill();
    std::vector<std::string> captions;
    // Replaces the page's progress window; the lambda records each caption and hands out a fresh
    // canceller.
    page->SetProgressMaker([&](QWidget*, const QString& caption) {
        captions.push_back(caption.toStdString());
        return std::make_unique<CancelAfterFirst>();
    });
    for (const char* name : {"a.stn", "b.stn", "c.stn"})
        Select(List1(), name);
    seam.Answer("Cancelled: 1 of 3 were put to sleep; the others were left as they were.", "Orvik Manager",
                MB_OK | MB_ICONINFORMATION, IDOK);
    Click("StnBtn1");
    // One press makes exactly one progress object.
    EXPECT_EQ(captions, std::vector<std::string>{"Sleeping Situations"});
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Bravo", "Charlie"}));
    // The two not moved stay selected.
    EXPECT_EQ(List1().SelCount(), 2);
    EXPECT_EQ(Counts(), "2/1");
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/a.stn"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/b.stn"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.stn"));
    // The press is one step of what was done: its undo brings back just that one.
    EXPECT_EQ(history.UndoText(), "Undo Sleep of 1 Situation");
    // Undo moves a.stn back to the pilots folder.
    ASSERT_TRUE(history.Undo().done);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
}

} // namespace
