// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"

#include "app/MainWindow.h"
#include "session/Session.h"

#include <QApplication>

namespace testsupport {

void ShowActive(QWidget& window)
{
    QApplication::processEvents(); // a hide before must be done with first
    window.show();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

GuiTest::GuiTest() = default;

GuiTest::~GuiTest() = default;

void GuiTest::TearDown()
{
    for (const std::string& failure : seam.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
    EndProgram();
}

void GuiTest::WriteSettings(const std::string& fsfw, const std::string& fsfwGarage, const std::string& fs5,
                            const std::string& fs5Garage, bool saveOldList)
{
    session::Session writer;
    writer.StorePreferences({{fsfw, fsfwGarage}, {fs5, fs5Garage}, saveOldList});
    writer.StoreWindowPlace({120, 366, 547});
}

MainWindow& GuiTest::Program(const std::string& archiverLibrary)
{
    if (!program_)
        program_ = std::make_unique<MainWindow>(archiverLibrary);
    return *program_;
}

MainWindow& GuiTest::StartProgram(const std::string& archiverLibrary)
{
    MainWindow& window = Program(archiverLibrary);
    window.FormShow();
    return window;
}

void GuiTest::EndProgram()
{
    program_.reset();
}

} // namespace testsupport
