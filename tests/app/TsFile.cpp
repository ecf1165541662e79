// SPDX-License-Identifier: GPL-2.0-or-later
#include "TsFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace testsupport {

// The XML is read as a stream, tracking the current context name and the current message's source,
// comment and entry; each closing message element stores them under (context, source, comment), so
// a later duplicate key overwrites an earlier one. An unreadable file fails the test and gives an
// empty map.
std::map<TsKey, TsEntry> ReadTs(const QString& path)
{
    std::map<TsKey, TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    // context carries over from message to message until the next name element; the other three
    // are reset at each message's start.
    QString context, source, comment;
    TsEntry entry;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (xml.isEndElement() && xml.name() == u"message") {
            entries[{context, source, comment}] = entry;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            source.clear();
            comment.clear();
            entry = {};
            // With numerus="yes" the translations come from the numerusform children, not from the
            // translation element's own text.
            entry.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The type is taken for plural entries too; readElementText is skipped for them, so
            // the loop goes on into the numerusform children.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!entry.numerus)
                entry.translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            entry.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QStringList Places(const QString& text)
{
    // A place is one digit: in "%10" the match is "%1".
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList places;
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    // Sorting, then removing repeats, lets two texts compare equal whatever order and how often
    // they use their places.
    places.sort();
    places.removeDuplicates();
    return places;
}

} // namespace testsupport
