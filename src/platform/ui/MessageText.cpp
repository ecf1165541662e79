// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/MessageText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace platform::ui {
namespace {

struct Pattern {
    const char* text;
    QRegularExpression match;
    std::vector<int> parts; // the number of each open part, in the order they appear
    qsizetype fixedLength;  // letters that are not open parts: the more, the surer
    // The fixed text before the first open part and after the last: a text that does
    // not start and end so cannot match, and is turned away without the expression,
    // which is then never even compiled.
    QString head;
    QString tail;

    bool CanMatch(const QString& candidate) const
    {
        if (candidate.size() < fixedLength || !candidate.startsWith(head))
            return false;
        // "$" also matches before a newline that ends the text.
        return candidate.endsWith(tail) || (candidate.endsWith(QLatin1Char('\n')) && candidate.chopped(1).endsWith(tail));
    }
};

const char* patternContext = "";
std::vector<Pattern> messagePatterns;
std::vector<Pattern> reasonPatterns;

// "Can't delete %1" -> ^Can't delete (.*?)$; every part is as short as the whole
// match allows, so a reason holding ": " stays in the last part.
Pattern Compile(const char* text)
{
    static const QRegularExpression part(QStringLiteral("%([1-9])"));
    const QString source = QString::fromUtf8(text);
    Pattern compiled{text, {}, {}, 0, {}, {}};
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = part.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString fixed = source.mid(from, m.capturedStart() - from);
        if (compiled.parts.empty())
            compiled.head = fixed;
        expression += QRegularExpression::escape(fixed) + QStringLiteral("(.*?)");
        compiled.fixedLength += fixed.size();
        compiled.parts.push_back(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    compiled.tail = source.mid(from);
    if (compiled.parts.empty())
        compiled.head = compiled.tail;
    expression += QRegularExpression::escape(compiled.tail) + QStringLiteral("$");
    compiled.fixedLength += compiled.tail.size();
    compiled.match = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return compiled;
}

// Puts the parts into a translated pattern in one pass, so that a part holding "%2"
// is not taken for a place.
QString Fill(const QString& translated, const std::vector<QString>& parts)
{
    QString text;
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const QChar c = translated[i];
        if (c == QLatin1Char('%') && i + 1 < translated.size() && translated[i + 1] >= QLatin1Char('1')
            && translated[i + 1] <= QLatin1Char('9')) {
            const auto number = static_cast<std::size_t>(translated[i + 1].digitValue());
            if (number <= parts.size()) {
                text += parts[number - 1];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// Reasons nest a few levels at most ("Cannot read ...: area record 3: its title ...").
QString Translate(const QString& text, const std::vector<Pattern>& patterns, int depth)
{
    if (depth > 4 || text.isEmpty())
        return text;
    for (const Pattern& pattern : patterns) {
        if (!pattern.CanMatch(text))
            continue;
        const QRegularExpressionMatch m = pattern.match.match(text);
        if (!m.hasMatch())
            continue;
        std::vector<QString> parts(pattern.parts.size());
        for (std::size_t i = 0; i < pattern.parts.size(); ++i) {
            const auto number = static_cast<std::size_t>(pattern.parts[i]);
            if (number >= 1 && number <= parts.size())
                parts[number - 1] = Translate(m.captured(static_cast<int>(i + 1)), reasonPatterns, depth + 1);
        }
        return Fill(QCoreApplication::translate(patternContext, pattern.text), parts);
    }
    return text;
}

std::vector<Pattern> CompileAll(std::span<const char* const> texts)
{
    std::vector<Pattern> patterns;
    for (const char* text : texts)
        patterns.push_back(Compile(text));
    // "%1 at offset %2 runs to the end of the file without its closing zero byte"
    // before "%1 at offset %2 runs to the end of the file": the pattern with more
    // fixed text is the more particular one.
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Pattern& a, const Pattern& b) { return a.fixedLength > b.fixedLength; });
    return patterns;
}

} // namespace

void SetMessagePatterns(const char* context, std::span<const char* const> messages,
                        std::span<const char* const> reasons)
{
    patternContext = context;
    messagePatterns = CompileAll(messages);
    reasonPatterns = CompileAll(reasons);
}

QString TranslateMessage(const QString& text)
{
    return Translate(text, messagePatterns, 0);
}

} // namespace platform::ui
