// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TBrowseDialog.h"

#include "app/Forms.h"
#include "app/TNewNameForm.h"
#include "app/TOptionDialog.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileOps.h"
#include "platform/WinPath.h"
#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TDirectoryListBox.h"
#include "platform/ui/TDriveComboBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <cctype>
#include <string_view>

using namespace platform::ui;

namespace {

// The last character of a code page 932 text is "\" only when that byte is not the
// trail byte of a double-byte character ("ソ" ends in 0x5C).
bool EndsWithBackslash(std::string_view text)
{
    return platform::LastSingleByteCharacter(text) == '\\';
}

bool HasDriveLetter(std::string_view path)
{
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// One folder name as Windows takes it. The host file system would take "*" or "?" as
// well, making a folder that no search of the program ever shows, and "/" or "\" would
// make a folder somewhere below instead of the one asked for.
bool IsFolderName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (platform::IsLeadByte(c) && i + 1 < name.size())
            ++i;
        else if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

QString Shown(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

} // namespace

TBrowseDialog::TBrowseDialog(QWidget* owner)
    : TForm(owner)
    , Edit1(new QLineEdit(this))
    , DriveComboBox1(new TDriveComboBox(this))
    , DirectoryListBox1(new TDirectoryListBox(this))
    , MDButton(new QPushButton(QStringLiteral("Make New Folder"), this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("BrowseDialog"));
    setWindowTitle(QStringLiteral("Browse"));
    setFixedSize(413, 244);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setGeometry(8, 8, 397, 24);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(8, 40, 258, 196);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(274, 40, 131, 24);
    MDButton->setObjectName(QStringLiteral("MDButton"));
    MDButton->setGeometry(274, 80, 131, 25);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(274, 172, 131, 25);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(274, 207, 131, 25);

    // The two are linked by these handlers only, not by the widgets themselves.
    DriveComboBox1->OnChange = [this] { DriveComboBox1Change(); };
    DirectoryListBox1->OnChange = [this] { DirectoryListBox1Change(); };
    connect(MDButton, &QPushButton::clicked, this, [this] { Guarded([this] { MDButtonClick(); }); });
    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded([this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { CancelButtonClick(); }); });

    setTabOrder(OkButton, DriveComboBox1);
    setTabOrder(DriveComboBox1, DirectoryListBox1);
    setTabOrder(DirectoryListBox1, CancelButton);
    setTabOrder(CancelButton, Edit1);
    setTabOrder(Edit1, MDButton);
}

void TBrowseDialog::FormShow()
{
    Accepted = 0;
    CentreOverOwner(this, OptionDialog);
    std::string path = InitialFolder;
    if (!EndsWithBackslash(path))
        path += '\\';
    try {
        // Selecting another drive moves the list to that drive's current folder first;
        // the folder is then entered on the drive the path names.
        if (HasDriveLetter(path))
            DriveComboBox1->SetDrive(path[0]);
        DirectoryListBox1->SetDirectory(path);
    } catch (const platform::InOutError&) {
        // The start cannot be entered: fall back to the drive the process stands on,
        // without a word. The list then shows that drive's current folder.
        const std::string current = platform::GetCurrentFolder();
        if (HasDriveLetter(current)) {
            try {
                DriveComboBox1->SetDrive(current[0]);
            } catch (const platform::InOutError&) {
                // Not even that drive can be entered; the list stays where it is.
            }
        }
    }
    OkButton->setFocus();
}

void TBrowseDialog::FormClose()
{
    // The caller reads the list in any case, so anything but OK hands back the start.
    if (Accepted != 1)
        FormShow();
}

void TBrowseDialog::DriveComboBox1Change()
{
    DirectoryListBox1->SetDrive(DriveComboBox1->Drive());
    Edit1->setText(Shown(DirectoryListBox1->Directory()));
}

void TBrowseDialog::DirectoryListBox1Change()
{
    Edit1->setText(Shown(DirectoryListBox1->Directory()));
}

void TBrowseDialog::MDButtonClick()
{
    NewNameForm->ShowModal();
    if (NewNameForm->Accepted == 0)
        return;
    const std::optional<std::string> name = NewNameForm->Name();
    if (!name || !IsFolderName(*name)
        || !platform::CreateFolder(DirectoryListBox1->Directory() + "\\" + *name))
        MessageBox(this, "Can't Make the Folder", "Error", MB_OK);
    // A new subfolder shows up below the current folder, which is not entered.
    DirectoryListBox1->Reread();
}

void TBrowseDialog::OkButtonClick()
{
    Accepted = 1;
    Close();
}

void TBrowseDialog::CancelButtonClick()
{
    Close();
}
