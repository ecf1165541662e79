// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One message of the program, as its English whole sentence: %1 ... %9 stand for what
// is put in (names from files, numbers, reasons that are messages of their own), and
// a text that counts has %n and a plural form. A translator gets the whole sentence
// and may put its places in any order.
//
// Texts are defined with the macros below, which the translation tools collect:
//
//   inline constexpr messages::Text CantDelete = ORVIK_MESSAGE("Message", "Can't delete %1");
//   inline constexpr messages::Text Slept =
//       ORVIK_MESSAGES("Message", "%n aircraft was put to sleep.", "%n aircraft were put to sleep.");

namespace messages {

struct Text {
    const char* context;
    const char* english;
    // The English for any count but one; null when the text does not count.
    const char* englishPlural;

    bool Counts() const { return englishPlural != nullptr; }
};

} // namespace messages

#define ORVIK_MESSAGE(context, english) ::messages::Text{context, english, nullptr}
#define ORVIK_MESSAGES(context, singular, plural) ::messages::Text{context, singular, plural}
