// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"
#include "UndeletableFile.h"
#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "platform/Errors.h"
#include "situations/TSituation.h"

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
#include <set>
#include <string>
#include <vector>

using namespace platform::ui;
using situations::TSituation;

namespace {

// Records the text of a label each time it is painted.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label_->installEventFilter(this); }
    ~PaintedTexts() override { label_->removeEventFilter(this); }
    std::set<std::string> texts;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            texts.insert(label_->text().toStdString());
        return false;
    }

private:
    QLabel* label_;
};

// A situation file as the simulator saves it: four bytes, then the title and its zero.
std::string Stn(const std::string& title)
{
    std::string content("\x10\x00\x02\x00", 4);
    content += title;
    content.push_back('\0');
    content.resize(200, '\x7f');
    return content;
}

class SituationPageTest : public testsupport::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        form = KestroForm;
        UseSimulator("C:\\FSFW", "C:\\FSFW\\Garage");
        prefix.MakeFolder("FSFW/pilots");
        prefix.MakeFolder("FSFW/Garage");
    }

    void Pilot(const std::string& name, const std::string& title) { prefix.WriteFile("FSFW/pilots/" + name, Stn(title)); }
    void Garage(const std::string& name, const std::string& title) { prefix.WriteFile("FSFW/Garage/" + name, Stn(title)); }

    void Fill()
    {
        form->SituationStale = true;
        form->LoadSituationLists();
    }

    static std::vector<std::string> Titles(const TListBox* list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list->Count(); ++i)
            titles.push_back(list->Strings(i));
        return titles;
    }

    static std::set<std::string> FileNames(const TListBox* list)
    {
        std::set<std::string> names;
        for (int i = 0; i < list->Count(); ++i)
            names.insert(list->ObjectAs<TSituation>(i)->FileName);
        return names;
    }

    static int RowOf(const TListBox* list, const std::string& fileName)
    {
        for (int i = 0; i < list->Count(); ++i) {
            if (list->ObjectAs<TSituation>(i)->FileName == fileName)
                return i;
        }
        ADD_FAILURE() << fileName << " is not listed";
        return -1;
    }

    static void Select(TListBox* list, const std::string& fileName) { list->SetSelected(RowOf(list, fileName), true); }

    std::string Counts() const
    {
        return form->StnCount1->text().toStdString() + "/" + form->StnCount2->text().toStdString();
    }

    TKestroForm* form = nullptr;
};

TEST_F(SituationPageTest, FillListsBothFoldersSortedWithoutHiddenFiles)
{
    Pilot("b.stn", "Bravo");
    Pilot("a.stn", "alpha");
    Pilot("empty.stn", "");
    prefix.WriteFile("FSFW/pilots/short.stn", "\x10\x00\x02");
    Pilot(".dot.stn", "Hidden by its name");
    Pilot("marked.stn", "Hidden by Wine's attribute");
    const std::string marked = prefix.HostPath("FSFW/pilots/marked.stn").string();
    ASSERT_EQ(::setxattr(marked.c_str(), "user.DOSATTRIB", "0x2", 3, 0), 0) << std::strerror(errno);
    Pilot("notes.txt", "Not a situation");
    Garage("s.stn", "\x93\xfa\x96\x7b"); // Shift-JIS
    PaintedTexts painted(AirStat->Label2);

    Fill();

    EXPECT_EQ(Titles(form->StnList1), (std::vector<std::string>{"", "", "alpha", "Bravo"}));
    EXPECT_EQ(FileNames(form->StnList1), (std::set<std::string>{"a.stn", "b.stn", "empty.stn", "short.stn"}));
    EXPECT_EQ(Titles(form->StnList2), std::vector<std::string>{"\x93\xfa\x96\x7b"});
    EXPECT_EQ(Counts(), "4/1");
    EXPECT_FALSE(form->SituationStale);
    EXPECT_FALSE(AirStat->isVisible());
    EXPECT_EQ(AirStat->Label2->text().toStdString(), "s.stn");
    // The status window shows each name while the fill is still reading.
    const std::set<std::string> names{"a.stn", "b.stn", "empty.stn", "short.stn", "s.stn"};
    EXPECT_EQ(painted.texts, names);
    // And so it does when the window is shown again for the next fill.
    painted.texts.clear();
    Fill();
    EXPECT_EQ(painted.texts, names);

    // Not stale: the page is not read again.
    Pilot("new.stn", "New");
    form->LoadSituationLists();
    EXPECT_EQ(form->StnList1->Count(), 4);
}

TEST_F(SituationPageTest, MissingFoldersGiveEmptyLists)
{
    UseSimulator("C:\\Nowhere", "C:\\Nowhere\\Garage");
    Fill();
    EXPECT_EQ(Counts(), "0/0");
    EXPECT_FALSE(form->SituationStale);
}

// A ".stn" name that open() refuses even for root: a socket.
void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

TEST_F(SituationPageTest, AFileThatCannotBeOpenedStopsTheFill)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    MakeSocket(prefix.HostPath("FSFW/Garage/bad.stn"));
    form->StnCount1->setText("7");
    form->StnCount2->setText("9");

    try {
        Fill();
        ADD_FAILURE() << "the fill went through";
    } catch (const platform::FileOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.stn"), std::string::npos) << error.what();
    }

    EXPECT_EQ(Titles(form->StnList1), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(form->StnList2->Count(), 0);
    EXPECT_TRUE(form->SituationStale);
    EXPECT_FALSE(AirStat->isVisible());
    EXPECT_EQ(Counts(), "2/0");

    // The next showing reads everything again.
    std::filesystem::remove(prefix.HostPath("FSFW/Garage/bad.stn"));
    Garage("c.stn", "Charlie");
    form->LoadSituationLists();
    EXPECT_EQ(Counts(), "2/1");
    EXPECT_FALSE(form->SituationStale);
}

TEST_F(SituationPageTest, MovingTakesExactlyTheSelectedEntries)
{
    Pilot("one.stn", "Same");
    Pilot("two.stn", "Same");
    Pilot("three.stn", "Other");
    prefix.WriteFile("FSFW/pilots/ro.stn", Stn("Read-only"));
    std::filesystem::permissions(prefix.HostPath("FSFW/pilots/ro.stn"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Fill();
    form->StnCount1->setText("x");

    form->StnBtn1Click(); // nothing selected: only the counts are written
    EXPECT_EQ(Counts(), "4/0");

    auto* two = form->StnList1->ObjectAs<TSituation>(RowOf(form->StnList1, "two.stn"));
    Select(form->StnList1, "two.stn");
    Select(form->StnList1, "three.stn");
    Select(form->StnList1, "ro.stn");
    form->StnBtn1Click();

    EXPECT_EQ(FileNames(form->StnList1), std::set<std::string>{"one.stn"});
    EXPECT_EQ(Titles(form->StnList2), (std::vector<std::string>{"Other", "Read-only", "Same"}));
    EXPECT_EQ(form->StnList2->ObjectAs<TSituation>(2), two);
    EXPECT_EQ(Counts(), "1/3");
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/one.stn"));
    for (const char* name : {"two.stn", "three.stn", "ro.stn"}) {
        EXPECT_FALSE(prefix.Exists(std::string("FSFW/pilots/") + name)) << name;
        EXPECT_TRUE(prefix.Exists(std::string("FSFW/Garage/") + name)) << name;
    }

    form->StnList2->clearSelection();
    Select(form->StnList2, "two.stn");
    form->StnBtn2Click();

    EXPECT_EQ(FileNames(form->StnList1), (std::set<std::string>{"one.stn", "two.stn"}));
    EXPECT_EQ(FileNames(form->StnList2), (std::set<std::string>{"three.stn", "ro.stn"}));
    EXPECT_EQ(Counts(), "2/2");
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/two.stn"), Stn("Same"));
}

TEST_F(SituationPageTest, AMoveOntoASameNamedFileIsRefused)
{
    Pilot("dup.stn", "Mine");
    Pilot("ok.stn", "Fine");
    Garage("dup.stn", "Theirs");
    Fill();
    Select(form->StnList1, "dup.stn");
    Select(form->StnList1, "ok.stn");
    seam.Answer("dup.stn is already in the target folder.", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);

    form->StnBtn1Click();

    EXPECT_EQ(Titles(form->StnList1), std::vector<std::string>{"Mine"});
    EXPECT_EQ(Titles(form->StnList2), (std::vector<std::string>{"Fine", "Theirs"}));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/dup.stn"), Stn("Mine"));
    EXPECT_EQ(prefix.ReadFile("FSFW/Garage/dup.stn"), Stn("Theirs"));
    EXPECT_EQ(Counts(), "1/2");
}

// The garage folder set to the pilots folder: the file stays where it is.
TEST_F(SituationPageTest, AGarageThatIsThePilotsFolderKeepsTheFile)
{
    UseSimulator("C:\\FSFW", "c:\\fsfw\\PILOTS");
    Pilot("a.stn", "Alpha");
    Fill();
    form->StnList1->clearSelection();
    Select(form->StnList1, "a.stn");

    form->StnBtn1Click();

    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/a.stn"), Stn("Alpha"));
}

TEST_F(SituationPageTest, AFailedMoveKeepsTheRowAndStopsTheWalk)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Fill();
    std::filesystem::remove_all(prefix.HostPath("FSFW/Garage"));
    Select(form->StnList1, "a.stn");
    Select(form->StnList1, "b.stn");
    seam.Answer("Can't move Alpha", "Orvik Manager", MB_OK | MB_ICONEXCLAMATION, IDOK);

    form->StnBtn1Click();

    EXPECT_EQ(Titles(form->StnList1), (std::vector<std::string>{"Alpha", "Bravo"}));
    EXPECT_EQ(form->StnList2->Count(), 0);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_EQ(Counts(), "2/0");
}

TEST_F(SituationPageTest, DeleteAsksAndRemovesOnlyWhatLeftTheDisk)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Pilot("c.stn", "Charlie");
    std::filesystem::permissions(prefix.HostPath("FSFW/pilots/b.stn"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Garage("s.stn", "Sleeping");
    Fill();
    form->StnCount2->setText("untouched");
    Select(form->StnList1, "a.stn");
    Select(form->StnList1, "b.stn");
    Select(form->StnList1, "c.stn");

    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDNO);
    form->StnBtn3Click();
    EXPECT_EQ(form->StnList1->Count(), 3);
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.stn"));

    testsupport::UndeletableFile stuck(prefix.HostPath("FSFW/pilots/c.stn"));
    if (!stuck.Active())
        GTEST_SKIP() << "the file system cannot make a file undeletable here";
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    seam.Answer("Can't delete Charlie", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
    form->StnBtn3Click();

    EXPECT_EQ(Titles(form->StnList1), std::vector<std::string>{"Charlie"});
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/a.stn"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.stn"));
    EXPECT_EQ(form->StnCount1->text().toStdString(), "1");
    EXPECT_EQ(form->StnCount2->text().toStdString(), "untouched");
    EXPECT_TRUE(prefix.Exists("FSFW/Garage/s.stn"));
}

TEST_F(SituationPageTest, InfomationShowsTheFocusedItem)
{
    Pilot("a.stn", "Alpha");
    Pilot("b.stn", "Bravo");
    Pilot("e.stn", "");
    Garage("s.stn", "Sleeping");
    Fill();

    form->Button3Click(); // nothing selected: no box

    // Alpha and Bravo selected, then the focus moves to Bravo, which is deselected.
    Select(form->StnList1, "a.stn");
    form->StnList1->setCurrentRow(RowOf(form->StnList1, "b.stn"), QItemSelectionModel::NoUpdate);
    form->StnList1->SetSelected(RowOf(form->StnList1, "b.stn"), false);
    seam.Answer("File Name : b.stn", "Bravo", MB_OK, IDOK);
    form->Button3Click();

    form->StnList1->setCurrentRow(RowOf(form->StnList1, "e.stn"), QItemSelectionModel::NoUpdate);
    seam.Answer("File Name : e.stn", "", MB_OK, IDOK);
    form->Button3Click();

    form->StnList1->clearSelection();
    Select(form->StnList2, "s.stn");
    form->StnList2->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    seam.Answer("File Name : s.stn", "Sleeping", MB_OK, IDOK);
    form->Button3Click();
}

} // namespace
