// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// SQLite's file layer for the journal: the system's own, with the platform's fault
// seam (platform/IoFaults.h) asked before each open, write and flush to disk, as the
// program's other write paths do. A test can thus fill the disk or break it under the
// journal as under any other file the program writes.

namespace journal {

// The name to open a database with; registers the layer on first use.
const char* SeamVfsName();

} // namespace journal
