// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a command writes on standard output: UTF-8 lines of tab-separated fields, or
// with --json one JSON document at the end. Texts from files arrive as code page 932
// bytes and are decoded here, never earlier.

#include <QJsonArray>
#include <QJsonObject>

#include <ostream>
#include <string>
#include <vector>

namespace commands {

class CommandOutput {
public:
    CommandOutput(std::ostream& out, bool json) : out_(out), json_(json) {}

    // One add-on: its state word, kind, file and title (file and title: code page 932).
    void Addon(const char* state, const char* kind, const std::string& file, const std::string& title);
    // A line of UTF-8 fields; in JSON an object of the given keys under `list`.
    void Fields(const char* list, const std::vector<std::pair<const char*, std::string>>& fields);
    // A line of text only the text output has (a JSON document says it by values).
    void TextLine(const std::string& utf8);
    // A value of the document (ignored in text, where the lines say it).
    void Value(const char* key, const QJsonValue& value) { document_.insert(QString::fromUtf8(key), value); }

    // Writes the JSON document; nothing in text.
    void Finish();

private:
    std::ostream& out_;
    bool json_;
    QJsonObject document_;
};

} // namespace commands
