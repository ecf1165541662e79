// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The results of TAircraft::Pack, Unpack and DeleteFiles. The page handlers turn
// every non-zero result into a message; the operations show nothing themselves.

#include <cstdint>

namespace aircraft {

enum TransferResult : int32_t {
    TransferOk = 0,
    // Pack of an aircraft already sleeping, or Unpack of one already available;
    // nothing was done.
    TransferWrongState = 5,
    // The archiver returned non-zero; nothing of the aircraft was moved or deleted.
    TransferArchiverFailed = 6,
    // A file step failed after the archiver succeeded (see TAircraft for what is
    // then where), or, for DeleteFiles, a deletion that counts failed.
    TransferFileError = 7,
    // Another aircraft's file stands where this one's would go (ClashFile names it);
    // nothing was done.
    TransferNameClash = 8,
    // Pack of an aircraft with neither a model nor a texture file: an archive needs
    // at least one member. Nothing was done.
    TransferNothingToPack = 9,
};

} // namespace aircraft
