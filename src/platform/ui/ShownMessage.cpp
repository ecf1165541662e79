// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/ShownMessage.h"

#include "platform/CodePage.h"

#include <QCoreApplication>

namespace platform::ui {
namespace {

// The English pattern for this count, %n filled as Qt fills it.
QString EnglishPattern(const messages::Message& message)
{
    const messages::Text& text = *message.Id();
    const auto& count = message.Count();
    // The English plural applies only to a text that counts and to a count other than 1: a count
    // of 3 takes englishPlural with %n made "3", while a count of 1, or no count at all, takes
    // english.
    const bool plural = text.Counts() && count && *count != 1;
    QString pattern = QString::fromUtf8(plural ? text.englishPlural : text.english);
    if (count)
        pattern.replace(QStringLiteral("%n"), QString::number(*count));
    return pattern;
}

QString TranslatedPattern(const messages::Message& message)
{
    const messages::Text& text = *message.Id();
    const auto& count = message.Count();
    const int n = count ? static_cast<int>(*count) : -1;
    // With no count, n is -1, so Qt picks no plural form.
    QString translated = QCoreApplication::translate(text.context, text.english, text.englishPlural, n);
    // Untranslated, Qt gives back the singular: the English plural is ours to choose.
    QString untranslated = QString::fromUtf8(text.english);
    if (count)
        untranslated.replace(QStringLiteral("%n"), QString::number(*count));
    // If the result equals the English singular, no translation was found, and the English form
    // for the count is used instead, so that a count of 3 does not read in the singular.
    return translated == untranslated ? EnglishPattern(message) : translated;
}

} // namespace

QString Shown(const messages::Message& message)
{
    if (message.Empty())
        return {};
    const auto& arguments = message.Arguments();
    // The pattern is cut as UTF-8 bytes, so each fixed piece is decoded from UTF-8 again.
    const QByteArray pattern = TranslatedPattern(message).toUtf8();
    QString shown;
    for (const messages::Piece& piece : messages::CutAtPlaces(std::string_view(pattern.constData(), pattern.size()),
                                                              arguments.size())) {
        if (piece.place < 0) {
            shown += QString::fromUtf8(piece.text.data(), static_cast<qsizetype>(piece.text.size()));
            continue;
        }
        const messages::Argument& argument = arguments[static_cast<std::size_t>(piece.place)];
        // Bytes from a file are decoded from code page 932, host text is already UTF-8, and a
        // number is written in decimal; anything else is a reason, shown by this same function.
        if (const std::string* bytes = argument.Bytes())
            shown += QString::fromStdString(Cp932ToUtf8(*bytes));
        else if (const messages::HostText* host = argument.Host())
            shown += QString::fromStdString(host->utf8);
        else if (const long long* number = argument.Number())
            shown += QString::number(*number);
        else
            shown += Shown(*argument.Reason());
    }
    return shown;
}

} // namespace platform::ui
