// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/FailureText.h"

namespace sets {

// Ok gives an empty text, so a caller can take an empty result as success.
std::string AircraftFailure(const aircraft::TAircraft& entry, aircraft::TransferResult result, bool waking)
{
    using aircraft::TransferResult;
    switch (result) {
    case TransferResult::Ok:
        return {};
    case TransferResult::WrongState:
        // The text names the state the step asked for, which the entry already had.
        return waking ? "it is awake already" : "it is asleep already";
    case TransferResult::ArchiverFailed:
        return waking ? "the archiver could not unpack " + entry.Name + ".lzh; nothing was changed"
                      : "the archiver could not pack it; nothing was changed";
    case TransferResult::FileError:
        // `entry.Sleeping == waking` holds when the entry still shows the state it had before the
        // step. For example, waking a sleeping aircraft that is still Sleeping means the move
        // failed. Otherwise the state changed and only the later delete failed.
        return entry.Sleeping == waking ? "a file could not be moved; the aircraft was left as it was"
                                        : "a file could not be deleted after the move; the aircraft is " +
                                              std::string(waking ? "awake" : "asleep");
    case TransferResult::NameClash:
        return entry.ClashFile + " is in the way and belongs to another aircraft; rename one of them first";
    case TransferResult::NothingToPack:
        return "it has no model (" + entry.Name + ".mdl) and no textures (" + entry.Name +
               ".?af), and an archive cannot be empty";
    case TransferResult::NoTrash: // a delete's, never a move's; told for completeness
        return "no trash can take " + entry.UntrashableFile + "; its files were kept";
    }
    // Reached only for a result value that none of the cases above name, such as one cast from an
    // integer.
    return "unknown error";
}

std::string SituationFailure(const situations::TSituation& entry, situations::MoveResult result, bool waking)
{
    switch (result) {
    case situations::MoveResult::Moved:
        return {};
    case situations::MoveResult::Refused:
        // The folder named is the one the file was going to: the pilots folder when waking, the
        // garage when putting to sleep.
        return std::string("a file ") + entry.FileName + " is in the " + (waking ? "pilots folder" : "garage") +
               " already and belongs to another situation";
    case situations::MoveResult::Failed:
        return "the file could not be moved";
    }
    return "unknown error";
}

} // namespace sets
