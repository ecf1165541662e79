// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TBrowseDialog.h"

#include "app/AppMessages.h"
#include "app/TNewNameForm.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/FileOps.h"
#include "platform/WinPath.h"
#include "platform/ui/Centre.h"
#include "platform/ui/DialogMessages.h"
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
    , path_(new QLineEdit(this))
    , drives_(new TDriveComboBox(this))
    , folders_(new TDirectoryListBox(this))
    , makeFolder_(new QPushButton(tr("Make New Folder"), this))
    , ok_(new QPushButton(tr("OK"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("BrowseDialog"));
    setWindowTitle(tr("Browse"));
    setFixedSize(413, 244);

    path_->setObjectName(QStringLiteral("Edit1"));
    path_->setReadOnly(true);
    path_->setGeometry(8, 8, 397, 24);
    folders_->setObjectName(QStringLiteral("DirectoryListBox1"));
    folders_->setGeometry(8, 40, 258, 196);
    drives_->setObjectName(QStringLiteral("DriveComboBox1"));
    drives_->setGeometry(274, 40, 131, 24);
    makeFolder_->setObjectName(QStringLiteral("MDButton"));
    makeFolder_->setGeometry(274, 80, 131, 25);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setGeometry(274, 172, 131, 25);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setGeometry(274, 207, 131, 25);

    // The two are linked by these handlers only, not by the widgets themselves.
    drives_->OnChange = [this] { DriveChanged(); };
    folders_->OnChange = [this] { FolderChanged(); };
    connect(makeFolder_, &QPushButton::clicked, this, [this] { Guarded([this] { MakeFolderClick(); }); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        accepted_ = true;
        Guarded([this] { Close(); });
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { Guarded([this] { Close(); }); });

    setTabOrder(ok_, drives_);
    setTabOrder(drives_, folders_);
    setTabOrder(folders_, cancel_);
    setTabOrder(cancel_, path_);
    setTabOrder(path_, makeFolder_);

    newName_ = new TNewNameForm(this);
}

std::optional<std::string> TBrowseDialog::Execute(const std::string& initialFolder)
{
    initialFolder_ = initialFolder;
    ShowModal();
    if (!accepted_)
        return std::nullopt;
    return folders_->Directory();
}

void TBrowseDialog::FormShow()
{
    accepted_ = false;
    CentreOverOwner(this, parentWidget());
    std::string path = initialFolder_;
    if (!EndsWithBackslash(path))
        path += '\\';
    try {
        // Selecting another drive moves the list to that drive's current folder first;
        // the folder is then entered on the drive the path names.
        if (HasDriveLetter(path))
            drives_->SetDrive(path[0]);
        folders_->SetDirectory(path);
    } catch (const platform::InOutError&) {
        // The start cannot be entered: fall back to the drive the process stands on,
        // without a word. The list then shows that drive's current folder.
        const std::string current = platform::GetCurrentFolder();
        if (HasDriveLetter(current)) {
            try {
                drives_->SetDrive(current[0]);
            } catch (const platform::InOutError&) {
                // Not even that drive can be entered; the list stays where it is.
            }
        }
    }
    ok_->setFocus();
}

void TBrowseDialog::FormClose()
{
    // The list's folder is the process's current folder: anything but OK goes back to
    // where the dialog started.
    if (!accepted_)
        FormShow();
}

void TBrowseDialog::DriveChanged()
{
    folders_->SetDrive(drives_->Drive());
    path_->setText(Shown(folders_->Directory()));
}

void TBrowseDialog::FolderChanged()
{
    path_->setText(Shown(folders_->Directory()));
}

void TBrowseDialog::MakeFolderClick()
{
    const std::optional<QString> typed = newName_->Execute();
    if (!typed)
        return;
    const std::optional<std::string> name = platform::Utf8ToCp932(typed->toStdString());
    if (!name || !IsFolderName(*name) || !platform::CreateFolder(folders_->Directory() + "\\" + *name))
        MessageBox(this, app::texts::CannotMakeFolder, platform::ui::texts::Error, MB_OK);
    // A new subfolder shows up below the current folder, which is not entered.
    folders_->Reread();
}
