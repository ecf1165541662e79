// SPDX-License-Identifier: GPL-2.0-or-later
// The Japanese translation: every text the sources mark has a finished entry, the main
// window shows in Japanese under a Japanese locale and in English under any other,
// and messages composed in English by the models are shown in Japanese with the names
// from files left as they are.

#include "DialogSeamFixture.h"
#include "Widgets.h"

#include "app/MainWindow.h"
#include "app/Translations.h"
#include "fileops/forms/ProgressWindow.h"
#include "platform/Errors.h"
#include "platform/ui/MessageText.h"
#include "scenery/TVis.h"
#include "sets/forms/SetsDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>

using testsupport::Find;

namespace {

struct Entry {
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// (context, source) -> translation, as a .ts file holds them.
std::map<std::pair<QString, QString>, Entry> ReadTs(const QString& path)
{
    std::map<std::pair<QString, QString>, Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            entries[{context, source}] = {xml.readElementText(), type};
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QStringList Places(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList places;
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    places.sort();
    return places;
}

TEST(TranslationFile, EveryTextHasAFinishedJapaneseTranslationWithTheSamePlaces)
{
    const auto entries = ReadTs(QStringLiteral(ORVIK_TS_FILE));
    ASSERT_FALSE(entries.empty());
    for (const auto& [key, entry] : entries) {
        const std::string where = key.first.toStdString() + ": " + key.second.toStdString();
        EXPECT_TRUE(entry.type.isEmpty()) << where << " is " << entry.type.toStdString();
        EXPECT_FALSE(entry.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Places(entry.translation), Places(key.second)) << where;
    }
}

// The .ts must be current: lupdate run on the sources now finds exactly its texts.
TEST(TranslationFile, HoldsEveryTextTheSourcesMark)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString fresh = QDir(work.path()).filePath(QStringLiteral("fresh_ja.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(ORVIK_LUPDATE), {QStringLiteral("-locations"), QStringLiteral("none"),
                                                  QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                                                  // As scripts/update-translations: the message texts.
                                                  QStringLiteral("-tr-function-alias"),
                                                  QStringLiteral("QT_TRANSLATE_NOOP+=ORVIK_MESSAGE,"
                                                                 "QT_TRANSLATE_N_NOOP+=ORVIK_MESSAGES"),
                                                  QStringLiteral(ORVIK_SOURCES), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::set<std::pair<QString, QString>> marked, kept;
    for (const auto& [key, entry] : ReadTs(fresh))
        marked.insert(key);
    for (const auto& [key, entry] : ReadTs(QStringLiteral(ORVIK_TS_FILE)))
        kept.insert(key);
    for (const auto& key : marked)
        EXPECT_TRUE(kept.contains(key)) << "not in the .ts (run scripts/update-translations): "
                                        << key.first.toStdString() << ": " << key.second.toStdString();
    for (const auto& key : kept)
        EXPECT_TRUE(marked.contains(key)) << "no longer in the sources: " << key.first.toStdString() << ": "
                                          << key.second.toStdString();
}

class TranslationTest : public testsupport::GuiTest {
protected:
    static QLocale Japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

    QString MenuTitle(int index) { return Program(testsupport::NoArchiver).menuBar()->actions().at(index)->text(); }
    QString Item(const char* name) { return Find<QAction>(Program(testsupport::NoArchiver), name).text(); }
};

TEST_F(TranslationTest, MainWindowShowsInJapaneseUnderAJapaneseLocale)
{
    const Translations translations(Japanese());
    ASSERT_TRUE(translations.Loaded());
    EXPECT_EQ(MenuTitle(0), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(Item("OpenO1"), QStringLiteral("開く(&O)"));
    EXPECT_EQ(Item("Preference1"), QStringLiteral("環境設定(&P)..."));
    EXPECT_EQ(Find<QWidget>(Program(), "OptionDialog").windowTitle(), QStringLiteral("環境設定"));
    // Qt's own translation is loaded beside ours, for its file dialogs.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("アドレス:"));
}

TEST_F(TranslationTest, MainWindowStaysInEnglishUnderAnyOtherLocale)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const Translations translations(locale);
        EXPECT_FALSE(translations.Loaded());
        EXPECT_EQ(MenuTitle(0), QStringLiteral("File(&F)"));
        EXPECT_EQ(Item("OpenO1"), QStringLiteral("Open(&O)"));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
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

    fileops::forms::ProgressWindow progress(nullptr, QStringLiteral("x"), std::chrono::milliseconds(0));
    progress.Begin(0, 3, "cub.air");
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_EQ(Find<QLabel>(*progress.Window(), "ProgressCount").text(), QStringLiteral("3 件中 1 件目"));
    EXPECT_EQ(Find<QPushButton>(*progress.Window(), "ProgressCancel").text(), QStringLiteral("キャンセル"));
}

TEST_F(TranslationTest, MessagesOfTheModelsShowInJapaneseWithNamesFromFilesKept)
{
    scenery::TVis library;
    library.FileName = "C:\\FSFW\\scenery\\world.vis";
    ASSERT_EQ(library.ReadImage(std::string(10, '\0')), scenery::TVis::LoadResult::Refused);
    const std::pair<std::string, QString> cases[] = {
        {platform::FileOpenError("C:\\FSFW\\pilots\\a.air", "no such drive or name").what(),
         QStringLiteral("ファイル \"C:\\FSFW\\pilots\\a.air\" を開けません: そのドライブまたは名前はありません")},
        {library.LoadFailure(),
         QStringLiteral("シーナリー ライブラリ \"C:\\FSFW\\scenery\\world.vis\" を読み込めません: ファイルは 10 バイトで、"
                        "36 バイトのヘッダより短いです。")},
        // A reason inside a message, after a path with blanks.
        {"Can't Pack Piper Cub: C:\\FSFW\\My Garage\\cub.lzh is an archive that holds none of this aircraft's "
         "files. Move or rename it first.",
         QStringLiteral("Piper Cub を圧縮できません: C:\\FSFW\\My Garage\\cub.lzh はこの機体のファイルを一つも"
                        "含まない書庫です。先に移動するか名前を変えてください。")},
        // A title that is a caption word for word is still a title.
        {"Caution is default scenery!! Sleep ?", QStringLiteral("Caution は標準のシーナリーです!! 休止しますか?")},
        {"Caution", QStringLiteral("注意")},
        // The Edit menu's items and an undo that cannot be done, named by the history.
        {"Undo Sleep of 3 Aircraft", QStringLiteral("機体 3 機の休止 を元に戻す")},
        {"Redo Delete of 1 Situation", QStringLiteral("シチュエーション 1 件の削除 をやり直す")},
        {"Cannot Undo Wake of 2 Scenery Areas: C:\\FSFW\\My Garage\\cub.air was changed or removed by "
         "another program.",
         QStringLiteral("シーナリー 2 件の有効化 を元に戻す ことができません: C:\\FSFW\\My Garage\\cub.air は"
                        "他のプログラムによって変更または削除されました。")},
        // A batch stopped by a Cancel: the numbers trade places in Japanese.
        {"Cancelled: 3 of 40 were put to sleep; the others were left as they were.",
         QStringLiteral("キャンセルしました: 40 件のうち 3 件を休止しました。残りはそのままです。")},
        // What a set would do: its parts are one reason, whichever of them there are.
        {"Applying it would: wake 2, put 3 to sleep, 1 no longer exists.",
         QStringLiteral("適用すると: 2 件を有効化、3 件を休止、1 件はもうありません。")},
        {"Weekend applied: put 40 to sleep.\n\nNo longer there:\nC:\\FSFW\\pilots\\a.stn",
         QStringLiteral("Weekend を適用しました: 40 件を休止。\n\nもうないもの:\nC:\\FSFW\\pilots\\a.stn")},
        {"3 archives tested, 1 .air file. 2 findings.",
         QStringLiteral("書庫 3 個 をテストしました。.air ファイル 1 個。指摘 2 件。")},
        {"Not a message of ours", QStringLiteral("Not a message of ours")},
    };
    {
        const Translations translations(Japanese());
        for (const auto& [english, japanese] : cases)
            EXPECT_EQ(platform::ui::TranslateMessage(QString::fromStdString(english)), japanese) << english;
    }
    const Translations none(QLocale::c());
    for (const auto& [english, japanese] : cases)
        EXPECT_EQ(platform::ui::TranslateMessage(QString::fromStdString(english)).toStdString(), english);
}

} // namespace
