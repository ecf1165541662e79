// SPDX-License-Identifier: GPL-2.0-or-later
#include "SceneryGuiTest.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "scenery/TVis.h"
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

class TVisInfoDialogTest : public scenerytest::SceneryGuiTest {
protected:
    // Shows the dialog modally and lets the driver work it.
    void Show(std::function<void(TVisInfoDialog&)> driver)
    {
        seam.OnModal("VisInfoDialog",
                     [driver](TForm& form) { driver(static_cast<TVisInfoDialog&>(form)); });
        VisInfoDialog->ShowModal();
    }

    void SetUp() override
    {
        SceneryGuiTest::SetUp();
        vis = KestroForm->Vis;
    }

    TVis* vis = nullptr;
};

TEST_F(TVisInfoDialogTest, OkStoresBothTextsAndMarksTheLibraryModified)
{
    Show([](TVisInfoDialog& d) {
        EXPECT_EQ(d.Edit1->text().toStdString(), "Orvik sample scenery");
        EXPECT_EQ(d.Memo1->toPlainText().toStdString(), "Sample library\nfor the tests");
        d.Button1Click(); // unchanged, still a change
    });
    EXPECT_TRUE(vis->Modified);
    EXPECT_EQ(vis->Title, "Orvik sample scenery");
    EXPECT_EQ(vis->Description, "Sample library\r\nfor the tests");

    Show([](TVisInfoDialog& d) {
        d.Edit1->setText(QStringLiteral("日本の風景"));
        d.Memo1->setPlainText(QStringLiteral("one\ntwo\nthree"));
        d.Button1Click();
    });
    EXPECT_EQ(vis->Title, "\x93\xfa\x96\x7b\x82\xcc\x95\x97\x8c\x69"); // code page 932
    EXPECT_EQ(vis->Description, "one\r\ntwo\r\nthree");

    // The texts reach the file with the next save, as one description.
    KestroForm->Save1Click();
    const std::string file = prefix.ReadFile(LibFile);
    EXPECT_NE(file.find(std::string("one\r\ntwo\r\nthree") + '\0'), std::string::npos);
    Show([](TVisInfoDialog& d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("日本の風景"));
        d.Button2Click();
    });
}

TEST_F(TVisInfoDialogTest, CancelEscapeAndCloseBoxChangeNothing)
{
    const std::function<void(TVisInfoDialog&)> ways[] = {
        [](TVisInfoDialog& d) { d.Button2Click(); },
        [](TVisInfoDialog& d) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &escape);
        },
        [](TVisInfoDialog& d) { d.close(); },   // close box
    };
    for (const auto& leave : ways) {
        Show([&leave](TVisInfoDialog& d) {
            d.Edit1->setText(QStringLiteral("edited"));
            d.Memo1->setPlainText(QStringLiteral("edited"));
            leave(d);
        });
        EXPECT_EQ(vis->Title, "Orvik sample scenery");
        EXPECT_EQ(vis->Description, "Sample library\r\nfor the tests");
        EXPECT_FALSE(vis->Modified);
    }
    // What was typed and cancelled is not seen again.
    Show([](TVisInfoDialog& d) {
        EXPECT_EQ(d.Edit1->text().toStdString(), "Orvik sample scenery");
        d.Button2Click();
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
        Show([&c](TVisInfoDialog& d) {
            d.Edit1->setText(c.title);
            d.Memo1->setPlainText(c.description);
            d.Button1Click();
            EXPECT_TRUE(d.IsOpen());
            d.Button2Click();
        });
        EXPECT_FALSE(vis->Modified);
        EXPECT_EQ(vis->Title, "Orvik sample scenery");
    }
    // The largest texts the file holds are taken.
    Show([](TVisInfoDialog& d) {
        d.Edit1->setText(QString(255, 'x'));
        d.Memo1->setPlainText(QString(1023, 'y'));
        d.Button1Click();
    });
    EXPECT_EQ(vis->Title.size(), 255u);
    EXPECT_EQ(vis->Description.size(), 1023u);
    EXPECT_NO_THROW(KestroForm->Vis->Save());
}

TEST_F(TVisInfoDialogTest, CancelIsFirstInTheTabOrderAndNoButtonIsDefault)
{
    TVisInfoDialog& d = *VisInfoDialog;
    // The tab order from Cancel on, leaving out the parts inside the memo box.
    const std::vector<QWidget*> controls = {d.Button1, d.Button2, d.Edit1, d.Memo1};
    std::vector<QWidget*> order;
    for (QWidget* w = d.Button2; order.size() < controls.size(); w = w->nextInFocusChain()) {
        if (std::find(controls.begin(), controls.end(), w) != controls.end())
            order.push_back(w);
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{d.Button2, d.Edit1, d.Memo1, d.Button1}));
    EXPECT_FALSE(d.Button1->isDefault() || d.Button1->autoDefault());
    EXPECT_FALSE(d.Button2->isDefault() || d.Button2->autoDefault());
    EXPECT_EQ(d.windowTitle().toStdString(), "VIS Infomation");
}

// Code page 932 has characters with two encodings: 87 90 (NEC) is also 81 E0, and
// ED 40 (NEC's copy of an IBM character) is also FA 5C. A text OK did not see edited
// keeps its bytes; only an edited one is encoded.
TEST_F(TVisInfoDialogTest, UneditedTextsKeepTheirBytes)
{
    struct Case {
        const char* what;
        std::function<void(TVisInfoDialog&)> edit;
        std::string title;
        std::string description;
    };
    const std::string title = "\x87\x90 \xED\x40";
    const std::string description = "\xED\x40\r\n\x87\x90";
    const Case cases[] = {
        {"nothing edited", [](TVisInfoDialog&) {}, title, description},
        {"title edited", [](TVisInfoDialog& d) { d.Edit1->setText(d.Edit1->text() + QStringLiteral("!")); },
         "\x81\xE0 \xFA\x5C!", description},
        {"description edited",
         [](TVisInfoDialog& d) { d.Memo1->setPlainText(d.Memo1->toPlainText() + QStringLiteral("!")); }, title,
         "\xFA\x5C\r\n\x81\xE0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vis->Title = title;
        vis->Description = description;
        Show([&](TVisInfoDialog& d) {
            c.edit(d);
            d.Button1Click();
        });
        EXPECT_EQ(vis->Title, c.title);
        EXPECT_EQ(vis->Description, c.description);
        EXPECT_EQ(vis->Modified, 1);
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
        Show([&](TVisInfoDialog& d) {
            testsupport::ShowActive(d);
            d.Memo1->setFocus();
            QKeyEvent tab(QEvent::KeyPress, c.key, c.modifiers, QStringLiteral("\t"));
            QCoreApplication::sendEvent(d.Memo1, &tab);
            EXPECT_EQ(d.Memo1->toPlainText().toStdString(), "Sample library\nfor the tests");
            ASSERT_NE(d.focusWidget(), nullptr);
            EXPECT_EQ(d.focusWidget()->objectName().toStdString(), c.focusAfter);
            d.Button2Click();
        });
    }
}

// After "Can't Load." the dialog shows the last library's texts; OK changes the model,
// and nothing can be saved until a library loads.
TEST_F(TVisInfoDialogTest, WithoutALoadedLibraryShowsTheLastTexts)
{
    Fill("C:\\FSFW\\scenery\\missing.vis");
    Show([](TVisInfoDialog& d) {
        EXPECT_EQ(d.Edit1->text().toStdString(), "Orvik sample scenery");
        d.Edit1->setText(QStringLiteral("new"));
        d.Button1Click();
    });
    EXPECT_EQ(vis->Title, "new");
    EXPECT_TRUE(vis->Modified);
    KestroForm->Save1Click();
    EXPECT_FALSE(prefix.Exists("FSFW/scenery/missing.vis"));
}

} // namespace
