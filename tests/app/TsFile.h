// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The entries of a Qt translation source (.ts), as the translation tests read it.

#include <QString>
#include <QStringList>

#include <map>
#include <tuple>

namespace testsupport {

struct TsEntry {
    QStringList translations; // one, or one per plural form of a text that counts
    QString type;             // "unfinished", "vanished", "obsolete" or empty when finished
    bool numerus = false;
};

// (context, source, comment) -> entry. A text that counts (ORVIK_MESSAGES) has its
// English plural as its comment.
using TsKey = std::tuple<QString, QString, QString>;
std::map<TsKey, TsEntry> ReadTs(const QString& path);

// The places %1 ... %9 of a text, sorted, each once.
QStringList Places(const QString& text);

} // namespace testsupport
