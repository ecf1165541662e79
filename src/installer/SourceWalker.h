// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Walks what users download, member by member: a folder, a ZIP (as PKZIP 2 and later
// wrote them), 7z, RAR and CAB archives through libarchive, LZH archives through our
// own archiver library, a self-extracting ".exe" holding a ZIP or an LZH archive (read,
// never run), and archives inside the source, one level deep.
//
// Nothing in the source is changed. Copies that a read needs go to a scratch folder of
// the walker's own.

#include "installer/ScratchFolder.h"
#include "installer/Source.h"

#include <filesystem>
#include <memory>
#include <string>

namespace archiver {
class ArchiverLink;
}

namespace installer {

class SourceWalker {
public:
    // `archiver` reads LZH archives; without one (null), an LZH archive is a source
    // that cannot be read, and the message says why.
    explicit SourceWalker(archiver::ArchiverLink* archiver);
    ~SourceWalker();

    // Calls `visit` for every member of the source at `source` (a host path). Throws
    // SourceError when the source cannot be read (naming it and giving the library's
    // reason), and when a member passes a limit (UnpackLimits.h) or cannot be read as
    // `visit` reads it. An archive inside the source that cannot be read is handed to
    // `visit` with its problem instead. Each walk reads the source afresh.
    void Walk(const std::filesystem::path& source, const Visitor& visit);

    // True when the name ends like an archive this walker opens.
    static bool IsArchiveName(std::string_view name);

private:
    class Walk_;
    ScratchFolder& Scratch();

    archiver::ArchiverLink* archiver_;
    std::unique_ptr<ScratchFolder> scratch_;
};

} // namespace installer
