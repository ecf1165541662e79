// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/FailureText.h"

namespace aircraft {

std::string FailureText(const TAircraft& entry, TransferResult result, bool waking)
{
    switch (result) {
    case TransferResult::Ok:
        return {};
    case TransferResult::WrongState:
        // `waking` tells which move failed; an aircraft already in the target state is reported
        // so.
        return waking ? "it is awake already" : "it is asleep already";
    case TransferResult::ArchiverFailed:
        return waking ? "the archiver could not unpack " + entry.Name + ".lzh; nothing was changed"
                      : "the archiver could not pack it; nothing was changed";
    case TransferResult::FileError:
        // When Sleeping still equals `waking`, the aircraft is in its starting state and nothing
        // moved; otherwise it moved and only the cleanup failed. For example, a failed wake with
        // Sleeping false reads "...the aircraft is awake".
        return entry.Sleeping == waking ? "a file could not be moved; the aircraft was left as it was"
                                        : "a file could not be deleted after the move; the aircraft is " +
                                              std::string(waking ? "awake" : "asleep");
    case TransferResult::NameClash:
        // A ClashReason, when set, replaces the generic wording after the clashing file.
        if (!entry.ClashReason.empty())
            return entry.ClashFile + " " + entry.ClashReason + ". Move or rename it first";
        return entry.ClashFile + (waking ? " is already there" : " has the same name") +
               " and belongs to another aircraft. Rename one of them first";
    case TransferResult::NothingToPack:
        return "it has no model (" + entry.Name + ".mdl) and no textures (" + entry.Name +
               ".?af), and an archive cannot be empty";
    case TransferResult::NoTrash: // a delete's, never a move's; told for completeness
        return "no trash can take " + entry.UntrashableFile + "; its files were kept";
    }
    // Reached only for a value outside the cases above.
    return "unknown error";
}

} // namespace aircraft
