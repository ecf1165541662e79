// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TOptionDialog.h"

#include "app/Forms.h"
#include "app/TBrowseDialog.h"
#include "platform/CodePage.h"
#include "platform/FileSearch.h"
#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TDirectoryListBox.h"
#include "session/Session.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>
#include <string>
#include <string_view>

using namespace platform::ui;

namespace {

// Whether the text ends in a character after which a search pattern follows at once:
// ":", "\" or "/". A trail byte 0x5C of a double-byte character does not count.
bool EndsWithSeparatorOrColon(std::string_view text)
{
    const char last = platform::LastSingleByteCharacter(text);
    return last == ':' || last == '\\' || last == '/';
}

// A folder passes when a search for all its entries finds one: an existing folder
// does ("." at least), as does an empty text (the current folder) or "X:" (drive X's
// current folder); a missing folder, a file or an empty drive's root does not.
bool FolderPasses(const std::string& folder)
{
    const std::string pattern = folder.empty() || EndsWithSeparatorOrColon(folder) ? folder + "*.*" : folder + "\\*.*";
    return !platform::FindEntries(pattern).empty();
}

QString Shown(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

// An edit's text as code page 932; nothing when it holds a character that code page
// cannot, which no folder of the program can be named with.
std::optional<std::string> Typed(const QLineEdit* edit)
{
    return platform::Utf8ToCp932(edit->text().toStdString());
}

} // namespace

TOptionDialog::TOptionDialog(QWidget* owner)
    : TForm(owner)
    , Label1(new QLabel(QStringLiteral("FS95 Folder"), this))
    , Label2(new QLabel(QStringLiteral("FS95 Garage Folder"), this))
    , Label3(new QLabel(QStringLiteral("FS 5.x Aircrafts Folder"), this))
    , Label4(new QLabel(QStringLiteral("FS 5.x Aircrafts Garage Folder"), this))
    , Edit1(new QLineEdit(this))
    , Edit2(new QLineEdit(this))
    , Edit3(new QLineEdit(this))
    , Edit4(new QLineEdit(this))
    , Button1(new QPushButton(QStringLiteral("Browse"), this))
    , Button2(new QPushButton(QStringLiteral("Browse"), this))
    , Button3(new QPushButton(QStringLiteral("Browse"), this))
    , Button4(new QPushButton(QStringLiteral("Browse"), this))
    , CheckBox1(new QCheckBox(QStringLiteral("Save Deleted Scenery"), this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("OptionDialog"));
    setWindowTitle(QStringLiteral("Preference"));
    setFixedSize(377, 301);

    // Top to bottom: FS95, its garage, FS 5.x, its garage.
    struct Row {
        QLabel* label;
        QLineEdit* edit;
        QPushButton* button;
        const char* labelName;
        const char* editName;
        const char* buttonName;
    };
    const std::array<Row, 4> rows{{
        {Label1, Edit1, Button1, "Label1", "Edit1", "Button1"},
        {Label2, Edit3, Button3, "Label2", "Edit3", "Button3"},
        {Label3, Edit2, Button2, "Label3", "Edit2", "Button2"},
        {Label4, Edit4, Button4, "Label4", "Edit4", "Button4"},
    }};
    int top = 8;
    for (const Row& row : rows) {
        row.label->setObjectName(QString::fromLatin1(row.labelName));
        row.label->setGeometry(12, top, 280, 18);
        row.edit->setObjectName(QString::fromLatin1(row.editName));
        row.edit->setGeometry(12, top + 20, 272, 24);
        row.button->setObjectName(QString::fromLatin1(row.buttonName));
        row.button->setGeometry(292, top + 19, 73, 26);
        top += 54;
    }
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(12, top + 4, 260, 22);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(104, 262, 75, 26);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(198, 262, 75, 26);

    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded([this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { CancelButtonClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });

    QWidget* order[] = {OkButton, Edit1, Edit3, Edit2, Edit4, CancelButton, Button1, Button2, Button3, Button4, CheckBox1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool TOptionDialog::Execute(session::Session& session)
{
    session_ = &session;
    accepted_ = false;
    ShowModal();
    session_ = nullptr;
    return accepted_;
}

void TOptionDialog::FormShow()
{
    CentreOverOwner(this, parentWidget());
    const session::Preferences& shown = session_->GetPreferences();
    Edit1->setText(Shown(shown.fs95.root));
    Edit2->setText(Shown(shown.fs5.root));
    Edit3->setText(Shown(shown.fs95.garage));
    Edit4->setText(Shown(shown.fs5.garage));
    CheckBox1->setChecked(shown.saveDeletedScenery);
    OkButton->setFocus();
}

void TOptionDialog::OkButtonClick()
{
    // Tested in this order; the first folder that fails ends the tests.
    std::array<std::string, 4> folders; // Edit1, Edit2, Edit3, Edit4
    const std::array<const QLineEdit*, 4> edits{Edit1, Edit2, Edit3, Edit4};
    for (size_t i = 0; i < edits.size(); ++i) {
        const std::optional<std::string> text = Typed(edits[i]);
        if (!text || !FolderPasses(*text)) {
            MessageBox(this, "Invalid Folder Name", "Caution", MB_OK);
            return;
        }
        folders[i] = *text;
    }
    // A write that fails leaves the session and the settings as they were, not half
    // new, and the dialog open.
    session_->StorePreferences({{folders[0], folders[2]}, {folders[1], folders[3]}, CheckBox1->isChecked()});
    accepted_ = true;
    Close();
}

void TOptionDialog::CancelButtonClick()
{
    Close();
}

void TOptionDialog::Button1Click()
{
    Browse(Edit1);
}

void TOptionDialog::Button2Click()
{
    Browse(Edit2);
}

void TOptionDialog::Button3Click()
{
    Browse(Edit3);
}

void TOptionDialog::Button4Click()
{
    Browse(Edit4);
}

void TOptionDialog::Browse(QLineEdit* edit)
{
    // A text that code page 932 cannot hold names no folder; the browser then starts
    // where the process stands.
    BrowseDialog->InitialFolder = Typed(edit).value_or(std::string());
    BrowseDialog->ShowModal();
    // After Cancel the browser stands on its start again, which may be a fall-back
    // folder when the text named none; the user's text stays as it was.
    if (BrowseDialog->Accepted == 1)
        edit->setText(Shown(BrowseDialog->DirectoryListBox1->Directory()));
}
