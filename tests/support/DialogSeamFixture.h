// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The base of the GUI tests: a temporary Wine-style prefix, the dialog seam answering
// every message box and modal form, and the program's nine windows. A test fails on a
// message box or form it did not expect, on an answer it queued but nobody asked for,
// and on a modal window left open.

#include "TempPrefix.h"
#include "platform/ui/DialogSeam.h"
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a complete settings file, so that the main window takes the normal path
    // at start: FS95 in C:\FSFW with garage C:\FSFW\Garage, FS 5.1 in C:\Fltsim5.
    void WriteSettings(const std::string& fsfw = "C:\\FSFW", const std::string& fsfwGarage = "C:\\FSFW\\Garage",
                       const std::string& fs5 = "C:\\Fltsim5", const std::string& fs5Garage = "C:\\Fltsim5\\garage",
                       bool saveOldList = true);

    // Puts the program's session on FS95 in `sim` with the garage `garage`, as if the
    // preferences said so and the user had just chosen it.
    void UseSimulator(const std::string& sim, const std::string& garage);

    // Creates the nine windows and runs the main window's start sequence. The test
    // queues the answers that the start asks for (the archiver warning, if the library
    // is not built) before calling it.
    void StartProgram();

    TempPrefix prefix;
    platform::ui::DialogSeam seam;
};

} // namespace testsupport
