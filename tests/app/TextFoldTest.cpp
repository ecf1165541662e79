// SPDX-License-Identifier: GPL-2.0-or-later
// The filter's folding: texts typed in one form find titles written in another.

#include "platform/ui/TextFold.h"

#include <gtest/gtest.h>

using platform::ui::TextFold;

namespace {

struct Fold {
    const char* text;
    const char* folded;
};

TEST(TextFoldTest, FoldsCaseWidthAndKanaToOneForm)
{
    const Fold cases[] = {
        {"Cessna 172", "cessna 172"},
        {"ＣＥＳＳＮＡ　１７２", "cessna 172"}, // full-width letters, digits and space
        {"ｾｽﾅ", "セスナ"},                      // half-width katakana
        {"ｾﾞﾛ", "ゼロ"},                        // a half-width sound mark joins its kana
        {"ﾊﾟｲﾊﾟｰ", "パイパー"},
        {"ぜろせん", "ゼロセン"},               // hiragana becomes katakana
        {"ゝゞ", "ヽヾ"},                       // and so do its iteration marks
        {"零戦", "零戦"},                       // kanji stay
        {"ÄÖÜ Straße", "äöü straße"},           // case beyond ASCII
        {"", ""},
    };
    for (const Fold& c : cases)
        EXPECT_EQ(TextFold::Fold(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

TEST(TextFoldTest, HalfAndFullWidthKanaOfAnyScriptFoldAlike)
{
    const QString forms[] = {QStringLiteral("ｶﾞﾙｰﾀﾞ"), QStringLiteral("ガルーダ"), QStringLiteral("がるーだ")};
    for (const QString& form : forms)
        EXPECT_EQ(TextFold::Fold(form), TextFold::Fold(forms[0])) << form.toStdString();
}

} // namespace
