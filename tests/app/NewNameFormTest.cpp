// SPDX-License-Identifier: GPL-2.0-or-later
// The new-folder name dialog: each way of closing and the Accepted mark it leaves.

#include "DialogSeamFixture.h"
#include "app/Forms.h"
#include "app/TNewNameForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace platform::ui;

namespace {

using NewNameFormTest = testsupport::GuiTest;

void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QCoreApplication::sendEvent(target, &press);
}

struct CloseCase {
    const char* way;
    std::function<void(TNewNameForm&)> closeIt;
    int accepted;
};

TEST_F(NewNameFormTest, EachWayOfClosingSetsAccepted)
{
    const CloseCase cases[] = {
        {"OK", [](TNewNameForm& f) { f.Button1Click(); }, 1},
        {"Enter in the edit", [](TNewNameForm& f) { Key(f.Edit1, Qt::Key_Return); }, 1},
        {"keypad Enter in the edit", [](TNewNameForm& f) { Key(f.Edit1, Qt::Key_Enter); }, 1},
        {"Cancel", [](TNewNameForm& f) { f.Button2Click(); }, 0},
        {"Esc", [](TNewNameForm& f) { Key(&f, Qt::Key_Escape); }, 0},
        {"close box", [](TNewNameForm& f) { f.close(); }, 0},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.way);
        seam.OnModal("NewNameForm", [&](TForm& form) {
            auto& f = static_cast<TNewNameForm&>(form);
            // Every showing starts empty and unaccepted, whatever the last one left.
            EXPECT_EQ(f.Accepted, 0);
            EXPECT_TRUE(f.Edit1->text().isEmpty());
            f.Edit1->setText(QStringLiteral(" name as typed "));
            c.closeIt(f);
            EXPECT_FALSE(f.IsOpen());
        });
        NewNameForm->ShowModal();
        EXPECT_EQ(NewNameForm->Accepted, c.accepted);
        EXPECT_EQ(NewNameForm->Name(), " name as typed ");
        NewNameForm->Accepted = 1;
    }
}

TEST_F(NewNameFormTest, TheEditComesFirstAndOtherKeysOnlyType)
{
    seam.OnModal("NewNameForm", [](TForm& form) {
        auto& f = static_cast<TNewNameForm&>(form);
        EXPECT_EQ(f.Edit1->nextInFocusChain(), f.Button1);
        EXPECT_EQ(f.Button1->nextInFocusChain(), f.Button2);
        Key(f.Edit1, Qt::Key_Space);
        EXPECT_TRUE(f.IsOpen());
        EXPECT_EQ(f.Accepted, 0);
        f.Button2Click();
    });
    NewNameForm->ShowModal();
}

} // namespace
