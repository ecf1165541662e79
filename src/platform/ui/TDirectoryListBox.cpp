// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TDirectoryListBox.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/PlatformMessages.h"
#include "platform/FileSearch.h"
#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TListBox.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform::ui {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IndentStep = 12;

// Shifts each item right by its level, as the classic folder tree does.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted = option;
        shifted.rect.setLeft(option.rect.left() + index.data(LevelRole).toInt() * IndentStep);
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += index.data(LevelRole).toInt() * IndentStep;
        return size;
    }
};

// A folder icon of the style, looked up in the icon theme only when it is first
// painted. The folder browser is made at start and filled with the current folder long
// before anyone sees it, and the theme lookup costs more than the rest of the start.
// Until then it says it has the size it is asked for, as the style's icons do.
class StandardIconEngine : public QIconEngine {
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon_.isNull() ? size : icon_.actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new StandardIconEngine(which_); }
    bool isNull() override { return false; }

private:
    const QIcon& Icon()
    {
        if (icon_.isNull())
            icon_ = QApplication::style()->standardIcon(which_);
        return icon_;
    }

    QStyle::StandardPixmap which_;
    QIcon icon_;
};

// The components of a folder text: "C:\a\b" -> "C:\", "a", "b"; a host path that lies
// on no drive -> "/", its names. A trail byte 0x5C of a double-byte name is no separator.
std::vector<std::string> Components(const std::string& folder)
{
    std::vector<std::string> parts;
    size_t start = 0;
    if (folder.size() >= 2 && folder[1] == ':') {
        parts.push_back(folder.substr(0, 2) + "\\");
        start = 2;
    } else if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\')) {
        parts.push_back(folder.substr(0, 1));
    }
    std::string name;
    for (size_t i = start; i < folder.size(); ++i) {
        const auto c = static_cast<unsigned char>(folder[i]);
        if (IsLeadByte(c) && i + 1 < folder.size()) {
            name += folder.substr(i, 2);
            ++i;
        } else if (c == '\\' || c == '/') {
            if (!name.empty())
                parts.push_back(std::move(name));
            name.clear();
        } else {
            name += folder[i];
        }
    }
    if (!name.empty())
        parts.push_back(std::move(name));
    return parts;
}

// A folder and a name below it; a root already ends in its separator.
std::string Below(const std::string& folder, const std::string& name, bool folderIsRoot)
{
    return folderIsRoot ? folder + name : folder + "\\" + name;
}

std::vector<std::string> Subfolders(const std::string& folder, bool folderIsRoot)
{
    std::vector<std::string> names;
    for (FoundEntry& entry : FindEntries(Below(folder, "*.*", folderIsRoot))) {
        if ((entry.attributes & AttrDirectory) && !(entry.attributes & (AttrHidden | AttrSystem))
            && entry.name != "." && entry.name != "..")
            names.push_back(std::move(entry.name));
    }
    std::sort(names.begin(), names.end(), ListBoxView::Less);
    return names;
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : QListWidget(parent)
    , directory_(GetCurrentFolder())
    , openIcon_(new StandardIconEngine(QStyle::SP_DirOpenIcon))
    , closedIcon_(new StandardIconEngine(QStyle::SP_DirClosedIcon))
{
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Open(row(item)); });
    Reread();
}

void TDirectoryListBox::SetDirectory(std::string_view winPath)
{
    if (!SetCurrentFolder(winPath))
        throw InOutError(messages::Message(texts::CannotEnterFolder, {std::string(winPath)}));
    directory_ = GetCurrentFolder();
    Reread();
    if (OnChange)
        OnChange();
}

char TDirectoryListBox::Drive() const
{
    if (directory_.size() >= 2 && directory_[1] == ':')
        return static_cast<char>(std::toupper(static_cast<unsigned char>(directory_[0])));
    return 0;
}

void TDirectoryListBox::SetDrive(char letter)
{
    SetDirectory(std::string(1, letter) + ":");
}

void TDirectoryListBox::Reread()
{
    clear();
    auto add = [this](const std::string& text, const std::string& path, int level, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString::fromStdString(Cp932ToUtf8(text)), this);
        item->setData(PathRole, QByteArray::fromStdString(path));
        item->setData(LevelRole, level);
    };
    const std::vector<std::string> parts = Components(directory_);
    std::string path;
    for (size_t level = 0; level < parts.size(); ++level) {
        path = level == 0 ? parts[0] : Below(path, parts[level], level == 1);
        add(parts[level], path, static_cast<int>(level), openIcon_);
    }
    const int current = count() - 1;
    const bool root = parts.size() <= 1;
    for (const std::string& name : Subfolders(directory_, root))
        add(name, Below(directory_, name, root), current + 1, closedIcon_);
    setCurrentRow(current);
}

std::string TDirectoryListBox::ItemPath(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(PathRole).toByteArray().toStdString() : std::string();
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        Open(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::Open(int row)
{
    const std::string path = ItemPath(row);
    if (!path.empty())
        Guarded([&] { SetDirectory(path); });
}

} // namespace platform::ui
