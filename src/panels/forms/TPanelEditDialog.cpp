// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TPanelEditDialog.h"

#include "panels/PanelMessages.h"
#include "panels/TFSPanels.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/ui/DialogMessages.h"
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

// A text left as it was shown (`shown`, the entry's bytes) keeps those bytes. Some
// characters of code page 932 have two encodings (NEC's and IBM's), and a trip through
// Unicode gives back one of them.
std::optional<std::string> Typed(const QString& text, const std::string* shown)
{
    if (shown && text == Decode(*shown))
        return *shown;
    return Encode(text);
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
    // Qt's completer matches without regard to case and puts the list's "A" or "CESSNA"
    // in place of a typed "a" or "cessna"; characters and names are bytes that differ.
    box->setCompleter(nullptr);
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
    setWindowTitle(tr("Edit Panel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(330, 150);
    // Not centred: the dialog opens where it was designed to stand.
    move(196, 45);

    panelName_ = MakeCombo(this, "ComboBox1", 110, 12, 200);
    panelChar_ = MakeCombo(this, "ComboBox2", 110, 42, 60);
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("Edit1"));
    description_->setGeometry(110, 72, 200, 22);
    nameLabel_ = MakeLabel(this, "Label1", tr("Panel "), 16, 12, panelName_);
    charLabel_ = MakeLabel(this, "Label2", tr("Panel Char"), 16, 42, panelChar_);
    descriptionLabel_ = MakeLabel(this, "Label3", tr("Description"), 16, 72, description_);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("Button1"));
    ok_->setGeometry(150, 112, 75, 25);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Button2"));
    cancel_->setGeometry(235, 112, 75, 25);
    connect(ok_, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(); });
}

TPanelEditDialog::~TPanelEditDialog() = default;

bool TPanelEditDialog::Edit(panels::TFSPanel& entry, const panels::TFSPanels& set, const std::string& panelFiles)
{
    set_ = &set;
    panelFiles_ = panelFiles;
    edited_ = &entry;
    accepted_ = false;
    ShowModal();
    set_ = nullptr;
    edited_ = nullptr;
    return accepted_;
}

std::unique_ptr<panels::TFSPanel> TPanelEditDialog::Create(const panels::TFSPanels& set, const std::string& panelFiles)
{
    set_ = &set;
    panelFiles_ = panelFiles;
    edited_ = nullptr;
    accepted_ = false;
    ShowModal();
    set_ = nullptr;
    std::unique_ptr<panels::TFSPanel> made = std::move(made_);
    return accepted_ ? std::move(made) : nullptr;
}

void TPanelEditDialog::FormShow()
{
    made_.reset();
    panelName_->clear();
    panelChar_->clear();

    // The characters from "0" to "G" that no entry uses. ";" never: a line starting
    // with it is a comment. The edited entry's own character is taken out too and
    // put back first below.
    std::vector<std::string> chars;
    for (char c = '0'; c <= 'G'; ++c) {
        if (c != ';')
            chars.emplace_back(1, c);
    }
    for (const auto& entry : set_->Entries) {
        const auto used = std::find(chars.begin(), chars.end(), CharText(entry->PanelChar));
        if (used != chars.end())
            chars.erase(used);
    }

    // The panel files of the folder given, which is the simulator in use now.
    for (const auto& found : platform::FindFiles(panelFiles_ + "\\*.pnl")) {
        const std::size_t dot = found.name.rfind('.');
        panelName_->addItem(Decode(platform::AnsiUpperCase(found.name.substr(0, dot))));
    }

    if (edited_) {
        chars.push_back(CharText(edited_->PanelChar));
        std::swap(chars.front(), chars.back());
    }
    for (const std::string& c : chars)
        panelChar_->addItem(Decode(c));

    if (edited_) {
        panelName_->setEditText(Decode(edited_->PanelName));
        panelChar_->setEditText(Decode(CharText(edited_->PanelChar)));
        description_->setText(Decode(edited_->Description));
    } else {
        panelName_->setEditText(QString());
        panelChar_->setEditText(QString());
        description_->clear();
    }
}

messages::Message TPanelEditDialog::Refusal(const std::string& panelChar, const std::string& panelName) const
{
    if (panelChar.empty())
        return panels::texts::TypeACharacter;
    if (IsBlank(panelChar.front()))
        return panels::texts::CharacterIsBlank;
    if (panelChar.front() == ';')
        return panels::texts::CharacterIsSemicolon;
    if (panelName.empty() || std::any_of(panelName.begin(), panelName.end(), IsBlank))
        return panels::texts::NameWithBlanks;
    return {};
}

void TPanelEditDialog::OkClick()
{
    const std::string shownChar = edited_ ? CharText(edited_->PanelChar) : std::string();
    const auto charText = Typed(panelChar_->currentText(), edited_ ? &shownChar : nullptr);
    const auto name = Typed(panelName_->currentText(), edited_ ? &edited_->PanelName : nullptr);
    const auto description = Typed(description_->text(), edited_ ? &edited_->Description : nullptr);
    if (!charText || !name || !description) {
        MessageBox(this, panels::texts::NotInCodePage, platform::ui::texts::ApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (const messages::Message why = Refusal(*charText, *name); !why.Empty()) {
        MessageBox(this, why, platform::ui::texts::ApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Only the first byte counts: a panel character is one byte.
    const char panelChar = charText->front();

    if (edited_ && panelChar != edited_->PanelChar && edited_->IsDefault) {
        const messages::Message question(panels::texts::ChangeDefaultCharacter,
                                         {CharText(edited_->PanelChar), edited_->Info});
        if (MessageBox(this, question, panels::texts::EditPanelCaption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return;
    }
    // An edited entry stays the same object, so its place in the set and its list
    // item stay.
    if (edited_)
        *edited_ = panels::TFSPanel(panelChar, *name, *description);
    else
        made_ = std::make_unique<panels::TFSPanel>(panelChar, *name, *description);
    accepted_ = true;
    Close();
}
