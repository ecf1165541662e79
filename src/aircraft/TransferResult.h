// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The results of TAircraft::Pack, Unpack and DeleteFiles. The page handlers turn
// every result but Ok into a message; the operations show nothing themselves. The
// numbers are the ones the operations were first described with.

#include <cstdint>

namespace aircraft {

enum class TransferResult : int32_t {
    Ok = 0,
    // Pack of an aircraft already sleeping, or Unpack of one already available;
    // nothing was done.
    WrongState = 5,
    // The archiver returned non-zero; nothing of the aircraft was moved or deleted.
    ArchiverFailed = 6,
    // A file step failed after the archiver succeeded (see TAircraft for what is
    // then where), or, for DeleteFiles, a deletion that counts failed.
    FileError = 7,
    // Another aircraft's file stands where this one's would go (ClashFile names it);
    // nothing was done.
    NameClash = 8,
    // Pack of an aircraft with neither a model nor a texture file: an archive needs
    // at least one member. Nothing was done.
    NothingToPack = 9,
};

} // namespace aircraft
