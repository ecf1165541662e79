// SPDX-License-Identifier: GPL-2.0-or-later
#include "PanelsGuiTest.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace platform::ui;
using namespace paneltests;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Items(const QComboBox* box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i).toStdString());
    return items;
}

class PanelEditTest : public PanelsGuiTest {
protected:
    // Shows the edit dialog as the Change Panel dialog does, driving it with `driver`.
    TFSPanel* Edit(TFSPanel* entry, std::function<void(TPanelEditDialog&)> driver)
    {
        seam.OnModal("PanelEditDialog", [driver](TForm& f) { driver(AsEdit(f)); });
        PanelEditDialog->EditPanel = entry;
        PanelEditDialog->ShowModal();
        return PanelEditDialog->EditPanel;
    }

    TFSPanel* Entry(std::size_t i) const { return KestroForm->Panels->Entries[i].get(); }
};

TEST_F(PanelEditTest, FreeCharactersWithNoEntriesAndPanelFileNames)
{
    fs::remove(prefix.HostPath(kSetPath));
    prefix.MakeFolder("FSFW/panels/folder.pnl");
    Start();
    ASSERT_TRUE(KestroForm->Panels->Entries.empty());
    Edit(nullptr, [](TPanelEditDialog& e) {
        EXPECT_EQ(Items(e.ComboBox2),
                  (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", "<", "=", ">",
                                            "?", "@", "A", "B", "C", "D", "E", "F", "G"}));
        std::vector<std::string> names = Items(e.ComboBox1);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"CESSNA", "LEAR35"}));
        EXPECT_EQ(e.ComboBox1->currentText(), QString());
        EXPECT_EQ(e.ComboBox2->currentText(), QString());
        EXPECT_EQ(e.pos(), QPoint(196, 45));
        e.Button2Click();
    });
}

TEST_F(PanelEditTest, EditedCharacterStandsFirstAndTheFormerFirstLast)
{
    Start();
    // Entries use 0, 2, 7 and >; editing the "2" entry.
    Edit(Entry(1), [](TPanelEditDialog& e) {
        const std::vector<std::string> items = Items(e.ComboBox2);
        ASSERT_EQ(items.size(), 20u);
        EXPECT_EQ(items.front(), "2");
        EXPECT_EQ(items[1], "3");
        EXPECT_EQ(items.back(), "1") << "the former first free character";
        EXPECT_EQ(e.ComboBox1->currentText().toStdString(), "LEARJET");
        EXPECT_EQ(e.ComboBox2->currentText().toStdString(), "2");
        EXPECT_EQ(e.Edit1->text().toStdString(), "Learjet 35A");
        e.Button2Click();
    });

    // With "0" free, editing "2" moves "0" to the end.
    KestroForm->Panels->Remove(Entry(0));
    Edit(Entry(0), [](TPanelEditDialog& e) {
        const std::vector<std::string> items = Items(e.ComboBox2);
        EXPECT_EQ(items.front(), "2");
        EXPECT_EQ(items.back(), "0");
        e.Button2Click();
    });
}

TEST_F(PanelEditTest, BuiltInCharacterChangesOnlyAfterItsQuestion)
{
    Start();
    TFSPanel* cessna = Entry(0);
    seam.Answer("Character 0 stand for Cessna. Change?", "Orvik Mangaer", MB_YESNO | MB_ICONEXCLAMATION, IDNO);
    seam.Answer("Character 0 stand for Cessna. Change?", "Orvik Mangaer", MB_YESNO | MB_ICONEXCLAMATION, IDYES);
    EXPECT_EQ(Edit(cessna, [](TPanelEditDialog& e) {
                  e.ComboBox2->setEditText(QStringLiteral("7"));
                  e.Button1Click();
                  EXPECT_TRUE(e.IsOpen()) << "No keeps the dialog open with the input";
                  EXPECT_EQ(e.ComboBox2->currentText().toStdString(), "7");
                  e.Button1Click();
              }),
              cessna);
    EXPECT_EQ(cessna->PanelChar, '7');
    EXPECT_EQ(cessna->Info, "User Defined");
    EXPECT_FALSE(cessna->IsDefault);
    EXPECT_EQ(Entry(0), cessna) << "edited in place";

    // A user-defined entry becoming ">" asks nothing; so does a built-in entry whose
    // name alone changes.
    TFSPanel* mine = Entry(2);
    Edit(mine, [](TPanelEditDialog& e) {
        e.ComboBox2->setEditText(QStringLiteral(">"));
        e.Button1Click();
    });
    EXPECT_EQ(mine->Info, "FSFS Prop 2");
    EXPECT_TRUE(mine->IsDefault);
    Edit(Entry(1), [](TPanelEditDialog& e) {
        e.ComboBox1->setEditText(QStringLiteral("LEAR35"));
        e.Button1Click();
    });
    EXPECT_EQ(Entry(1)->PanelName, "LEAR35");
    EXPECT_EQ(Entry(1)->PanelChar, '2');
}

TEST_F(PanelEditTest, OnlyTheFirstCharacterCountsAndShiftJisTextIsKept)
{
    Start();
    TFSPanel* made = Edit(nullptr, [](TPanelEditDialog& e) {
        e.ComboBox1->setEditText(QStringLiteral("KANA"));
        e.ComboBox2->setEditText(QStringLiteral("AB"));
        e.Edit1->setText(QString::fromUtf8("\xe3\x83\x91\xe3\x83\x8d\xe3\x83\xab")); // "パネル"
        e.Button1Click();
    });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->PanelChar, 'A');
    EXPECT_EQ(made->Description, "\x83\x70\x83\x6c\x83\x8b");
    EXPECT_EQ(made->Info, "FSFS Small Jet 1");
    std::unique_ptr<TFSPanel> taken = PanelEditDialog->TakeNewPanel();
    EXPECT_EQ(taken.get(), made);
}

void Type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

// A lower-case character or name is its own byte string, not the upper-case one of the
// list, whichever box the user confirms with Enter.
TEST_F(PanelEditTest, TypedLowerCaseIsKeptByteForByte)
{
    Start();
    for (const char* enterIn : {"ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(enterIn);
        TFSPanel* made = Edit(nullptr, [enterIn](TPanelEditDialog& e) {
            ASSERT_NE(e.ComboBox1->findText(QStringLiteral("CESSNA")), -1);
            ASSERT_NE(e.ComboBox2->findText(QStringLiteral("A")), -1);
            e.show();
            Type(e.ComboBox1->lineEdit(), QStringLiteral("cessna"));
            Type(e.ComboBox2->lineEdit(), QStringLiteral("a"));
            Type(e.Edit1, QStringLiteral("typed"));
            QWidget* box = e.findChild<QComboBox*>(QString::fromLatin1(enterIn))->lineEdit();
            box->setFocus();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(box, &enter);
            if (e.IsOpen())
                e.Button1Click();
        });
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->PanelChar, 'a');
        EXPECT_EQ(made->PanelName, "cessna");
        EXPECT_EQ(made->Info, "User Defined");
        PanelEditDialog->TakeNewPanel();
    }
    // Choosing from the list still gives the list's text.
    TFSPanel* chosen = Edit(nullptr, [](TPanelEditDialog& e) {
        e.ComboBox1->setCurrentIndex(e.ComboBox1->findText(QStringLiteral("CESSNA")));
        e.ComboBox2->setCurrentIndex(e.ComboBox2->findText(QStringLiteral("A")));
        e.Button1Click();
    });
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->PanelChar, 'A');
    EXPECT_EQ(chosen->PanelName, "CESSNA");
}

// Name and description the user did not edit keep their bytes, although 87 90 and
// ED 40 come back from Unicode as 81 E0 and FA 5C.
TEST_F(PanelEditTest, UneditedTextsKeepTheirBytes)
{
    Start();
    struct Case {
        const char* what;
        std::function<void(TPanelEditDialog&)> edit;
        std::string name;
        std::string description;
    };
    const std::string name = "\xED\x40\x87\x90";
    const std::string description = "\x87\x90 \xED\x40";
    const Case cases[] = {
        {"nothing edited", [](TPanelEditDialog&) {}, name, description},
        {"description edited", [](TPanelEditDialog& e) { e.Edit1->setText(e.Edit1->text() + QStringLiteral("!")); },
         name, "\x81\xE0 \xFA\x5C!"},
        {"name edited",
         [](TPanelEditDialog& e) { e.ComboBox1->setEditText(e.ComboBox1->currentText() + QStringLiteral("X")); },
         "\xFA\x5C\x81\xE0X", description},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFSPanel* entry = Entry(2);
        const char panelChar = entry->PanelChar;
        entry->PanelName = name;
        entry->Description = description;
        EXPECT_EQ(Edit(entry, [&](TPanelEditDialog& e) {
                      c.edit(e);
                      e.Button1Click();
                  }),
                  entry);
        EXPECT_EQ(entry->PanelName, c.name);
        EXPECT_EQ(entry->Description, c.description);
        EXPECT_EQ(entry->PanelChar, panelChar);
    }
}

TEST_F(PanelEditTest, ValuesTheFileCannotGiveBackAreRefused)
{
    Start();
    struct Typed {
        const char* panelChar;
        const char* name;
        const char* message;
    };
    const Typed refused[] = {
        {"", "NAME", "Type a panel character: an entry without one is left out of the panel set file."},
        {";", "NAME", "The panel character cannot be \";\": the panel set file would read the line as a comment."},
        {" 5", "NAME", "The panel character cannot be a blank: the panel set file would not read it back."},
        {"5", "", "The panel name cannot be empty or hold blanks: the panel set file would read the entry's "
                  "fields shifted."},
        {"5", "MY PANEL", "The panel name cannot be empty or hold blanks: the panel set file would read the "
                          "entry's fields shifted."},
    };
    TFSPanel* lear = Entry(1);
    for (const Typed& t : refused) {
        SCOPED_TRACE(t.message);
        seam.Answer(t.message, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
        EXPECT_EQ(Edit(nullptr, [&](TPanelEditDialog& e) {
                      e.ComboBox1->setEditText(QString::fromLatin1(t.name));
                      e.ComboBox2->setEditText(QString::fromLatin1(t.panelChar));
                      e.Button1Click();
                      EXPECT_TRUE(e.IsOpen());
                      e.Button2Click();
                  }),
                  nullptr);
        // In edit mode the entry stays as it was.
        seam.Answer(t.message, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
        EXPECT_EQ(Edit(lear, [&](TPanelEditDialog& e) {
                      e.ComboBox1->setEditText(QString::fromLatin1(t.name));
                      e.ComboBox2->setEditText(QString::fromLatin1(t.panelChar));
                      e.Button1Click();
                      e.Button2Click();
                  }),
                  nullptr);
        EXPECT_EQ(lear->PanelChar, '2');
        EXPECT_EQ(lear->PanelName, "LEARJET");
    }

    seam.Answer("A character typed here has no place in code page 932, which the panel set file uses.",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Edit(nullptr, [](TPanelEditDialog& e) {
        e.ComboBox1->setEditText(QString::fromUtf8("\xf0\x9f\x9b\xa9")); // an airplane emoji
        e.ComboBox2->setEditText(QStringLiteral("6"));
        e.Button1Click();
        e.Button2Click();
    });
    EXPECT_EQ(KestroForm->Panels->Entries.size(), 4u);
}

TEST_F(PanelEditTest, NamesComeFromTheSimulatorSelectedNow)
{
    prefix.WriteFile("Fltsim5/panels/fs5only.pnl", "");
    Start();
    KestroForm->FS511Click();
    Edit(nullptr, [](TPanelEditDialog& e) {
        EXPECT_EQ(Items(e.ComboBox1), (std::vector<std::string>{"FS5ONLY"}));
        EXPECT_EQ(e.ComboBox2->count(), 19) << "the FS95 set's entries still take their characters";
        e.Button2Click();
    });
}

} // namespace
