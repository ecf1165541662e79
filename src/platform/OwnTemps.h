// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The names of our temporary files, and the removal of those a killed run left.
//
// A temporary file of ours is hidden and says which run made it:
//
//   .orvik-<pid>-<start>-<random>.tmp            a file in the making
//   .orvik-<pid>-<start>-<random>.old.<name>     <name>, set aside while it is replaced
//
// <start> is the process's start time (clock ticks since boot, /proc/<pid>/stat), so a
// process id used again later does not pass for the run that made the file. While its
// run writes, a file in the making is also held by an flock. A file whose run is gone
// and that nobody holds is a leftover: SweepLeftovers removes it, and puts a set-aside
// file back when its name is free (the run was killed between the two renames of a
// replace). The archiver's files of former versions (".unlha32-<random>.tmp") tell no
// run; one untouched for an hour is a leftover too.

#include <filesystem>

namespace platform {

// A free name for a temporary file of this run in `folder`.
std::filesystem::path NewTempName(const std::filesystem::path& folder);

// A free name in target's folder for setting `target` aside while it is replaced. A
// target name over 200 bytes does not fit in it: that set-aside name ends in ".old"
// alone and is never taken for a leftover.
std::filesystem::path NewSetAsideName(const std::filesystem::path& target);

// Removes the leftovers of runs that are gone from `folder` (not its subfolders).
// Quiet: a leftover that cannot be removed stays for a later run.
void SweepLeftovers(const std::filesystem::path& folder);

// The same, at most once per folder in this process: the first file this process
// writes in a folder calls it, which keeps a leftover from outliving the next run
// that writes there.
void SweepLeftoversOnce(const std::filesystem::path& folder);

} // namespace platform
