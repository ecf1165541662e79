// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TWinePrefixDialog.h"

#include "platform/WinePrefixChoice.h"
#include "platform/ui/Centre.h"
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
    return QString::fromStdString(path.string());
}

// A list row names the prefix below the home folder with "~", as the user knows
// these places ("~/Games/fs95").
QString ShownBelowHome(const fs::path& path)
{
    const fs::path home = platform::HomeFolder();
    const fs::path relative = path.lexically_relative(home);
    if (home == "/" || relative.empty() || *relative.begin() == "..")
        return Shown(path);
    return Shown(fs::path("~") / relative);
}

// The folder an edit names; "~/" stands for the home folder, as in a shell.
fs::path Typed(const QLineEdit* edit)
{
    std::string text = edit->text().trimmed().toStdString();
    if (text == "~" || text.starts_with("~/"))
        text = platform::HomeFolder().string() + text.substr(1);
    fs::path folder = fs::path(text).lexically_normal();
    // "/home/u/.wine-fs/" is the prefix "/home/u/.wine-fs".
    if (!folder.has_filename() && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

bool IsPrefix(const fs::path& folder)
{
    std::error_code ec;
    return folder.is_absolute() && fs::is_directory(folder / "drive_c", ec);
}

} // namespace

TWinePrefixDialog::TWinePrefixDialog(QWidget* owner)
    : TForm(owner)
    , Label1(new QLabel(this))
    , ListBox1(new QListWidget(this))
    , Label2(new QLabel(tr("Wine prefix folder:"), this))
    , Edit1(new QLineEdit(this))
    , Label3(new QLabel(this))
    , OkButton(new QPushButton(tr("OK"), this))
    , CancelButton(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("WinePrefixDialog"));
    setWindowTitle(tr("Wine Prefix"));
    setFixedSize(520, 292);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 8, 496, 36);
    Label1->setWordWrap(true);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(12, 48, 496, 116);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 172, 496, 18);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 192, 496, 24);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(12, 220, 496, 30);
    Label3->setWordWrap(true);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(176, 256, 75, 26);
    OkButton->setDefault(true);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(270, 256, 75, 26);

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { Guarded([this] { ListBox1Click(); }); });
    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded([this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Guarded([this] { CancelButtonClick(); }); });
}

void TWinePrefixDialog::FormShow()
{
    Accepted = 0;
    if (parentWidget())
        CentreOverOwner(this, parentWidget());
    Label1->setText(Question.isEmpty() ? tr("Prefixes found with FS95 or FS 5.1 (choose one, or type "
                                                        "the folder of another prefix below):")
                                       : Question);
    {
        // Filling the list must not replace the prefix shown with the first row.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        for (const platform::FoundPrefix& found : Found) {
            const QString simulators = QString::fromStdString(platform::DescribeSimulators(found.simulators));
            ListBox1->addItem(QStringLiteral("%1    (%2)").arg(ShownBelowHome(found.prefix), simulators));
            if (found.prefix == Prefix)
                ListBox1->setCurrentRow(ListBox1->count() - 1);
        }
    }
    Edit1->setText(Shown(Prefix));
    Label3->setText(FromEnvironment ? tr("$WINEPREFIX is set, and it is always used: unset it to "
                                                     "choose here.")
                                    : QString());
    ListBox1->setEnabled(!FromEnvironment);
    Edit1->setReadOnly(FromEnvironment);
    OkButton->setFocus();
}

void TWinePrefixDialog::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row >= 0 && static_cast<std::size_t>(row) < Found.size())
        Edit1->setText(Shown(Found[static_cast<std::size_t>(row)].prefix));
}

void TWinePrefixDialog::OkButtonClick()
{
    if (FromEnvironment) {
        Close();
        return;
    }
    const fs::path chosen = Typed(Edit1);
    if (!IsPrefix(chosen)) {
        MessageBox(this, "This folder is no Wine prefix: it holds no drive_c folder.", "Wine Prefix",
                   MB_OK | MB_ICONWARNING);
        return;
    }
    Prefix = chosen;
    Accepted = 1;
    Close();
}

void TWinePrefixDialog::CancelButtonClick()
{
    Close();
}
