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

using testsupport::Click;

std::vector<std::string> Items(const QComboBox& box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(box.itemText(i).toStdString());
    return items;
}

class PanelEditTest : public PanelsGuiTest {
protected:
    // Edits an entry of the set in the edit dialog, as the Change Panel dialog does,
    // driving it with `driver`; true after OK.
    bool Edit(panels::TFSPanel* entry, std::function<void(TForm&)> driver)
    {
        seam.OnModal("PanelEditDialog", driver);
        return editDialog->Edit(*entry, panelSet, session.PanelsFolder());
    }
    // Makes a new entry in the edit dialog; null after Cancel.
    std::unique_ptr<panels::TFSPanel> Create(std::function<void(TForm&)> driver)
    {
        seam.OnModal("PanelEditDialog", driver);
        return editDialog->Create(panelSet, session.PanelsFolder());
    }

    panels::TFSPanel* Entry(std::size_t i) const { return panelSet.Entries[i].get(); }

    void SetUp() override
    {
        PanelsGuiTest::SetUp();
        editDialog = new TPanelEditDialog(&host);
    }

    TPanelEditDialog* editDialog = nullptr; // owned by host
};

// Without the set file the set loads empty, so every character is free. The folder named like a
// panel file is there to show that only files are offered as panel names.
TEST_F(PanelEditTest, FreeCharactersWithNoEntriesAndPanelFileNames)
{
    fs::remove(prefix.HostPath(kSetPath));
    prefix.MakeFolder("FSFW/panels/folder.pnl");
    Start();
    ASSERT_TRUE(panelSet.Entries.empty());
    Create([](TForm& e) {
        // 23 items are expected: the bytes from "0" to "G" in order, leaving out ";", which the
        // set file would read as the start of a comment.
        EXPECT_EQ(Items(PanelCharBox(e)),
                  (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", "<", "=", ">",
                                            "?", "@", "A", "B", "C", "D", "E", "F", "G"}));
        std::vector<std::string> names = Items(PanelNameBox(e));
        // Sorted so that only which names are offered is checked, not their order.
        std::sort(names.begin(), names.end());
        // Names are the panel files' names without extension, in upper case, so "Lear35.PNL" is
        // offered as "LEAR35".
        EXPECT_EQ(names, (std::vector<std::string>{"CESSNA", "LEAR35"}));
        EXPECT_EQ(PanelNameBox(e).currentText(), QString());
        EXPECT_EQ(PanelCharBox(e).currentText(), QString());
        EXPECT_EQ(e.pos(), QPoint(196, 45));
        // Cancel, so Create returns null and the set stays empty.
        Click(e, "Button2");
    });
}

TEST_F(PanelEditTest, EditedCharacterStandsFirstAndTheFormerFirstLast)
{
    Start();
    // Entries use 0, 2, 7 and >; editing the "2" entry.
    Edit(Entry(1), [](TForm& e) {
        // The four characters in use (0, 2, 7, >) leave 19 of the 23 free. The edited entry's own
        // "2" is added in front, giving 20.
        const std::vector<std::string> items = Items(PanelCharBox(e));
        ASSERT_EQ(items.size(), 20u);
        EXPECT_EQ(items.front(), "2");
        EXPECT_EQ(items[1], "3");
        EXPECT_EQ(items.back(), "1") << "the former first free character";
        EXPECT_EQ(PanelNameBox(e).currentText().toStdString(), "LEARJET");
        EXPECT_EQ(PanelCharBox(e).currentText().toStdString(), "2");
        EXPECT_EQ(DescriptionEdit(e).text().toStdString(), "Learjet 35A");
        Click(e, "Button2");
    });

    // With "0" free, editing "2" moves "0" to the end.
    panelSet.Remove(Entry(0));
    // After the removal the former "2" entry is Entry(0). "0" is now the first free character, so
    // it goes to the end.
    Edit(Entry(0), [](TForm& e) {
        const std::vector<std::string> items = Items(PanelCharBox(e));
        EXPECT_EQ(items.front(), "2");
        EXPECT_EQ(items.back(), "0");
        Click(e, "Button2");
    });
}

TEST_F(PanelEditTest, BuiltInCharacterChangesOnlyAfterItsQuestion)
{
    Start();
    panels::TFSPanel* cessna = Entry(0);
    // Answers are used in the order they were queued: the first time the question comes up it gets
    // No, the second time Yes.
    seam.Answer("Character 0 stand for Cessna. Change?", "Orvik Mangaer", MB_YESNO | MB_ICONEXCLAMATION, IDNO);
    seam.Answer("Character 0 stand for Cessna. Change?", "Orvik Mangaer", MB_YESNO | MB_ICONEXCLAMATION, IDYES);
    EXPECT_TRUE(Edit(cessna, [](TForm& e) {
        // "7" is typed into the box, not picked from its list.
        PanelCharBox(e).setEditText(QStringLiteral("7"));
        Click(e, "Button1");
        // The first OK asks the question and gets No, so the dialog must still be open with the
        // typed character.
        EXPECT_TRUE(e.IsOpen()) << "No keeps the dialog open with the input";
        EXPECT_EQ(PanelCharBox(e).currentText().toStdString(), "7");
        Click(e, "Button1");
    }));
    // After Yes the entry takes '7'. That is not a built-in character, so the entry becomes user
    // defined.
    EXPECT_EQ(cessna->PanelChar, '7');
    EXPECT_EQ(cessna->Info, "User Defined");
    EXPECT_FALSE(cessna->IsDefault);
    // Edit changes the object it was given rather than putting a new one into the set.
    EXPECT_EQ(Entry(0), cessna) << "edited in place";

    // A user-defined entry becoming ">" asks nothing; so does a built-in entry whose
    // name alone changes.
    panels::TFSPanel* mine = Entry(2);
    // No answer is queued for these two edits, since here the dialog asks nothing.
    EXPECT_TRUE(Edit(mine, [](TForm& e) {
        PanelCharBox(e).setEditText(QStringLiteral(">"));
        Click(e, "Button1");
    }));
    // '>' is a built-in character, so the entry gets that character's Info and IsDefault.
    EXPECT_EQ(mine->Info, "FSFS Prop 2");
    EXPECT_TRUE(mine->IsDefault);
    Edit(Entry(1), [](TForm& e) {
        PanelNameBox(e).setEditText(QStringLiteral("LEAR35"));
        Click(e, "Button1");
    });
    // Changing only the name keeps the character '2'.
    EXPECT_EQ(Entry(1)->PanelName, "LEAR35");
    EXPECT_EQ(Entry(1)->PanelChar, '2');
}

TEST_F(PanelEditTest, OnlyTheFirstCharacterCountsAndShiftJisTextIsKept)
{
    Start();
    const std::unique_ptr<panels::TFSPanel> made = Create([](TForm& e) {
        PanelNameBox(e).setEditText(QStringLiteral("KANA"));
        // "AB" is typed, but only 'A' is stored. 'A' is built in, so Info becomes its built-in
        // name.
        PanelCharBox(e).setEditText(QStringLiteral("AB"));
        DescriptionEdit(e).setText(QString::fromUtf8("\xe3\x83\x91\xe3\x83\x8d\xe3\x83\xab")); // "パネル"
        Click(e, "Button1");
    });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->PanelChar, 'A');
    // The description is stored as code page 932 bytes, not as the UTF-8 that was typed.
    EXPECT_EQ(made->Description, "\x83\x70\x83\x6c\x83\x8b");
    EXPECT_EQ(made->Info, "FSFS Small Jet 1");
    // Create hands back the new entry without adding it, so the set still holds its four loaded
    // entries.
    EXPECT_EQ(panelSet.Entries.size(), 4u) << "the caller adds it to the set";
}

// Sends one key press per character straight to the widget, with key code 0 and the character as
// the event text, so the widget takes it as typed input. No key releases are sent.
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
    // Return is pressed in each box in turn, since either way of confirming must keep the typed
    // text.
    for (const char* enterIn : {"ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(enterIn);
        const std::unique_ptr<panels::TFSPanel> made = Create([enterIn](TForm& e) {
            // The upper-case forms are in the lists, so the test would notice if typed text were
            // matched to them.
            ASSERT_NE(PanelNameBox(e).findText(QStringLiteral("CESSNA")), -1);
            ASSERT_NE(PanelCharBox(e).findText(QStringLiteral("A")), -1);
            e.show();
            Type(PanelNameBox(e).lineEdit(), QStringLiteral("cessna"));
            Type(PanelCharBox(e).lineEdit(), QStringLiteral("a"));
            Type(&DescriptionEdit(e), QStringLiteral("typed"));
            QWidget* box = testsupport::Find<QComboBox>(e, enterIn).lineEdit();
            box->setFocus();
            testsupport::Press(*box, Qt::Key_Return, QStringLiteral("\r"));
            // Return may already have confirmed the dialog, so OK is clicked only if it is still
            // open.
            if (e.IsOpen())
                Click(e, "Button1");
        });
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->PanelChar, 'a');
        EXPECT_EQ(made->PanelName, "cessna");
        // The typed 'a' is not the built-in 'A', so the entry is user defined.
        EXPECT_EQ(made->Info, "User Defined");
    }
    // Choosing from the list still gives the list's text.
    const std::unique_ptr<panels::TFSPanel> chosen = Create([](TForm& e) {
        // Choosing by index sets the box to the list item's own text.
        PanelNameBox(e).setCurrentIndex(PanelNameBox(e).findText(QStringLiteral("CESSNA")));
        PanelCharBox(e).setCurrentIndex(PanelCharBox(e).findText(QStringLiteral("A")));
        Click(e, "Button1");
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
    // Each case pairs an edit made in the dialog with the name and description expected after OK.
    struct Case {
        const char* what;
        std::function<void(TForm&)> edit;
        std::string name;
        std::string description;
    };
    // These bytes are put into the entry before every case. In "description edited", for example,
    // the name comes back unchanged, while the description comes back with 81 E0 and FA 5C in
    // place of 87 90 and ED 40, plus "!".
    const std::string name = "\xED\x40\x87\x90";
    const std::string description = "\x87\x90 \xED\x40";
    const Case cases[] = {
        {"nothing edited", [](TForm&) {}, name, description},
        {"description edited",
         [](TForm& e) { DescriptionEdit(e).setText(DescriptionEdit(e).text() + QStringLiteral("!")); }, name,
         "\x81\xE0 \xFA\x5C!"},
        {"name edited", [](TForm& e) { PanelNameBox(e).setEditText(PanelNameBox(e).currentText() + QStringLiteral("X")); },
         "\xFA\x5C\x81\xE0X", description},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same entry is reused by every case. Its texts are reset first, and its character is
        // saved so each case can check that it stays the same.
        panels::TFSPanel* entry = Entry(2);
        const char panelChar = entry->PanelChar;
        entry->PanelName = name;
        entry->Description = description;
        EXPECT_TRUE(Edit(entry, [&](TForm& e) {
            c.edit(e);
            Click(e, "Button1");
        }));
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
    // Each value is tried twice, once in Create and once in Edit, with one message answer queued
    // for each.
    const Typed refused[] = {
        {"", "NAME", "Type a panel character: an entry without one is left out of the panel set file."},
        {";", "NAME", "The panel character cannot be \";\": the panel set file would read the line as a comment."},
        {" 5", "NAME", "The panel character cannot be a blank: the panel set file would not read it back."},
        {"5", "", "The panel name cannot be empty or hold blanks: the panel set file would read the entry's "
                  "fields shifted."},
        {"5", "MY PANEL", "The panel name cannot be empty or hold blanks: the panel set file would read the "
                          "entry's fields shifted."},
    };
    panels::TFSPanel* lear = Entry(1);
    for (const Typed& t : refused) {
        SCOPED_TRACE(t.message);
        seam.Answer(t.message, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
        EXPECT_EQ(Create([&](TForm& e) {
                      PanelNameBox(e).setEditText(QString::fromLatin1(t.name));
                      PanelCharBox(e).setEditText(QString::fromLatin1(t.panelChar));
                      Click(e, "Button1");
                      // After the message the dialog stays open with the input, and Cancel then
                      // closes it.
                      EXPECT_TRUE(e.IsOpen());
                      Click(e, "Button2");
                  }),
                  nullptr);
        // In edit mode the entry stays as it was.
        seam.Answer(t.message, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
        EXPECT_FALSE(Edit(lear, [&](TForm& e) {
            PanelNameBox(e).setEditText(QString::fromLatin1(t.name));
            PanelCharBox(e).setEditText(QString::fromLatin1(t.panelChar));
            Click(e, "Button1");
            Click(e, "Button2");
        }));
        // OK was refused, so the entry keeps its character and name.
        EXPECT_EQ(lear->PanelChar, '2');
        EXPECT_EQ(lear->PanelName, "LEARJET");
    }

    seam.Answer("A character typed here has no place in code page 932, which the panel set file uses.",
                ApplicationTitle, MB_OK | MB_ICONEXCLAMATION, IDOK);
    Create([](TForm& e) {
        PanelNameBox(e).setEditText(QString::fromUtf8("\xf0\x9f\x9b\xa9")); // an airplane emoji
        PanelCharBox(e).setEditText(QStringLiteral("6"));
        Click(e, "Button1");
        Click(e, "Button2");
    });
    // None of the refused creations reached the set, which still holds its four loaded entries.
    EXPECT_EQ(panelSet.Entries.size(), 4u);
}

TEST_F(PanelEditTest, NamesComeFromTheSimulatorSelectedNow)
{
    // Only the FS5 folder holds this panel file, so it shows up only if names come from the
    // simulator selected now.
    prefix.WriteFile("Fltsim5/panels/fs5only.pnl", "");
    Start();
    // Selected after Start, so panelSet still holds the FS95 set loaded there.
    session.Select(session::Simulator::Fs5);
    // Through the Panel Manager, which hands the edit dialog the panels folder in use.
    seam.OnModal("ChangePanelDialog", [](TForm& d) {
        Click(d, "Button4");
        Click(d, "Button2");
    });
    seam.OnModal("PanelEditDialog", [](TForm& e) {
        EXPECT_EQ(Items(PanelNameBox(e)), (std::vector<std::string>{"FS5ONLY"}));
        // 19 is the 23 characters less the four used by the FS95 set's entries.
        EXPECT_EQ(PanelCharBox(e).count(), 19) << "the FS95 set's entries still take their characters";
        Click(e, "Button2");
    });
    ManagePanels();
}

} // namespace
