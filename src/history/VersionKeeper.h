// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Told by the models that rewrite a file whole (the scenery library, the panel set)
// just before a save replaces it, so that its bytes can be kept as a version. The
// models know nothing of where versions go; the window and the command line hand
// them a keeper for the length of a recorded change.

#include <string_view>

namespace history {

enum class KeptFile { Library, PanelSet };

class VersionKeeper {
public:
    virtual ~VersionKeeper() = default;

    // The file at `winPath` (as the simulator names it; it may not exist yet) is
    // about to be replaced. Throws platform::FileCreateError naming the file and why
    // when its bytes could not be kept: the save must then not go on.
    virtual void BeforeReplacing(KeptFile file, std::string_view winPath) = 0;
};

} // namespace history
