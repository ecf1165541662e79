// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TextFold.h"

#include <algorithm>

namespace platform::ui {
namespace {

// Hiragana U+3041..U+3096 and the iteration marks U+309D, U+309E sit exactly 0x60
// below their katakana.
constexpr char16_t HiraganaFirst = 0x3041;
constexpr char16_t HiraganaLast = 0x3096;
constexpr char16_t IterationFirst = 0x309D;
constexpr char16_t IterationLast = 0x309E;
constexpr char16_t KatakanaOffset = 0x60;

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString TextFold::Fold(QStringView text)
{
    // Most titles are plain ASCII, for which case is all there is to fold.
    if (IsAscii(text))
        return text.toString().toCaseFolded();
    // NFKC joins a half-width kana with its following sound mark ("ｶﾞ" to "ガ").
    QString folded = text.toString().normalized(QString::NormalizationForm_KC);
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        if ((u >= HiraganaFirst && u <= HiraganaLast) || (u >= IterationFirst && u <= IterationLast))
            c = QChar(static_cast<char16_t>(u + KatakanaOffset));
    }
    return folded.toCaseFolded();
}

} // namespace platform::ui
