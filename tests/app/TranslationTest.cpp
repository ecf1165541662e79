// SPDX-License-Identifier: GPL-2.0-or-later
// The Japanese translation: every text the sources mark has a finished entry, the main
// window shows in Japanese under a Japanese locale and in English under any other,
// and messages are shown as Japanese sentences with the names from files left as they
// are.

#include "DialogSeamFixture.h"
#include "TsFile.h"
#include "Widgets.h"

#include "aircraft/GarageMessages.h"
#include "app/AppMessages.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "fileops/forms/ProgressWindow.h"
#include "history/StepMessages.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/PlatformMessages.h"
#include "platform/ui/ShownMessage.h"
#include "scenery/TVis.h"
#include "sets/SetMessages.h"
#include "sets/forms/SetsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>

using testsupport::Find;
using testsupport::Places;
using testsupport::ReadTs;

namespace {

// Each entry of the checked-in .ts must have no type (finished), at least one translation, none of
// them blank, the same %1 to %9 places as its source, and %n exactly when the source has it.
TEST(TranslationFile, EveryTextHasAFinishedJapaneseTranslationWithTheSamePlaces)
{
    const auto entries = ReadTs(QStringLiteral(ORVIK_TS_FILE));
    ASSERT_FALSE(entries.empty());
    for (const auto& [key, entry] : entries) {
        // comment takes part only in the key, keeping a counted text apart from another with the
        // same source.
        const auto& [context, source, comment] = key;
        const std::string where = context.toStdString() + ": " + source.toStdString();
        EXPECT_TRUE(entry.type.isEmpty()) << where << " is " << entry.type.toStdString();
        ASSERT_FALSE(entry.translations.isEmpty()) << where;
        for (const QString& translation : entry.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
            // Places gives sorted lists without repeats, so a translation may reorder or repeat
            // its places but not drop or add one.
            EXPECT_EQ(Places(translation), Places(source)) << where;
            EXPECT_EQ(translation.contains(u"%n"), source.contains(u"%n")) << where;
        }
    }
}

// The .ts must be current: lupdate run on the sources now finds exactly its texts.
TEST(TranslationFile, HoldsEveryTextTheSourcesMark)
{
    // lupdate writes its fresh .ts into a temporary folder, so the checked-in file is never
    // written.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString fresh = QDir(work.path()).filePath(QStringLiteral("fresh_ja.ts"));
    QProcess lupdate;
    // As scripts/update-translations runs it, with the macros of the message texts.
    lupdate.start(QStringLiteral(ORVIK_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h"), QStringLiteral("-tr-function-alias"),
                   QStringLiteral("QT_TRANSLATE_NOOP+=ORVIK_MESSAGE,QT_TRANSLATE_N_NOOP+=ORVIK_MESSAGES"),
                   QStringLiteral(ORVIK_SOURCES), QStringLiteral("-ts"), fresh});
    // Two minutes for lupdate to scan every source; past that the test fails instead of waiting
    // on.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    // Only keys are compared; the two loops below report each side's extra texts separately, so
    // each message says on which side a text is missing.
    std::set<testsupport::TsKey> marked, kept;
    for (const auto& [key, entry] : ReadTs(fresh))
        marked.insert(key);
    for (const auto& [key, entry] : ReadTs(QStringLiteral(ORVIK_TS_FILE)))
        kept.insert(key);
    for (const auto& key : marked)
        EXPECT_TRUE(kept.contains(key)) << "not in the .ts (run scripts/update-translations): "
                                        << std::get<0>(key).toStdString() << ": " << std::get<1>(key).toStdString();
    for (const auto& key : kept)
        EXPECT_TRUE(marked.contains(key)) << "no longer in the sources: " << std::get<0>(key).toStdString() << ": "
                                          << std::get<1>(key).toStdString();
}

class TranslationTest : public testsupport::GuiTest {
protected:
    // Japanese in Japan, the locale under which Translations loads.
    static QLocale Japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

    // Both helpers take the window from Program; the tests make their Translations before the
    // first call, so the window is built with it in force.
    QString MenuTitle(int index) { return Program(testsupport::NoArchiver).menuBar()->actions().at(index)->text(); }
    QString Item(const char* name) { return Find<QAction>(Program(testsupport::NoArchiver), name).text(); }
};

TEST_F(TranslationTest, MainWindowShowsInJapaneseUnderAJapaneseLocale)
{
    // Translations holds for the test's scope; made before the window is asked for, so its texts
    // come out translated.
    const Translations translations(Japanese());
    ASSERT_TRUE(translations.Loaded());
    EXPECT_EQ(MenuTitle(0), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(Item("OpenO1"), QStringLiteral("開く(&O)"));
    EXPECT_EQ(Item("Preference1"), QStringLiteral("環境設定(&P)..."));
    // The option dialog is found among the main window's children, so its title shows that forms
    // made with the window are translated too.
    EXPECT_EQ(Find<QWidget>(Program(), "OptionDialog").windowTitle(), QStringLiteral("環境設定"));
    // Qt's own translation is loaded beside ours, for its file dialogs.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
}

TEST_F(TranslationTest, MainWindowStaysInEnglishUnderAnyOtherLocale)
{
    // The C locale, US English and German: none loads a translation, so every text stays as the
    // sources write it.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const Translations translations(locale);
        EXPECT_FALSE(translations.Loaded());
        EXPECT_EQ(MenuTitle(0), QStringLiteral("File(&F)"));
        EXPECT_EQ(Item("OpenO1"), QStringLiteral("Open(&O)"));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        // Ending the program each round makes the next locale's Translations be in force when the
        // window is built again.
        EndProgram();
    }
}

TEST_F(TranslationTest, SetsDialogAndBatchProgressShowInJapaneseUnderAJapaneseLocale)
{
    const Translations translations(Japanese());
    SetsDialog sets(nullptr);
    EXPECT_EQ(Find<QPushButton>(sets, "SaveCurrentButton").text(), QStringLiteral("現在の状態を保存..."));
    EXPECT_EQ(Find<QPushButton>(sets, "ApplyButton").text(), QStringLiteral("適用"));
    EXPECT_EQ(Find<QPushButton>(sets, "CloseButton").text(), QStringLiteral("閉じる"));

    // With no delay, Window() is expected to exist right after the first Begin, as the assertion
    // below needs.
    fileops::forms::ProgressWindow progress(nullptr, QStringLiteral("x"), std::chrono::milliseconds(0));
    // The index is zero-based: index 0 of 3 is shown as the first of three.
    progress.Begin(0, 3, "cub.air");
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_EQ(Find<QLabel>(*progress.Window(), "ProgressCount").text(), QStringLiteral("3件中1件目"));
    EXPECT_EQ(Find<QPushButton>(*progress.Window(), "ProgressCancel").text(), QStringLiteral("キャンセル"));
}

// Messages as the window shows them: whole Japanese sentences, the names from files
// (code page 932) and numbers put into their places, the reasons nested; under any
// other locale exactly their English.
TEST_F(TranslationTest, MessagesShowInJapaneseWithNamesFromFilesKept)
{
    using messages::Message;
    // The file name is set first, so the load failure names the library.
    scenery::TVis library;
    library.FileName = "C:\\FSFW\\scenery\\world.vis";
    // Ten zero bytes are refused; the expected failure below quotes the file's length as 10 bytes.
    ASSERT_EQ(library.ReadImage(std::string(10, '\0')), scenery::TVis::LoadResult::Refused);
    // A counted message with the count 3, used below as a nested part of the undo case.
    const Message slept = Message::Counted(history::texts::AircraftSlept, 3);
    // Each case pairs a message with its exact Japanese form; the same messages are checked again
    // under the C locale below.
    const std::pair<Message, QString> cases[] = {
        {platform::FileOpenError("C:\\FSFW\\pilots\\a.air", Message(platform::texts::NoSuchDriveOrName)).Said(),
         QStringLiteral("ファイル「C:\\FSFW\\pilots\\a.air」を開けません: そのドライブまたは名前はありません")},
        {library.LoadFailure(),
         QStringLiteral("シーナリー ライブラリ「C:\\FSFW\\scenery\\world.vis」を読み込めません: ファイルは10バイトで、"
                        "36バイトのヘッダーより短いです。")},
        // A name from a file in code page 932 ("日本") is decoded, never translated.
        {Message(app::texts::CannotUndo,
                 {slept, Message(history::texts::ChangedByAnotherProgram, {"C:\\FSFW\\\x93\xfa\x96\x7b.air"})}),
         QStringLiteral("「機体3機の休止」を元に戻せません。「C:\\FSFW\\日本.air」は別のプログラムによって変更または削除されました。")},
        {Message(sets::texts::ApplyingItWould, {Message::Counted(sets::texts::WakeSleepMissing, 1, {2, 3})}),
         QStringLiteral("適用した場合: 有効化2件、休止3件、なくなったもの1件。")},
        {Message(sets::texts::NoLongerThere,
                 {Message(sets::texts::Applied, {messages::HostText{"Weekend"}, Message(sets::texts::Sleep, {40})}),
                  "aircraft a.air"}),
         QStringLiteral("「Weekend」を適用しました（休止40件）。\n\nなくなったもの:\naircraft a.air")},
        {Message::Counted(aircraft::texts::GarageFindings, 2,
                          {Message::Counted(aircraft::texts::ArchivesCount, 3),
                           Message::Counted(aircraft::texts::AirFilesCount, 1)}),
         QStringLiteral("書庫3個、.air ファイル1個を調べました。問題が2件見つかりました。")},
    };
    {
        // The inner scope ends the Japanese Translations before the C-locale one is made.
        const Translations translations(Japanese());
        for (const auto& [message, japanese] : cases)
            EXPECT_EQ(platform::ui::Shown(message), japanese) << messages::English(message);
        // Host text is UTF-8, where a name from a file is code page 932.
        EXPECT_EQ(platform::ui::Shown(Message(sets::texts::DeleteSet, {messages::HostText{"週末"}})),
                  QStringLiteral("セット「週末」を削除しますか?"));
        // The Undo item, built after the translation was loaded.
        EXPECT_EQ(Find<QAction>(Program(testsupport::NoArchiver), "Undo1").text(), QStringLiteral("元に戻す(&U)"));
    }
    // Under the C locale the shown text equals the English text converted from code page 932 to
    // UTF-8, so names from files read the same in both languages.
    const Translations none(QLocale::c());
    for (const auto& [message, japanese] : cases)
        EXPECT_EQ(platform::ui::Shown(message).toStdString(), platform::Cp932ToUtf8(messages::English(message)));
}

} // namespace
