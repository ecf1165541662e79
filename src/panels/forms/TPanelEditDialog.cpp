// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TPanelEditDialog.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "panels/TFSPanels.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace platform::ui;

namespace {

QString Decode(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

std::optional<std::string> Encode(const QString& text)
{
    return platform::Utf8ToCp932(text.toStdString());
}

// The one-character text of a panel character; the zero byte (no character) shows empty.
std::string CharText(char panelChar)
{
    return panelChar ? std::string(1, panelChar) : std::string();
}

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Typing picks no entry and adds none: the lists stay as FormShow made them.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(x, y, width, 22);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, 90, 22);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TPanelEditDialog::TPanelEditDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("PanelEditDialog"));
    setWindowTitle(QStringLiteral("Edit Panel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(330, 150);
    // Not centred: the dialog opens where it was designed to stand.
    move(196, 45);

    ComboBox1 = MakeCombo(this, "ComboBox1", 110, 12, 200);
    ComboBox2 = MakeCombo(this, "ComboBox2", 110, 42, 60);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(110, 72, 200, 22);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Panel "), 16, 12, ComboBox1);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Panel Char"), 16, 42, ComboBox2);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Description"), 16, 72, Edit1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(150, 112, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(235, 112, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TPanelEditDialog::~TPanelEditDialog() = default;

std::unique_ptr<TFSPanel> TPanelEditDialog::TakeNewPanel()
{
    return std::move(newPanel_);
}

void TPanelEditDialog::FormShow()
{
    Modified = false;
    newPanel_.reset();
    ComboBox1->clear();
    ComboBox2->clear();

    // The characters from "0" to "G" that no entry uses. ";" never: a line starting
    // with it is a comment. The edited entry's own character is taken out too and
    // put back first below.
    std::vector<std::string> chars;
    for (char c = '0'; c <= 'G'; ++c) {
        if (c != ';')
            chars.emplace_back(1, c);
    }
    for (const auto& entry : KestroForm->Panels->Entries) {
        const auto used = std::find(chars.begin(), chars.end(), CharText(entry->PanelChar));
        if (used != chars.end())
            chars.erase(used);
    }

    // The current simulator's panel files, whichever simulator that is now.
    for (const auto& found : platform::FindFiles(KestroForm->Session.PanelsFolder() + "\\*.pnl")) {
        const std::size_t dot = found.name.rfind('.');
        ComboBox1->addItem(Decode(platform::AnsiUpperCase(found.name.substr(0, dot))));
    }

    if (EditPanel) {
        chars.push_back(CharText(EditPanel->PanelChar));
        std::swap(chars.front(), chars.back());
    }
    for (const std::string& c : chars)
        ComboBox2->addItem(Decode(c));

    if (EditPanel) {
        ComboBox1->setEditText(Decode(EditPanel->PanelName));
        ComboBox2->setEditText(Decode(CharText(EditPanel->PanelChar)));
        Edit1->setText(Decode(EditPanel->Description));
    } else {
        ComboBox1->setEditText(QString());
        ComboBox2->setEditText(QString());
        Edit1->clear();
    }
}

std::string TPanelEditDialog::Refusal(const std::string& panelChar, const std::string& panelName) const
{
    if (panelChar.empty())
        return "Type a panel character: an entry without one is left out of the panel set file.";
    if (IsBlank(panelChar.front()))
        return "The panel character cannot be a blank: the panel set file would not read it back.";
    if (panelChar.front() == ';')
        return "The panel character cannot be \";\": the panel set file would read the line as a comment.";
    if (panelName.empty() || std::any_of(panelName.begin(), panelName.end(), IsBlank))
        return "The panel name cannot be empty or hold blanks: the panel set file would read "
               "the entry's fields shifted.";
    return {};
}

void TPanelEditDialog::Button1Click()
{
    const auto charText = Encode(ComboBox2->currentText());
    const auto name = Encode(ComboBox1->currentText());
    const auto description = Encode(Edit1->text());
    if (!charText || !name || !description) {
        MessageBox(this, "A character typed here has no place in code page 932, which the panel set file uses.",
                   ApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (const std::string why = Refusal(*charText, *name); !why.empty()) {
        MessageBox(this, why, ApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only the first byte counts: a panel character is one byte.
    const char panelChar = charText->front();

    if (EditPanel && panelChar != EditPanel->PanelChar && EditPanel->IsDefault) {
        const std::string question =
            "Character " + CharText(EditPanel->PanelChar) + " stand for " + EditPanel->Info + ". Change?";
        if (MessageBox(this, question, "Orvik Mangaer", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return;
    }
    if (!EditPanel) {
        newPanel_ = std::make_unique<TFSPanel>();
        EditPanel = newPanel_.get();
    }
    // The entry stays the same object, so its place in the set and its list item stay.
    *EditPanel = TFSPanel(panelChar, *name, *description);
    Modified = true;
    Close();
}

void TPanelEditDialog::Button2Click()
{
    Close();
}

void TPanelEditDialog::FormClose()
{
    if (!Modified) {
        EditPanel = nullptr;
        newPanel_.reset();
    }
}
