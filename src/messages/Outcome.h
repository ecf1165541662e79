// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How an operation that may not come through ended: done, partly done, or failed.
// What was done is the operation's own to tell (the entries moved, the files
// written); the outcome says why it stopped: the file in the way and the reason, as a
// message. Expected failures are outcomes; exceptions are left for what the program
// reports as an error.

#include "messages/Message.h"

#include <string>

namespace messages {

class Outcome {
public:
    enum class State { Done, Partly, Failed };

    static Outcome Done() { return Outcome(State::Done, {}, {}); }
    // Some of it was done before `reason` stopped it (a failure part way, a Cancel).
    static Outcome Partly(Message reason, std::string file = {});
    // Nothing was done.
    static Outcome Failed(Message reason, std::string file = {});

    State Ended() const { return state_; }
    bool IsDone() const { return state_ == State::Done; }
    // The file that stood in the way, as the files name it; empty when none did.
    const std::string& File() const { return file_; }
    const Message& Reason() const { return reason_; }

    bool operator==(const Outcome& other) const = default;

private:
    Outcome(State state, Message reason, std::string file)
        : state_(state), reason_(std::move(reason)), file_(std::move(file))
    {
    }

    State state_;
    Message reason_;
    std::string file_;
};

} // namespace messages
