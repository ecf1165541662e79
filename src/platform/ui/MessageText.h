// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Messages reach a message box as English text, composed by models that know no Qt
// ("Cannot open file "C:\FSFW\a.air": no such drive or name") and by the forms. On
// screen they are shown in the user's language: the text is matched whole against the
// patterns the program composes its messages from, the pattern that matches is
// translated, and the parts it leaves open (names from files, numbers, the reasons
// that are messages of their own) are put back in, the reasons translated the same
// way. A text that matches no pattern, and every name from a file, is shown as it is.
// The English text itself never changes: tests and the seam see it.

#include <QString>

#include <span>

namespace platform::ui {

// The English patterns, with %1, %2 ... for their open parts, and the translation
// context they are marked in (QT_TRANSLATE_NOOP): whole messages, and the reasons
// that may fill their parts. Only a part is ever taken for a reason, so a name from a
// file is left alone unless it is a reason word for word. Kept for the program's run;
// the texts must outlive it.
void SetMessagePatterns(const char* context, std::span<const char* const> messages,
                        std::span<const char* const> reasons);

// The text in the user's language, as far as the patterns and the translations reach.
QString TranslateMessage(const QString& text);

} // namespace platform::ui
