// SPDX-License-Identifier: GPL-2.0-or-later
// Every message text of the program: each subsystem's header lists its texts, and the
// lists together hold exactly the "Message" context of the translation, both ways, so
// a text left out of its list is caught. Each has its Japanese, with the same places.

#include "TsFile.h"

#include "aircraft/AircraftMessages.h"
#include "aircraft/GarageMessages.h"
#include "aircraft/forms/AircraftPageMessages.h"
#include "commands/CommandMessages.h"
#include "commands/HistoryMessages.h"
#include "fileops/FileopsMessages.h"
#include "forms/PageMessages.h"
#include "messages/Verbatim.h"
#include "app/AppMessages.h"
#include "forms/WriterMessages.h"
#include "history/StepMessages.h"
#include "installer/InstallerMessages.h"
#include "journal/JournalMessages.h"
#include "panels/PanelMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/ui/DialogMessages.h"
#include "scenery/LibraryMessages.h"
#include "scenery/forms/SceneryPageMessages.h"
#include "sets/SetMessages.h"
#include "situations/SituationMessages.h"
#include "situations/forms/SituationPageMessages.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Collects the pointers of every subsystem's text list into one vector, in the order of the array
// below. A text listed twice stays twice here, so the first test can report it.
std::vector<const messages::Text*> EveryText()
{
    // Each entry is a span over one subsystem's list. A list left out of this array makes each of
    // its texts in the translation fail as "in no list of texts".
    const std::span<const messages::Text* const> lists[] = {
        platform::texts::PlatformTexts, platform::ui::texts::DialogTexts, forms::texts::WriterTexts,
        history::texts::StepTexts,      scenery::texts::LibraryTexts,     panels::texts::PanelTexts,
        sets::texts::SetTexts,          aircraft::texts::GarageTexts,     app::texts::AppTexts,
        aircraft::AircraftTexts,        aircraft::texts::AircraftPageTexts, commands::CommandTexts,
        fileops::FileopsTexts,          forms::PageTexts,                 messages::MessagesTexts,
        scenery::texts::SceneryPageTexts, situations::SituationTexts,     situations::texts::SituationPageTexts,
        installer::InstallerTexts,
        commands::HistoryTexts,         journal::JournalTexts,
    };
    std::vector<const messages::Text*> texts;
    for (const auto& list : lists)
        texts.insert(texts.end(), list.begin(), list.end());
    return texts;
}

// Builds the (context, English, plural) key that the entries of ReadTs are found by. The plural
// goes into the key only when Counts() is true and is an empty QString otherwise, so the
// englishPlural of a non-counting text never affects the match.
testsupport::TsKey KeyOf(const messages::Text& text)
{
    return {QString::fromUtf8(text.context), QString::fromUtf8(text.english),
            text.Counts() ? QString::fromUtf8(text.englishPlural) : QString()};
}

TEST(MessageRegistry, ListsExactlyTheMessagesOfTheTranslation)
{
    // insert returns false in .second when the key is already in the set, which is how a text
    // listed in two places, or two texts with the same key, is caught.
    std::set<testsupport::TsKey> listed;
    for (const messages::Text* text : EveryText()) {
        EXPECT_STREQ(text->context, "Message") << text->english;
        EXPECT_TRUE(listed.insert(KeyOf(*text)).second) << "listed twice: " << text->english;
    }
    std::set<testsupport::TsKey> translated;
    // Only the "Message" context is compared; entries of other contexts in the translation file
    // are skipped.
    for (const auto& [key, entry] : testsupport::ReadTs(QStringLiteral(ORVIK_TS_FILE))) {
        if (std::get<0>(key) == u"Message")
            translated.insert(key);
    }
    // The check runs both ways: a listed text with no translation entry fails here, and a
    // translation entry that no list holds fails in the loop below.
    for (const auto& key : listed)
        EXPECT_TRUE(translated.contains(key)) << "not in the .ts: " << std::get<1>(key).toStdString();
    for (const auto& key : translated)
        EXPECT_TRUE(listed.contains(key)) << "in no list of texts: " << std::get<1>(key).toStdString();
}

TEST(MessageRegistry, EveryTextHasItsJapaneseWithTheSamePlaces)
{
    const auto entries = testsupport::ReadTs(QStringLiteral(ORVIK_TS_FILE));
    for (const messages::Text* text : EveryText()) {
        SCOPED_TRACE(text->english);
        const QString english = QString::fromUtf8(text->english);
        const auto found = entries.find(KeyOf(*text));
        // ASSERT ends the test at the first text without an entry, since found is dereferenced
        // just after.
        ASSERT_NE(found, entries.end());
        const testsupport::TsEntry& entry = found->second;
        // A non-empty type attribute marks the entry in the translation file, and any such mark
        // fails here.
        EXPECT_TRUE(entry.type.isEmpty()) << entry.type.toStdString();
        EXPECT_EQ(entry.numerus, text->Counts());
        // Without at least one translation the loop below would check nothing and pass.
        ASSERT_FALSE(entry.translations.isEmpty());
        if (text->Counts()) {
            const QString plural = QString::fromUtf8(text->englishPlural);
            // For a counting text such as "%n file" / "%n files", both English forms must have the
            // same places and both must hold %n.
            EXPECT_EQ(testsupport::Places(plural), testsupport::Places(english));
            EXPECT_TRUE(english.contains(u"%n") && plural.contains(u"%n"));
        }
        for (const QString& japanese : entry.translations) {
            EXPECT_FALSE(japanese.trimmed().isEmpty());
            EXPECT_EQ(testsupport::Places(japanese), testsupport::Places(english)) << japanese.toStdString();
            // A translation holds %n exactly when the text counts, so a counting text whose
            // Japanese drops %n fails, and so does a plain text whose Japanese adds it.
            EXPECT_EQ(japanese.contains(u"%n"), text->Counts()) << japanese.toStdString();
        }
    }
}

} // namespace
