// SPDX-License-Identifier: GPL-2.0-or-later
// The list habits of the Aircraft page, worked as a user works them: the filter line,
// type-ahead, the rows' context menu, the keys and rows dragged between the lists.
// The commands answer through the dialog seam with the questions of their buttons.
#include "AircraftPageFixture.h"
#include "platform/CodePage.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using namespace platform::ui;
using aircrafttest::AircraftPageTest;
using testsupport::Find;

namespace {

std::string Cp932(const char* utf8)
{
    // Titles are kept as CP932 bytes, so expected titles are converted the same way; value()
    // assumes the conversion succeeds.
    return platform::Utf8ToCp932(utf8).value();
}

class AircraftPageListTest : public AircraftPageTest {
protected:
    QLineEdit& Filter() const { return Find<QLineEdit>(*page, "AircraftFilter"); }
    // setText emits textChanged, so the filter applies without key events.
    void Type(const QString& text) const { Filter().setText(text); }
    QAction& Item(const char* list, const char* item) const
    {
        // Each list's context menu is found by the list's object name plus "Menu".
        const std::string menu = std::string(list) + "Menu";
        return Find<QAction>(Find<QMenu>(*page, menu.c_str()), item);
    }
    bool Highlighted() const
    {
        // An active filter shows as the box's base colour set to the page palette's highlight
        // colour.
        return Filter().palette().color(QPalette::Base) == page->palette().color(QPalette::Highlight);
    }
    static void Drop(forms::AddonList& target, QMimeData& data)
    {
        // Enter then drop at the centre of the target's viewport; the drop is only sent once the
        // enter is accepted, and a failed ASSERT returns from this helper alone.
        const QPoint at = target.viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.viewport(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target.viewport(), &drop);
    }
    // The page shown in an active window, as keys need it.
    void ShowActivePage()
    {
        host.resize(640, 480);
        page->resize(630, 470);
        page->FitLists(470);
        // Keys reach a widget only in an active window, hence the sized, activated host.
        testsupport::ShowActive(host);
    }
};

TEST_F(AircraftPageListTest, FilterFoldsCaseWidthAndKanaOverTitlesAndFileNames)
{
    WriteAvailable("cessna", "Cessna 172");
    WriteAvailable("zero", Cp932("ｾﾞﾛ戦")); // half-width katakana, a sound mark apart
    WriteAvailable("cub", "Piper Cub");
    WriteSleeping("hien", Cp932("ひえん"));
    ShowAircraftPage();
    EXPECT_FALSE(Highlighted());

    struct Case {
        const char* typed;
        std::vector<std::string> available;
        std::vector<std::string> sleeping;
        // Filtered counts read shown / total; with no filter a bare total is shown.
        const char* counts; // available, sleeping
    };
    const Case cases[] = {
        {"CESSNA", {"Cessna 172"}, {}, "1 / 3, 0 / 1"},
        {"ｃｅｓｓｎａ", {"Cessna 172"}, {}, "1 / 3, 0 / 1"},   // full-width letters
        {"ぜろ", {Cp932("ｾﾞﾛ戦")}, {}, "1 / 3, 0 / 1"},          // hiragana finds half-width katakana
        {"ｾﾞﾛ", {Cp932("ｾﾞﾛ戦")}, {}, "1 / 3, 0 / 1"},
        {"ヒエン", {}, {Cp932("ひえん")}, "0 / 3, 1 / 1"},        // katakana finds hiragana
        {"cub.AIR", {"Piper Cub"}, {}, "1 / 3, 0 / 1"},          // the file name
        {"c", {"Cessna 172", "Piper Cub"}, {}, "2 / 3, 0 / 1"},
        {"nothing like it", {}, {}, "0 / 3, 0 / 1"},
    };
    for (const Case& c : cases) {
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Titles(List1()), c.available) << c.typed;
        EXPECT_EQ(Titles(List2()), c.sleeping) << c.typed;
        EXPECT_EQ(Count1() + ", " + Count2(), c.counts) << c.typed;
        // The highlight is on whenever the box holds text, even when nothing matches.
        EXPECT_TRUE(Highlighted()) << c.typed;
    }

    // Escape empties the box: every row and the plain counts are back.
    testsupport::Press(Filter(), Qt::Key_Escape);
    EXPECT_EQ(Filter().text(), QString());
    EXPECT_EQ(List1().Count(), 3);
    EXPECT_EQ(Count1() + ", " + Count2(), "3, 1");
    EXPECT_FALSE(Highlighted());

    // The highlight is the palette's own: a dark palette chosen while a filter is on
    // gives the box that palette's highlight colours, whose text stays readable.
    Type("c");
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x50, 0x90));
    dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    page->setPalette(dark);
    EXPECT_EQ(Filter().palette().color(QPalette::Base), dark.color(QPalette::Highlight));
    EXPECT_EQ(Filter().palette().color(QPalette::Text), dark.color(QPalette::HighlightedText));
    Type("");
    EXPECT_EQ(Filter().palette().color(QPalette::Base), dark.color(QPalette::Base));
}

TEST_F(AircraftPageListTest, CommandsWorkOnTheShownSelectionAndClearingTheFilterKeepsIt)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteAvailable("c", "Charlie");
    WriteAvailable("d", "Delta");
    ShowAircraftPageWithFakeArchiver();
    // All four rows are selected before any filter hides some of them.
    Select(List1(), {0, 1, 2, 3});

    Type("h"); // Alpha and Charlie; the hidden Bravo and Delta stay selected
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Alpha", "Charlie"}));
    // Row 1 of the shown rows is Charlie, which is now deselected.
    List1().SetSelected(1, false);
    // Only Alpha is shown, so the sleep button acts on Alpha though Bravo and Delta are still
    // selected.
    Type("alph");
    Click("AircraftBtn1");
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Alpha"}) << "only the shown selected row went to sleep";
    EXPECT_EQ(Count1() + ", " + Count2(), "0 / 3, 1 / 1");

    Type("elt");
    // Gives the seam the expected question, caption, flags and the answer to return.
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    // Only Delta is shown and selected, so only d.air goes; the hidden, selected Bravo stays.
    Click("AircraftBtn3");
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/d.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/b.air"));

    Type("");
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Bravo", "Charlie"}));
    EXPECT_EQ(SelectedRows(List1()), std::vector<int>{0}) << "Bravo kept its selection, Charlie was deselected";
    EXPECT_EQ(Count1(), "2");
}

TEST_F(AircraftPageListTest, TypeAheadJumpsToTheNextTitleThatStartsWithWhatWasTyped)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("c1", "Cessna");
    WriteAvailable("c2", "Citation");
    WriteAvailable("z", Cp932("ゼロ戦"));
    WriteAvailable("h", Cp932("ハヤブサ"));
    ShowAircraftPage();
    ShowActivePage();
    List1().setFocus();
    // "ci" typed in quick succession skips Cessna and lands on Citation, selecting only that row.
    QTest::keyClicks(&List1(), QStringLiteral("ci"));
    EXPECT_EQ(List1().Strings(List1().ItemIndex()), "Citation");
    EXPECT_EQ(SelectedRows(List1()), std::vector<int>{List1().ItemIndex()});

    // Waiting past the keyboard input interval makes the next key start a fresh search instead of
    // extending "ci".
    QTest::qWait(QApplication::keyboardInputInterval() + 100); // a new search
    // A key with only text and no key code; the search must match the text against titles stored
    // as CP932.
    testsupport::Press(List1(), 0, QStringLiteral("ゼ"));
    EXPECT_EQ(List1().Strings(List1().ItemIndex()), Cp932("ゼロ戦"));
}

TEST_F(AircraftPageListTest, EachContextMenuItemPressesItsButtonWithItsQuestions)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    prefix.WriteFile("FSFW/pilots/old.air", aircrafttest::Fs5Air("Old"));
    prefix.WriteFile("FSFW/pilots/old.mdl", "model");
    ShowAircraftPageWithFakeArchiver();
    ShowActivePage();

    // A right click on a row selects it and opens the menu with every item.
    const QRect row = List1().visualRect(List1().model()->index(1, 0));
    QTest::mouseClick(List1().viewport(), Qt::RightButton, Qt::NoModifier, row.center());
    // The click selects the row; the context menu event is sent separately to open the menu there.
    QContextMenuEvent click(QContextMenuEvent::Mouse, row.center(), List1().viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(List1().viewport(), &click);
    QMenu& menu = Find<QMenu>(*page, "AircraftList1Menu");
    // QTRY_VERIFY waits, so a menu that appears after the event is still seen.
    QTRY_VERIFY(menu.isVisible());
    EXPECT_EQ(SelectedRows(List1()), std::vector<int>{1});
    for (const char* item : {"MoveItem", "DeleteItem", "InformationItem", "ChangePanelItem", "ShowInFolderItem",
                             "CopyTitleItem", "CopyFileNameItem"}) {
        EXPECT_TRUE(Item("AircraftList1", item).isVisible()) << item;
        EXPECT_TRUE(Item("AircraftList1", item).isEnabled()) << item;
    }
    // The menu is hidden so the items below are triggered directly, each on the selected Bravo.
    menu.hide();

    Item("AircraftList1", "CopyTitleItem").trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Bravo"));
    Item("AircraftList1", "CopyFileNameItem").trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b.air"));
    seam.Answer("File Name : b.air", "Bravo", MB_OK, IDOK);
    Item("AircraftList1", "InformationItem").trigger();
    // Answering no keeps b.air.
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDNO);
    Item("AircraftList1", "DeleteItem").trigger();
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/b.air"));

    List1().clearSelection();
    // Old is in the FS5 layout, whose panel the change-panel command refuses with a message.
    List1().SetItemIndex(2); // Old
    seam.Answer("I can't change FS5 panel", "Sorry", MB_OK, IDOK);
    Item("AircraftList1", "ChangePanelItem").trigger();

    // With only Old selected, the move sends it alone to the sleeping list.
    Item("AircraftList1", "MoveItem").trigger();
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Old"});
    EXPECT_EQ(Titles(List1()), (std::vector<std::string>{"Alpha", "Bravo"}));
}

TEST_F(AircraftPageListTest, DeleteKeyAndCtrlAWorkOnTheFocusedList)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    WriteAvailable("c", "Charlie");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    ShowActivePage();
    // Only Bravo contains "o", so Ctrl+A below selects just that row.
    Type("o"); // Bravo; the others hidden
    // Focus moves to the sleeping list and back, and the keys then go to the available list.
    List2().setFocus();
    List1().setFocus();
    QTest::keyClick(&List1(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(List1()), std::vector<int>{0});
    seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
    QTest::keyClick(&List1(), Qt::Key_Delete);
    EXPECT_FALSE(prefix.Exists("FSFW/pilots/b.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/a.air"));
    EXPECT_TRUE(prefix.Exists("FSFW/pilots/c.air"));
    Type("");
    EXPECT_EQ(SelectedRows(List1()), std::vector<int>{}) << "Ctrl+A selected the shown rows only";

    // In the filter box the keys edit the text.
    Type("ab");
    Filter().setFocus();
    Filter().setCursorPosition(0);
    // In the box, Delete removes the character after the cursor: "ab" becomes "b", and no file is
    // touched.
    QTest::keyClick(&Filter(), Qt::Key_Delete);
    EXPECT_EQ(Filter().text(), QStringLiteral("b"));
}

TEST_F(AircraftPageListTest, RowsDraggedToTheOtherListDoWhatTheArrowDoes)
{
    WriteAvailable("a", "Alpha");
    WriteAvailable("b", "Bravo");
    ShowAircraftPageWithFakeArchiver();
    Select(List1(), {1});
    // DragData hands over a new object; the unique_ptr owns it.
    std::unique_ptr<QMimeData> rows(List1().DragData());
    // Dropping on the sleeping list sends Bravo to sleep, as the arrow button would.
    Drop(List2(), *rows);
    EXPECT_EQ(Titles(List2()), std::vector<std::string>{"Bravo"});
    EXPECT_EQ(Titles(List1()), std::vector<std::string>{"Alpha"});

    // A list's own rows dropped on it do nothing; files from a file manager are offered
    // for installing, and the lists stay as they are.
    std::unique_ptr<QMimeData> own(List1().DragData());
    const QPoint at = List1().viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, own.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(List1().viewport(), &enter);
    // A list refuses its own rows at the enter, so no drop follows.
    EXPECT_FALSE(enter.isAccepted());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/new.air"))});
    // Dropped file URLs emit InstallRequested with their local paths; the rows stay as they are.
    QSignalSpy offered(page, &forms::TwoListPage::InstallRequested);
    Drop(List1(), files);
    ASSERT_EQ(offered.count(), 1);
    EXPECT_EQ(offered.at(0).at(0).toStringList(), QStringList{QStringLiteral("/tmp/new.air")});
    EXPECT_EQ(List1().Count(), 1);
}

// Stands in for the user's file manager on a private session bus.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // The URIs of the last ShowItems call.
    QStringList shown;

public slots:
    // The second argument of FileManager1's ShowItems is not used.
    void ShowItems(const QStringList& uris, const QString&) { shown = uris; }
};

// Where no file manager answers, the folder is opened: the test takes file URLs.
class FolderOpener : public QObject {
    Q_OBJECT
public:
    // Every file URL handed to the opener, in order.
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST_F(AircraftPageListTest, ShowInFolderAsksTheFileManagerAndOpensTheFolderWhereNoneAnswers)
{
    QProcess bus;
    // A private bus, whose address is printed as the first line of output.
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                              QStringLiteral("--nofork")});
    if (!bus.waitForStarted() || !bus.waitForReadyRead(5000))
        GTEST_SKIP() << "no private session bus: dbus-daemon cannot be started here";
    const QByteArray address = bus.readLine().trimmed();
    // The program's connection to the session bus is made on first use, on this bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "the session bus was in use before this test";
    FolderOpener opener;
    // File URLs go to `opener` instead of a real program.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "Open");

    WriteAvailable("b", "Bravo");
    WriteSleeping("s", "Sierra");
    ShowAircraftPage();
    Select(List1(), {0});
    // No FileManager1 service is on the bus yet, so the pilots folder holding b.air is opened.
    Item("AircraftList1", "ShowInFolderItem").trigger();
    const QUrl pilots = QUrl::fromLocalFile(QString::fromStdString(prefix.HostPath("FSFW/pilots").string()));
    QTRY_COMPARE(opener.opened, QList<QUrl>{pilots});

    FakeFileManager manager;
    // A second, named connection to the same bus exports the fake and claims the service name, so
    // the next request reaches it.
    QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("fake"));
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    List1().clearSelection();
    Select(List2(), {0});
    Item("AircraftList2", "ShowInFolderItem").trigger();
    const QString archive =
        QUrl::fromLocalFile(QString::fromStdString(prefix.HostPath("FSFW/Garage/s.air").string())).toString();
    // The fake receives the URL of the sleeping aircraft's .air file in the garage.
    QTRY_COMPARE(manager.shown, QStringList{archive});
    EXPECT_EQ(opener.opened.size(), 1) << "a file manager answered: no folder opened besides";

    // Undoes the handler, the named connection and the private bus so later tests see none of
    // them.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake"));
    bus.kill();
    bus.waitForFinished();
}

} // namespace

#include "AircraftPageListTest.moc"
