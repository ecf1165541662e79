// SPDX-License-Identifier: GPL-2.0-or-later
#include "TFSPanels.h"

#include "PanelMessages.h"
#include "platform/Errors.h"
#include "platform/FileAttributes.h"
#include "platform/FileOps.h"
#include "platform/FileIO.h"

#include <algorithm>

namespace panels {

namespace {

// Blanks as the file's reader trims them: every control character and the space.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Separators between the fields of a panel line: tab, LF, VT, FF, CR and space.
bool IsSeparator(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view SkipSeparators(std::string_view s)
{
    while (!s.empty() && IsSeparator(s.front()))
        s.remove_prefix(1);
    return s;
}

// A line as text mode reads it: CR LF folded into "\n", which ends the line when the
// file gave it one.
std::string TextModeLine(std::string_view raw, bool ended)
{
    std::string line(raw);
    if (ended) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line += '\n';
    }
    return line;
}

// Text mode writes every line feed as CR LF, also one typed into a field.
void AppendInTextMode(std::string& bytes, std::string_view text)
{
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        bytes.append(text.substr(0, lf));
        bytes += "\r\n";
        text.remove_prefix(lf + 1);
    }
    bytes.append(text);
}

TFSPanel ParsePanelLine(std::string_view trimmed)
{
    const char panelChar = trimmed.front();
    std::string_view rest = SkipSeparators(trimmed.substr(1));
    const auto nameEnd = std::find_if(rest.begin(), rest.end(), IsSeparator);
    const std::string_view name(rest.begin(), nameEnd);
    rest = SkipSeparators(rest.substr(name.size()));
    return TFSPanel(panelChar, std::string(name), std::string(rest));
}

} // namespace

std::string TFSPanels::FileName() const
{
    return Folder + "\\panels\\panelset.fs6";
}

void TFSPanels::Load(std::string_view folder)
{
    Comments.clear();
    Entries.clear();
    Folder = std::string(folder);
    unreadable_ = false;
    onDisk_.reset();

    const std::string fileName = FileName();
    // Only a file that is not there at all makes an empty set; one that is there
    // but cannot be read must not be mistaken for it, or a save would replace it.
    if (!platform::GetFileAttributes(fileName))
        return;
    std::string content;
    try {
        platform::FingerprintedFile file = platform::ReadFingerprinted(fileName);
        content = std::move(file.bytes);
        onDisk_ = file.fingerprint;
    } catch (const platform::PlatformError&) {
        unreadable_ = true;
        throw;
    }
    Parse(content);
}

void TFSPanels::Parse(std::string_view content)
{
    while (!content.empty()) {
        const std::size_t lf = content.find('\n');
        const std::string_view raw = content.substr(0, lf);
        content.remove_prefix(lf == std::string_view::npos ? content.size() : lf + 1);

        // Trimming takes the line end with it, so only a comment needs the line as
        // text mode delivers it.
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty())
            continue; // no meaning as a panel line; it would only give a character-0 entry
        if (trimmed.front() == ';')
            Comments.push_back(TextModeLine(raw, lf != std::string_view::npos));
        else
            Entries.push_back(std::make_unique<TFSPanel>(ParsePanelLine(trimmed)));
    }
}

std::string TFSPanels::Serialize() const
{
    // Room for every line with its CR LF; a line feed inside a field needs one more byte.
    std::size_t size = 0;
    for (const std::string& comment : Comments)
        size += comment.size() + 2;
    for (const auto& panel : Entries)
        size += panel->PanelName.size() + panel->Description.size() + 5;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& comment : Comments) {
        AppendInTextMode(bytes, comment);
        // The last line of a file without a final line end: the panel lines that
        // follow it now must stay lines of their own.
        if (comment.empty() || comment.back() != '\n')
            bytes += "\r\n";
    }
    for (const auto& panel : Entries) {
        if (panel->PanelChar == '\0')
            continue;
        AppendInTextMode(bytes, std::string_view(&panel->PanelChar, 1));
        bytes += '\t';
        AppendInTextMode(bytes, panel->PanelName);
        bytes += '\t';
        AppendInTextMode(bytes, panel->Description);
        bytes += "\r\n";
    }
    return bytes;
}

void TFSPanels::Save()
{
    const std::string fileName = FileName();
    if (unreadable_) {
        throw platform::FileCreateError(fileName, messages::Message(texts::UnreadableWhenLoaded));
    }
    if (Keeper)
        Keeper->BeforeReplacing(history::KeptFile::PanelSet, fileName);
    platform::ReplaceFile(fileName, Serialize());
    try {
        onDisk_ = platform::FingerprintFile(fileName);
    } catch (const platform::FileOpenError&) {
        onDisk_.reset(); // the next save cannot tell, and asks
    }
}

platform::DiskChange TFSPanels::DiskChangeSinceLoad() const
{
    const std::string fileName = FileName();
    if (onDisk_)
        return platform::CompareWithDisk(fileName, *onDisk_);
    // No file was there when loaded: one that is there now came from elsewhere.
    return platform::FileExists(fileName) ? platform::DiskChange::Changed : platform::DiskChange::Unchanged;
}

void TFSPanels::Remove(const TFSPanel* panel)
{
    const auto it = std::find_if(Entries.begin(), Entries.end(),
                                 [panel](const auto& entry) { return entry.get() == panel; });
    if (it != Entries.end())
        Entries.erase(it);
}

} // namespace panels
