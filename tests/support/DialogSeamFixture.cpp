// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/Registry.h"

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

void GuiTest::SetUp()
{
    CreateForms();
}

void GuiTest::TearDown()
{
    for (const std::string& failure : seam.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
    DestroyForms();
}

void GuiTest::WriteSettings(const std::string& fsfw, const std::string& fsfwGarage, const std::string& fs5,
                            const std::string& fs5Garage, int saveOldList)
{
    platform::RegistryKey key = platform::RegistryKey::OpenSettingsKey();
    key.WriteValues({
        {"WindowTop", {platform::RegDword, std::string("\x78\0\0\0", 4)}},
        {"WindowLeft", {platform::RegDword, std::string("\x6e\x01\0\0", 4)}},
        {"WindowHeight", {platform::RegDword, std::string("\x23\x02\0\0", 4)}},
        {"FSFWPath", {platform::RegSz, fsfw}},
        {"FSFWGaragePath", {platform::RegSz, fsfwGarage}},
        {"FS5Path", {platform::RegSz, fs5}},
        {"FS5GaragePath", {platform::RegSz, fs5Garage}},
        {"SaveOldList", {platform::RegDword, std::string(1, static_cast<char>(saveOldList)) + std::string(3, '\0')}},
    });
}

void GuiTest::StartProgram()
{
    KestroForm->FormShow();
}

} // namespace testsupport

