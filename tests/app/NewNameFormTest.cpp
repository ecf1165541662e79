// SPDX-License-Identifier: GPL-2.0-or-later
// The new-folder name dialog: each way of closing and what it hands back.

#include "DialogSeamFixture.h"
#include "Widgets.h"
#include "app/TNewNameForm.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace platform::ui;
using testsupport::Click;
using testsupport::Find;

namespace {

// owner is declared first, so the form is built after its parent and destroyed before it.
class NewNameFormTest : public testsupport::GuiTest {
protected:
    QWidget owner;
    TNewNameForm form{&owner};
};

// Edit1 is the name field the dialog hands back.
QLineEdit& Name(TForm& f)
{
    return Find<QLineEdit>(f, "Edit1");
}

// accepted says whether Execute must return the typed text or nothing.
struct CloseCase {
    const char* way;
    std::function<void(TForm&)> closeIt;
    bool accepted;
};

TEST_F(NewNameFormTest, EachWayOfClosingSaysWhetherTheNameCounts)
{
    // Three ways accept and three refuse. The typed text keeps its leading and trailing spaces, so
    // an accepted Execute must return it untrimmed.
    const CloseCase cases[] = {
        {"OK", [](TForm& f) { Click(f, "Button1"); }, true},
        {"Enter in the edit", [](TForm& f) { testsupport::Press(Name(f), Qt::Key_Return, QStringLiteral("\r")); }, true},
        {"keypad Enter in the edit", [](TForm& f) { testsupport::Press(Name(f), Qt::Key_Enter); }, true},
        {"Cancel", [](TForm& f) { Click(f, "Button2"); }, false},
        {"Esc", [](TForm& f) { testsupport::Press(f, Qt::Key_Escape); }, false},
        {"close box", [](TForm& f) { f.close(); }, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.way);
        // The same form object serves every case, so the empty-edit check below catches text kept
        // from the previous showing.
        seam.OnModal("NewNameForm", [&](TForm& f) {
            // Every showing starts empty, whatever the last one left.
            EXPECT_TRUE(Name(f).text().isEmpty());
            Name(f).setText(QStringLiteral(" name as typed "));
            c.closeIt(f);
            EXPECT_FALSE(f.IsOpen());
        });
        // Execute returns the text only when the dialog was accepted, and an empty optional
        // otherwise.
        const std::optional<QString> named = form.Execute();
        if (c.accepted)
            EXPECT_EQ(named, QStringLiteral(" name as typed "));
        else
            EXPECT_FALSE(named.has_value());
    }
}

// The tab order is the edit, then Button1, then Button2. A Space typed into the edit only types
// and leaves the form open, so the handler has to close it with Button2.
TEST_F(NewNameFormTest, TheEditComesFirstAndOtherKeysOnlyType)
{
    seam.OnModal("NewNameForm", [](TForm& f) {
        EXPECT_EQ(Name(f).nextInFocusChain(), &Find<QPushButton>(f, "Button1"));
        EXPECT_EQ(Find<QPushButton>(f, "Button1").nextInFocusChain(), &Find<QPushButton>(f, "Button2"));
        testsupport::Press(Name(f), Qt::Key_Space, QStringLiteral(" "));
        EXPECT_TRUE(f.IsOpen());
        Click(f, "Button2");
    });
    EXPECT_FALSE(form.Execute().has_value());
}

} // namespace
