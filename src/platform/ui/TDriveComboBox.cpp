// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TDriveComboBox.h"

#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"

#include <QAbstractItemView>
#include <QCoreApplication>

#include <cctype>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace platform::ui {
namespace {

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Letter -> what the drive leads to, for display.
std::map<char, QString> ListDrives()
{
    std::map<char, QString> drives;
    std::error_code ec;
    for (fs::directory_iterator it(WinePrefix() / "dosdevices", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "d::" entries are the raw devices behind drives, "com1" and the like ports.
        if (name.size() != 2 || name[1] != ':' || !std::isalpha(static_cast<unsigned char>(name[0])))
            continue;
        const auto root = DriveRoot(name[0]);
        drives[Upper(name[0])] = root ? QString::fromStdString(root->string())
                                    : QCoreApplication::translate("platform::ui::TDriveComboBox", "not available");
    }
    if (!drives.contains('Z'))
        drives['Z'] = QStringLiteral("/");
    return drives;
}

} // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent)
    : QComboBox(parent)
{
    Reread();
    connect(this, &QComboBox::activated, this, [this](int index) {
        const char letter = static_cast<char>(itemData(index).toInt());
        Guarded([&] { SetDrive(letter); });
    });
}

void TDriveComboBox::SetDrive(char letter)
{
    const char drive = Upper(letter);
    // A drive that is not listed counts as not shown, so setting it again runs OnChange again.
    if (drive == drive_ && currentIndex() >= 0)
        return;
    drive_ = drive;
    if (findData(static_cast<int>(drive_)) < 0)
        Reread();
    SelectShownDrive();
    if (OnChange)
        OnChange();
}

void TDriveComboBox::Reread()
{
    const QSignalBlocker blocker(this);
    clear();
    for (const auto& [letter, target] : ListDrives())
        addItem(QStringLiteral("%1: [%2]").arg(QLatin1Char(static_cast<char>(std::tolower(letter)))).arg(target), static_cast<int>(letter));
    // The box is narrow; its list opens wide enough to show where each drive leads.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    SelectShownDrive();
}

void TDriveComboBox::showPopup()
{
    Reread();
    QComboBox::showPopup();
}

void TDriveComboBox::SelectShownDrive()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(static_cast<int>(drive_)));
}

} // namespace platform::ui
