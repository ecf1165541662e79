// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The base of the GUI tests: a temporary Wine-style prefix and the dialog seam
// answering every message box and modal form; the program's main window when a test
// asks for it. A test fails on a message box or form it did not expect, on an answer
// it queued but nobody asked for, and on a modal window left open.

#include "TempPrefix.h"
#include "platform/ui/DialogSeam.h"
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class MainWindow;
class QWidget;

namespace testsupport {

// Shows a window as the user has it: visible and, as far as the platform lets a test
// activate it, active, so that moving the focus sends the focus events a screen sends
// (Qt's own choice of a default button follows them).
void ShowActive(QWidget& window);

// A library that loads and has no "Unlha": a start on it asks nothing and never calls
// into an archiver (see tests/platform/ProbeLibrary.cpp).
inline constexpr const char* NoArchiver = "orvikprobe.dll";

class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;
    void TearDown() override;

    // Writes a complete settings file, so that the main window takes the normal path
    // at start: FS95 in C:\FSFW with garage C:\FSFW\Garage, FS 5.1 in C:\Fltsim5, the
    // window at its designed place.
    void WriteSettings(const std::string& fsfw = "C:\\FSFW", const std::string& fsfwGarage = "C:\\FSFW\\Garage",
                       const std::string& fs5 = "C:\\Fltsim5", const std::string& fs5Garage = "C:\\Fltsim5\\garage",
                       bool saveOldList = true);

    // The main window with its dialogs, made on first use with the archiver library of
    // that Windows name; nothing is shown.
    MainWindow& Program(const std::string& archiverLibrary = "unlha32.dll");
    // Makes the main window and runs its start sequence. The test queues the answers
    // that the start asks for (the archiver warning, the first start's Preferences)
    // before calling it.
    MainWindow& StartProgram(const std::string& archiverLibrary = "unlha32.dll");
    // Destroys the main window, as the end of a run does.
    void EndProgram();

    TempPrefix prefix;
    platform::ui::DialogSeam seam;

private:
    std::unique_ptr<MainWindow> program_;
};

} // namespace testsupport
