// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/CommandOutput.h"

#include "platform/CodePage.h"

#include <QJsonDocument>

namespace commands {

// The fields go in the order state, kind, file, title, with file and title decoded from code page
// 932 here.
void CommandOutput::Addon(const char* state, const char* kind, const std::string& file, const std::string& title)
{
    Fields("addons", {{"state", state},
                      {"kind", kind},
                      {"file", platform::Cp932ToUtf8(file)},
                      {"title", platform::Cp932ToUtf8(title)}});
}

void CommandOutput::Fields(const char* list, const std::vector<std::pair<const char*, std::string>>& fields)
{
    if (!json_) {
        // A tab or line break inside a title would split the line for whoever reads it.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The fields are written in the order given, separated by tabs, one add-on per line.
            std::string text = fields[i].second;
            for (char& c : text)
                if (c == '\t' || c == '\n' || c == '\r')
                    c = ' ';
            out_ << (i ? "\t" : "") << text;
        }
        out_ << '\n';
        return;
    }
    QJsonObject object;
    for (const auto& [key, value] : fields)
        object.insert(QString::fromUtf8(key), QString::fromStdString(value));
    const QString name = QString::fromUtf8(list);
    // value() returns a copy of the array, so the array is extended and put back; it grows over
    // the calls until Finish.
    QJsonArray array = document_.value(name).toArray();
    array.append(object);
    document_.insert(name, array);
}

// Writes nothing with --json.
void CommandOutput::TextLine(const std::string& utf8)
{
    if (!json_)
        out_ << utf8 << '\n';
}

void CommandOutput::Finish()
{
    // The JSON document is written only here, so Finish comes after the last Fields or Value call;
    // both modes flush.
    if (json_)
        out_ << QJsonDocument(document_).toJson(QJsonDocument::Indented).toStdString();
    out_.flush();
}

} // namespace commands
