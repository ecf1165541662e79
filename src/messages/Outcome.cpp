// SPDX-License-Identifier: GPL-2.0-or-later
#include "messages/Outcome.h"

namespace messages {

// Partly and Failed differ only in their state; only Done carries an empty message and no file.
Outcome Outcome::Partly(Message reason, std::string file)
{
    return Outcome(State::Partly, std::move(reason), std::move(file));
}

Outcome Outcome::Failed(Message reason, std::string file)
{
    return Outcome(State::Failed, std::move(reason), std::move(file));
}

} // namespace messages
