// SPDX-License-Identifier: GPL-2.0-or-later
#include "SceneryGuiTest.h"
#include "Widgets.h"

#include "scenery/TVis.h"
#include "scenery/forms/SceneryPage.h"
#include "scenery/forms/TVisInfoDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace platform::ui;

namespace {

constexpr unsigned Refusal = MB_OK | MB_ICONEXCLAMATION;

using testsupport::Click;
using testsupport::Find;

QLineEdit& Title(TForm& d)
{
    return Find<QLineEdit>(d, "Edit1");
}

QPlainTextEdit& Description(TForm& d)
{
    return Find<QPlainTextEdit>(d, "Memo1");
}

class TVisInfoDialogTest : public scenerytest::SceneryGuiTest {
protected:
    // Shows the dialog on the library modally and lets the driver work it; returns
    // whether OK stored the texts.
    bool Show(std::function<void(TForm&)> driver)
    {
        seam.OnModal("VisInfoDialog", [driver](TForm& form) { driver(form); });
        return information->Execute(vis);
    }
};

TEST_F(TVisInfoDialogTest, OkStoresBothTextsAndMarksTheLibraryModified)
{
    EXPECT_TRUE(Show([](TForm& d) {
        EXPECT_EQ(Title(d).text().toStdString(), "Orvik sample scenery");
        EXPECT_EQ(Description(d).toPlainText().toStdString(), "Sample library\nfor the tests");
        Click(d, "Button1"); // unchanged, still a change
    }));
    EXPECT_TRUE(vis.Modified);
    EXPECT_EQ(vis.Title, "Orvik sample scenery");
    EXPECT_EQ(vis.Description, "Sample library\r\nfor the tests");

    Show([](TForm& d) {
        Title(d).setText(QStringLiteral("日本の風景"));
        Description(d).setPlainText(QStringLiteral("one\ntwo\nthree"));
        Click(d, "Button1");
    });
    EXPECT_EQ(vis.Title, "\x93\xfa\x96\x7b\x82\xcc\x95\x97\x8c\x69"); // code page 932
    EXPECT_EQ(vis.Description, "one\r\ntwo\r\nthree");

    // The texts reach the file with the next save, as one description.
    page->SaveLibrary();
    const std::string file = prefix.ReadFile(LibFile);
    EXPECT_NE(file.find(std::string("one\r\ntwo\r\nthree") + '\0'), std::string::npos);
    Show([](TForm& d) {
        EXPECT_EQ(Title(d).text(), QStringLiteral("日本の風景"));
        Click(d, "Button2");
    });
}

TEST_F(TVisInfoDialogTest, CancelEscapeAndCloseBoxChangeNothing)
{
    const std::function<void(TForm&)> ways[] = {
        [](TForm& d) { Click(d, "Button2"); },
        [](TForm& d) {
            testsupport::Press(d, Qt::Key_Escape);
        },
        [](TForm& d) { d.close(); },   // close box
    };
    for (const auto& leave : ways) {
        EXPECT_FALSE(Show([&leave](TForm& d) {
            Title(d).setText(QStringLiteral("edited"));
            Description(d).setPlainText(QStringLiteral("edited"));
            leave(d);
        }));
        EXPECT_EQ(vis.Title, "Orvik sample scenery");
        EXPECT_EQ(vis.Description, "Sample library\r\nfor the tests");
        EXPECT_FALSE(vis.Modified);
    }
    // What was typed and cancelled is not seen again.
    Show([](TForm& d) {
        EXPECT_EQ(Title(d).text().toStdString(), "Orvik sample scenery");
        Click(d, "Button2");
    });
}

// Texts the file cannot hold are refused at OK, naming the limit; the dialog stays open.
TEST_F(TVisInfoDialogTest, OkRefusesTextsTheLibraryCannotHold)
{
    struct Case {
        const char* name;
        QString title;
        QString description;
        const char* message;
    };
    const Case cases[] = {
        {"title of 256 bytes", QString(256, 'x'), QString(),
         "The title is 256 bytes long; the library holds at most 255 bytes."},
        {"128 double-byte characters", QString(128, QChar(0x65E5)), QString(),
         "The title is 256 bytes long; the library holds at most 255 bytes."},
        // 1022 bytes of text and one line break, which the file holds as CR LF.
        {"description of 1024 bytes", QString(),
         QString(511, 'a') + QChar('\n') + QString(511, 'b'),
         "The description is 1024 bytes long; the library holds at most 1023 bytes."},
        {"character outside the code page", QStringLiteral("snow \u2603"), QString(),
         "The title holds the character U+2603, which the library's code page (932) cannot hold."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seam.Answer(c.message, "VIS Infomation", Refusal, IDOK);
        Show([&c](TForm& d) {
            Title(d).setText(c.title);
            Description(d).setPlainText(c.description);
            Click(d, "Button1");
            EXPECT_TRUE(d.IsOpen());
            Click(d, "Button2");
        });
        EXPECT_FALSE(vis.Modified);
        EXPECT_EQ(vis.Title, "Orvik sample scenery");
    }
    // The largest texts the file holds are taken.
    Show([](TForm& d) {
        Title(d).setText(QString(255, 'x'));
        Description(d).setPlainText(QString(1023, 'y'));
        Click(d, "Button1");
    });
    EXPECT_EQ(vis.Title.size(), 255u);
    EXPECT_EQ(vis.Description.size(), 1023u);
    EXPECT_NO_THROW(vis.Save());
    EXPECT_FALSE(vis.Modified);
}

TEST_F(TVisInfoDialogTest, CancelIsFirstInTheTabOrderAndNoButtonIsDefault)
{
    TVisInfoDialog& d = *information;
    auto& ok = Find<QPushButton>(d, "Button1");
    auto& cancel = Find<QPushButton>(d, "Button2");
    // The tab order from Cancel on, leaving out the parts inside the memo box.
    const std::vector<QWidget*> controls = {&ok, &cancel, &Title(d), &Description(d)};
    std::vector<QWidget*> order;
    for (QWidget* w = &cancel; order.size() < controls.size(); w = w->nextInFocusChain()) {
        if (std::find(controls.begin(), controls.end(), w) != controls.end())
            order.push_back(w);
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{&cancel, &Title(d), &Description(d), &ok}));
    EXPECT_FALSE(ok.isDefault() || ok.autoDefault());
    EXPECT_FALSE(cancel.isDefault() || cancel.autoDefault());
    EXPECT_EQ(d.windowTitle().toStdString(), "VIS Infomation");
}

// Code page 932 has characters with two encodings: 87 90 (NEC) is also 81 E0, and
// ED 40 (NEC's copy of an IBM character) is also FA 5C. A text OK did not see edited
// keeps its bytes; only an edited one is encoded.
TEST_F(TVisInfoDialogTest, UneditedTextsKeepTheirBytes)
{
    struct Case {
        const char* what;
        std::function<void(TForm&)> edit;
        std::string title;
        std::string description;
    };
    const std::string title = "\x87\x90 \xED\x40";
    const std::string description = "\xED\x40\r\n\x87\x90";
    const Case cases[] = {
        {"nothing edited", [](TForm&) {}, title, description},
        {"title edited", [](TForm& d) { Title(d).setText(Title(d).text() + QStringLiteral("!")); },
         "\x81\xE0 \xFA\x5C!", description},
        {"description edited",
         [](TForm& d) { Description(d).setPlainText(Description(d).toPlainText() + QStringLiteral("!")); }, title,
         "\xFA\x5C\r\n\x81\xE0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vis.Title = title;
        vis.Description = description;
        Show([&](TForm& d) {
            c.edit(d);
            Click(d, "Button1");
        });
        EXPECT_EQ(vis.Title, c.title);
        EXPECT_EQ(vis.Description, c.description);
        EXPECT_TRUE(vis.Modified);
    }
}

// Tab and Shift+Tab in the description move the focus; no tab enters the text.
TEST_F(TVisInfoDialogTest, TabInTheDescriptionMovesTheFocus)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusAfter;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Button1"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Edit1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusAfter);
        Show([&](TForm& d) {
            testsupport::ShowActive(d);
            Description(d).setFocus();
            QKeyEvent tab(QEvent::KeyPress, c.key, c.modifiers, QStringLiteral("\t"));
            QCoreApplication::sendEvent(&Description(d), &tab);
            EXPECT_EQ(Description(d).toPlainText().toStdString(), "Sample library\nfor the tests");
            ASSERT_NE(d.focusWidget(), nullptr);
            EXPECT_EQ(d.focusWidget()->objectName().toStdString(), c.focusAfter);
            Click(d, "Button2");
        });
    }
}

// After "Can't Load." the dialog shows the last library's texts; OK changes the model,
// and nothing can be saved until a library loads.
TEST_F(TVisInfoDialogTest, WithoutALoadedLibraryShowsTheLastTexts)
{
    Fill("C:\\FSFW\\scenery\\missing.vis");
    Show([](TForm& d) {
        EXPECT_EQ(Title(d).text().toStdString(), "Orvik sample scenery");
        Title(d).setText(QStringLiteral("new"));
        Click(d, "Button1");
    });
    EXPECT_EQ(vis.Title, "new");
    EXPECT_TRUE(vis.Modified);
    page->SaveLibrary();
    EXPECT_FALSE(prefix.Exists("FSFW/scenery/missing.vis"));
}

} // namespace
