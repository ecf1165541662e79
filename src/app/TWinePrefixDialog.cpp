// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TWinePrefixDialog.h"

#include "app/AppMessages.h"
#include "platform/WinePrefixChoice.h"
#include "platform/ui/Centre.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <system_error>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

QString Shown(const fs::path& path)
{
    // On a POSIX system path.string() is the native narrow string, which is read here as UTF-8.
    return QString::fromStdString(path.string());
}

// A list row names the prefix below the home folder with "~", as the user knows
// these places ("~/Games/fs95").
QString ShownBelowHome(const fs::path& path)
{
    const fs::path home = platform::HomeFolder();
    const fs::path relative = path.lexically_relative(home);
    // For example, with home "/home/u", "/home/u/Games/fs95" gives "Games/fs95" and shows as
    // "~/Games/fs95". "/opt/wine" gives "../../opt/wine", starts with "..", and shows in full. A
    // home of "/" is excluded because every path would sit below it.
    if (home == "/" || relative.empty() || *relative.begin() == "..")
        return Shown(path);
    return Shown(fs::path("~") / relative);
}

// The folder an edit names; "~/" stands for the home folder, as in a shell.
fs::path Typed(const QLineEdit* edit)
{
    // Only "~" alone or "~/..." is expanded: "~/x" becomes home + "/x", while "~user" stays as
    // typed.
    std::string text = edit->text().trimmed().toStdString();
    if (text == "~" || text.starts_with("~/"))
        text = platform::HomeFolder().string() + text.substr(1);
    // Folds "." and ".." steps, but keeps a trailing separator as an empty filename, which the
    // next step removes.
    fs::path folder = fs::path(text).lexically_normal();
    // "/home/u/.wine-fs/" is the prefix "/home/u/.wine-fs".
    if (!folder.has_filename() && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

bool IsPrefix(const fs::path& folder)
{
    std::error_code ec;
    // A relative text never passes, whatever the current folder is. The error_code makes an
    // unreadable path count as false instead of throwing.
    return folder.is_absolute() && fs::is_directory(folder / "drive_c", ec);
}

} // namespace

TWinePrefixDialog::TWinePrefixDialog(QWidget* owner)
    : TForm(owner)
    , label1_(new QLabel(this))
    , listBox1_(new QListWidget(this))
    , label2_(new QLabel(tr("Wine prefix folder:"), this))
    , edit1_(new QLineEdit(this))
    , label3_(new QLabel(this))
    , okButton_(new QPushButton(tr("OK"), this))
    , cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("WinePrefixDialog"));
    setWindowTitle(tr("Wine Prefix"));
    setFixedSize(520, 292);

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(12, 8, 496, 36);
    label1_->setWordWrap(true);
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    listBox1_->setGeometry(12, 48, 496, 116);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(12, 172, 496, 18);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setGeometry(12, 192, 496, 24);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(12, 220, 496, 30);
    label3_->setWordWrap(true);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setGeometry(176, 256, 75, 26);
    okButton_->setDefault(true);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setGeometry(270, 256, 75, 26);

    // currentRowChanged fires for the mouse and the keyboard alike, so either one copies the row's
    // prefix into the edit.
    connect(listBox1_, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { ListBox1Click(); }); });
    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { OkButtonClick(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { Guarded([this] { CancelButtonClick(); }); });
}

void TWinePrefixDialog::FormShow()
{
    // Reset on each showing, so only an OK in this showing leaves 1.
    Accepted = 0;
    if (parentWidget())
        CentreOverOwner(this, parentWidget());
    label1_->setText(Question.isEmpty() ? tr("Prefixes found with FS95 or FS 5.1 (choose one, or type "
                                                        "the folder of another prefix below):")
                                       : Question);
    {
        // Filling the list must not replace the prefix shown with the first row.
        const QSignalBlocker quiet(listBox1_);
        listBox1_->clear();
        for (const platform::FoundPrefix& found : Found) {
            const QString simulators = QString::fromStdString(platform::DescribeSimulators(found.simulators));
            listBox1_->addItem(QStringLiteral("%1    (%2)").arg(ShownBelowHome(found.prefix), simulators));
            // The row whose prefix equals Prefix is selected; if several rows match, the last one
            // stays selected.
            if (found.prefix == Prefix)
                listBox1_->setCurrentRow(listBox1_->count() - 1);
        }
    }
    // The edit shows Prefix even when no row names it.
    edit1_->setText(Shown(Prefix));
    label3_->setText(FromEnvironment ? tr("$WINEPREFIX is set, and it is always used: unset it to "
                                                     "choose here.")
                                    : QString());
    // With $WINEPREFIX set, neither the list nor the edit can change the prefix.
    listBox1_->setEnabled(!FromEnvironment);
    edit1_->setReadOnly(FromEnvironment);
    okButton_->setFocus();
}

void TWinePrefixDialog::ListBox1Click()
{
    const int row = listBox1_->currentRow();
    // currentRow is -1 after the list is cleared, and the bound check keeps the row within Found.
    if (row >= 0 && static_cast<std::size_t>(row) < Found.size())
        edit1_->setText(Shown(Found[static_cast<std::size_t>(row)].prefix));
}

void TWinePrefixDialog::OkButtonClick()
{
    if (FromEnvironment) {
        // Accepted stays 0 and Prefix stays unchanged; the environment's prefix is used as it is.
        Close();
        return;
    }
    const fs::path chosen = Typed(edit1_);
    if (!IsPrefix(chosen)) {
        // The dialog stays open so the user can correct the folder.
        MessageBox(this, app::texts::NoWinePrefix, app::texts::WinePrefix, MB_OK | MB_ICONWARNING);
        return;
    }
    // Prefix holds the normalised form, e.g. "~/pfx/" stored as home + "/pfx".
    Prefix = chosen;
    Accepted = 1;
    Close();
}

void TWinePrefixDialog::CancelButtonClick()
{
    // Accepted stays 0 and Prefix keeps the value it was shown with.
    Close();
}
