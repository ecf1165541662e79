// SPDX-License-Identifier: GPL-2.0-or-later
// Installing add-ons from the window: the preview of an archive with each row's status,
// the rows the user leaves out, the install with its step in the Edit menu, a drop
// from a file manager, and a Cancel that writes nothing.
#include "MainWindowPages.h"

#include "ZipMaker.h"
#include "installer/forms/InstallPreviewDialog.h"
#include "platform/IoFaults.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>

#include <filesystem>

using namespace platform::ui;
using namespace apptest;
using installertest::ZipMember;
using testsupport::Choose;
using testsupport::Find;

namespace {

// One top-level row of the preview tree in the form the tests compare: the title and status
// columns, the tick mark, and each child row flattened to one line; the defaulted equality lets
// whole vectors of rows be compared.
struct ShownRow {
    std::string text;
    std::string status;
    std::string ticked; // "x" ticked, "-" unticked, "" no box
    std::vector<std::string> lines;

    bool operator==(const ShownRow&) const = default;
};

class InstallWindowTest : public MainWindowPages {
protected:
    // Each of the archive's three situations meets a different installed file. The installed
    // alpha.stn has another title ("Alpha of old" against "Alpha"). The installed bravo.stn has
    // exactly the archive's bytes. The installed charlie.stn has the same title but extra bytes
    // after it. The expected rows in the first test show the preview's status for each of these
    // cases.
    InstallWindowTest()
    {
        prefix.MakeFolder("FSFW/Garage");
        prefix.WriteFile("FSFW/pilots/alpha.stn", Stn("Alpha of old"));
        prefix.WriteFile("FSFW/pilots/bravo.stn", Stn("Bravo"));
        prefix.WriteFile("FSFW/pilots/charlie.stn", Stn("Charlie") + "and more");
        archive = prefix.Root() / "downloads" / "pack.zip";
        // Three members under one folder make up the aircraft, and three situations sit at the
        // top. The archive also holds a document with CRLF line ends and a scenery member, so the
        // preview has six top-level rows.
        installertest::WriteBytes(archive.string(),
                                  installertest::MakeZip({
                                      Member("c172/C172.AIR", AirFile("Cessna 172")),
                                      Member("c172/C172.MDL", "model"),
                                      Member("c172/C172.RAF", "texture"),
                                      Member("ALPHA.STN", Stn("Alpha")),
                                      Member("BRAVO.STN", Stn("Bravo")),
                                      Member("CHARLIE.STN", Stn("Charlie")),
                                      Member("README.TXT", "Fly low,\r\nland soft."),
                                      Member("scenery/AREA.BGL", "bgl"),
                                  }));
    }

    // Every member gets the same fixed values after its name and data; only the name and the bytes
    // vary between members.
    static ZipMember Member(const std::string& name, const std::string& data) { return {name, data, 0, 0, 0, -1}; }

    // Column 0 gives the title and column 1 the status. The tick is read only when the item
    // carries check-state data, so a row with no box reads "" rather than "-".
    static std::vector<ShownRow> Shown(const InstallPreviewDialog& preview)
    {
        std::vector<ShownRow> rows;
        const QTreeWidget& tree = preview.Rows();
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree.topLevelItem(i);
            ShownRow row{item->text(0).toStdString(), item->text(1).toStdString(), "", {}};
            if (item->data(0, Qt::CheckStateRole).isValid())
                row.ticked = item->checkState(0) == Qt::Checked ? "x" : "-";
            for (int c = 0; c < item->childCount(); ++c) {
                const QTreeWidgetItem* child = item->child(c);
                // A child with a status becomes "text | status", for example "README.TXT →
                // C:\FSFW\pilots\README.TXT | New". A note child, whose second column is empty,
                // stays bare, as with "A document: copied only when ticked.".
                row.lines.push_back((child->text(0) + (child->text(1).isEmpty() ? "" : " | " + child->text(1)))
                                        .toStdString());
            }
            rows.push_back(row);
        }
        return rows;
    }

    // The plan's row of the shown title.
    static std::size_t RowOf(const InstallPreviewDialog& preview, const std::string& text)
    {
        // The match on the title is exact. The returned index is the one stored under UserRole +
        // 1, not the tree position. A missing title records a non-fatal failure and returns 0, so
        // the test goes on against the first plan row.
        const QTreeWidget& tree = preview.Rows();
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            if (tree.topLevelItem(i)->text(0).toStdString() == text)
                return tree.topLevelItem(i)->data(0, Qt::UserRole + 1).toULongLong();
        }
        ADD_FAILURE() << "no row " << text;
        return 0;
    }

    // The Undo1 action's text names the last undoable step, for example "Undo Install of 2
    // Add-ons".
    std::string UndoText() { return Find<QAction>(Program(), "Undo1").text().toStdString(); }

    std::filesystem::path archive;
};

TEST_F(InstallWindowTest, PreviewShowsEachRowWithItsStatusAndCancelWritesNothing)
{
    Start();
    std::vector<ShownRow> shown;
    std::string document;
    // The handler is registered before OfferInstall because the preview runs modally inside that
    // call; the seam runs it when the form of that name opens.
    seam.OnModal("InstallPreviewDialog", [&](TForm& form) {
        auto& preview = static_cast<InstallPreviewDialog&>(form);
        shown = Shown(preview);
        preview.ShowDocument(RowOf(preview, "Document: README.TXT"));
        document = preview.DocumentText().toStdString();
        preview.CancelButtonClick();
    });
    Program().OfferInstall({archive});
    // gtest streams the message only when the assertion fails, so front() is reached only when
    // Failures() is not empty.
    ASSERT_TRUE(seam.Failures().empty()) << seam.Failures().front();

    // These are the default ticks. The new aircraft is ticked; the rows that would overwrite
    // something are unticked; the document is unticked. The identical situation and the scenery
    // have no box at all.
    const std::vector<ShownRow> expected{
        {"Aircraft: Cessna 172", "New", "x",
         {"c172/C172.AIR → C:\\FSFW\\pilots\\C172.AIR | New", "c172/C172.MDL → C:\\FSFW\\pilots\\C172.MDL | New",
          "c172/C172.RAF → C:\\FSFW\\texture\\C172.RAF | New"}},
        {"Situation: Alpha", "Another add-on's: refused unless ticked", "-",
         {"ALPHA.STN → C:\\FSFW\\pilots\\ALPHA.STN | Another add-on's: refused unless ticked",
          "ALPHA.STN belongs to another add-on, Alpha of old; tick the row to install over it."}},
        {"Situation: Bravo", "Same bytes: skipped", "", {"BRAVO.STN → C:\\FSFW\\pilots\\BRAVO.STN | Same bytes: skipped"}},
        {"Situation: Charlie", "Differs: tick to replace", "-",
         {"CHARLIE.STN → C:\\FSFW\\pilots\\CHARLIE.STN | Differs: tick to replace",
          "CHARLIE.STN differs from the installed file; tick the row to replace it (the old file goes to the trash)."}},
        {"Document: README.TXT", "New", "-",
         {"README.TXT → C:\\FSFW\\pilots\\README.TXT | New", "A document: copied only when ticked."}},
        {"Scenery: scenery", "Not installed", "",
         {"scenery/AREA.BGL | Not installed",
          "Scenery is not installed: adding an area needs a library entry whose area text this program does not "
          "write."}},
    };
    // The sizes are checked apart and the loop stops at the shorter list, so a missing or extra
    // row still leaves the shared rows' differences reported, each tagged with its title.
    EXPECT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < std::min(shown.size(), expected.size()); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].text);
        EXPECT_EQ(shown[i].status, expected[i].status) << shown[i].text;
        EXPECT_EQ(shown[i].ticked, expected[i].ticked) << shown[i].text;
        EXPECT_EQ(shown[i].lines, expected[i].lines) << shown[i].text;
    }
    // The archive's "\r\n" is shown as "\n" in the document view.
    EXPECT_EQ(document, "Fly low,\nland soft.");
    // Cancel leaves no new file behind, and the files that were already there keep their bytes.
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C172.AIR"));
    EXPECT_FALSE(prefix.Exists("FSFW/texture/C172.RAF"));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/alpha.stn"), Stn("Alpha of old"));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/charlie.stn"), Stn("Charlie") + "and more");
    EXPECT_FALSE(Find<QAction>(Program(), "Undo1").isEnabled());
}

// Alpha's row is ticked over the other add-on, the aircraft is unticked and the document is
// ticked. Charlie stays unticked and Bravo is skipped, so two add-ons go in.
TEST_F(InstallWindowTest, InstallPutsTheTickedRowsInPlaceAsOneStepOfUndo)
{
    Start();
    seam.OnModal("InstallPreviewDialog", [&](TForm& form) {
        auto& preview = static_cast<InstallPreviewDialog&>(form);
        preview.SetTicked(RowOf(preview, "Situation: Alpha"), true);
        preview.SetTicked(RowOf(preview, "Aircraft: Cessna 172"), false);
        preview.SetTicked(RowOf(preview, "Document: README.TXT"), true);
        preview.InstallButtonClick();
    });
    Program().OfferInstall({archive});
    ASSERT_TRUE(seam.Failures().empty()) << seam.Failures().front();

    // The unticked aircraft stays out; the replaced situation and the ticked document are in.
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C172.AIR"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C172.MDL"));
    // After the install the list no longer shows "Alpha of old", so the new situation took the old
    // one's place. Undo then brings alpha.stn back with its old bytes.
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/ALPHA.STN"), Stn("Alpha"));
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/README.TXT"), "Fly low,\r\nland soft.");
    ShowPage("StnSheet");
    EXPECT_EQ(Rows(List("StnList1")), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    // The count is 2, the situation and the document; the unticked aircraft is not counted.
    EXPECT_EQ(UndoText(), "Undo Install of 2 Add-ons");

    // A single undo takes back both add-ons, and no further step is left to undo.
    Choose(Program(), "Undo1");
    EXPECT_EQ(prefix.ReadFile("FSFW/pilots/alpha.stn"), Stn("Alpha of old"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/README.TXT"));
    EXPECT_EQ(Rows(List("StnList1")), (std::vector<std::string>{"Alpha of old", "Bravo", "Charlie"}));
    EXPECT_FALSE(Find<QAction>(Program(), "Undo1").isEnabled());
}

// With the default ticks only the aircraft installs: the document is unticked by default and
// scenery is never installed, which gives "1 Add-on".
TEST_F(InstallWindowTest, AllTickedInstallListsTheNewAircraftAtOnce)
{
    Start();
    seam.OnModal("InstallPreviewDialog",
                 [&](TForm& form) { static_cast<InstallPreviewDialog&>(form).InstallButtonClick(); });
    Program().OfferInstall({archive});
    ASSERT_TRUE(seam.Failures().empty()) << seam.Failures().front();
    // The texture member goes to the texture folder, not to pilots, as the plan row in the first
    // test shows.
    EXPECT_EQ(prefix.ReadFile("FSFW/texture/C172.RAF"), "texture");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/README.TXT"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/AREA.BGL"));
    // The page of the new aircraft comes to the front.
    EXPECT_EQ(Find<QTabWidget>(Program(), "KestroPageControl").currentWidget(), &Page("AircraftSheet"));
    EXPECT_EQ(Rows(List("AircraftList1")), std::vector<std::string>{"Cessna 172"});
    EXPECT_EQ(UndoText(), "Undo Install of 1 Add-on");
}

// A write that fails takes the whole install back; the message names the file and why.
TEST_F(InstallWindowTest, AFailedWriteInstallsNothingAndSaysWhichFile)
{
    Start();
    seam.OnModal("InstallPreviewDialog",
                 [&](TForm& form) { static_cast<InstallPreviewDialog&>(form).InstallButtonClick(); });
    // The expected box carries the file and the error text. Answering it with IDOK keeps
    // Failures() empty.
    seam.Answer("Nothing was installed: Can't write C172.MDL: write: Input/output error",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    {
        // The second write, the model's staging, fails; the hook goes whatever happens.
        const struct Fault {
            Fault()
            {
                // The lambda's own counter counts only Write calls. The first Write gets 0, the
                // second gets EIO, and the third and later get 0 again, since seen only grows past
                // 2.
                platform::SetIoFaultHook([seen = 0](platform::IoCall call) mutable {
                    return call == platform::IoCall::Write && ++seen == 2 ? EIO : 0;
                });
            }
            ~Fault() { platform::SetIoFaultHook({}); }
        } fault;
        // The block ends right after the install, so the destructor clears the hook before the
        // checks and teardown do any I/O.
        Program().OfferInstall({archive});
    }
    EXPECT_TRUE(seam.Failures().empty());
    // C172.AIR was the first write and succeeded, yet it is absent, so the failure took the
    // earlier write back too.
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C172.AIR"));
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/C172.MDL"));
    EXPECT_FALSE(Find<QAction>(Program(), "Undo1").isEnabled());
}

TEST_F(InstallWindowTest, FilesDroppedOnAListOpenThePreview)
{
    Start();
    ShowPage("StnSheet");
    seam.OnModal("InstallPreviewDialog", [&](TForm& form) {
        // The drop must lead to the same six-row preview as OfferInstall.
        EXPECT_EQ(Shown(static_cast<InstallPreviewDialog&>(form)).size(), 6u);
        static_cast<InstallPreviewDialog&>(form).CancelButtonClick();
    });
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(archive.string()))});
    forms::AddonList& list = List("StnList1");
    const QPoint at = list.viewport()->rect().center();
    // The list's viewport has to accept a drag that carries a local file URL before the drop is
    // sent.
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"InstallPreviewDialog"});
    EXPECT_TRUE(seam.Failures().empty());
    // The dropped archive went through Cancel, so nothing was installed.
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/ALPHA.STN"));
}

TEST_F(InstallWindowTest, FileMenuChoosesAnArchive)
{
    Start();
    EXPECT_EQ(Find<QAction>(Program(), "InstallAddon1").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // The file dialog named InstallDialog1 is answered with the archive's path behind "Z:". The
    // preview must still open, and just once.
    seam.OnFileDialog("InstallDialog1", "Z:" + archive.string());
    seam.OnModal("InstallPreviewDialog",
                 [&](TForm& form) { static_cast<InstallPreviewDialog&>(form).CancelButtonClick(); });
    Choose(Program(), "InstallAddon1");
    EXPECT_TRUE(seam.Failures().empty());
    EXPECT_EQ(seam.ModalForms(), std::vector<std::string>{"InstallPreviewDialog"});
}

} // namespace
