// SPDX-License-Identifier: GPL-2.0-or-later
#include "DialogSeamFixture.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "session/Session.h"

#include <QApplication>

namespace testsupport {

void GuiTest::SetUp()
{
    // Every GUI test starts with the program's forms created.
    CreateForms();
}

void GuiTest::TearDown()
{
    // Seam failures collected during the test are reported here, before the forms go.
    for (const std::string& failure : seam.Failures())
        ADD_FAILURE() << failure;
    // Checked before DestroyForms, so a modal left open is reported rather than torn down
    // unnoticed.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
    DestroyForms();
}

void GuiTest::WriteSettings(const std::string& fsfw, const std::string& fsfwGarage, const std::string& fs5,
                            const std::string& fs5Garage, bool saveOldList)
{
    // A separate session writes the settings; the program's own session is not touched.
    session::Session writer;
    writer.StorePreferences({{fsfw, fsfwGarage}, {fs5, fs5Garage}, saveOldList});
    writer.StoreWindowPlace({120, 366, 547});
}

void GuiTest::UseSimulator(const std::string& sim, const std::string& garage)
{
    // Acts on the main form's session, unlike the situation page fixture's version.
    KestroForm->Session.StorePreferences({{sim, garage}, session::Session::DefaultFolders(session::Simulator::Fs5), true});
    KestroForm->Session.Select(session::Simulator::Fs95);
}

void GuiTest::StartProgram()
{
    KestroForm->FormShow();
}

} // namespace testsupport

