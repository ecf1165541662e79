// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The two simulators the program keeps, and the name that stands for each in the
// settings' values ("FSFWPath", "FS5Path") and as the folder of its sets.

namespace session {

enum class Simulator { Fs95, Fs5 };

constexpr const char* SimulatorKey(Simulator simulator)
{
    return simulator == Simulator::Fs5 ? "FS5" : "FSFW";
}

} // namespace session
