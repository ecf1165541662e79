// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TListBox.h"

#include "platform/CodePage.h"

#include <QFocusEvent>

#include <algorithm>

namespace platform::ui {
namespace {

constexpr int TextRole = Qt::UserRole;
constexpr int ObjectRole = Qt::UserRole + 1;

unsigned char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

} // namespace

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

bool TListBox::Less(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

QListWidgetItem* TListBox::MakeItem(const std::string& text, void* object) const
{
    auto* item = new QListWidgetItem(QString::fromStdString(Cp932ToUtf8(text)));
    item->setData(TextRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    item->setData(ObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    return item;
}

int TListBox::AddObject(const std::string& text, void* object)
{
    if (updateDepth_ > 0) {
        pending_.emplace_back(text, object);
        return -1;
    }
    int index = count();
    if (Sorted) {
        // After the equal ones, so items with the same title keep their order of adding.
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (Less(text, Strings(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        index = lo;
    }
    insertItem(index, MakeItem(text, object));
    return index;
}

void TListBox::Delete(int index)
{
    delete takeItem(index);
}

void TListBox::Clear()
{
    pending_.clear();
    clear();
}

std::string TListBox::Strings(int index) const
{
    const QListWidgetItem* it = item(index);
    if (!it)
        return {};
    return it->data(TextRole).toByteArray().toStdString();
}

void* TListBox::Objects(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? reinterpret_cast<void*>(it->data(ObjectRole).value<quintptr>()) : nullptr;
}

int TListBox::IndexOfObject(const void* object) const
{
    for (int i = 0; i < count(); ++i) {
        if (Objects(i) == object)
            return i;
    }
    return -1;
}

bool TListBox::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void TListBox::SetSelected(int index, bool selected)
{
    if (QListWidgetItem* it = item(index))
        it->setSelected(selected);
}

int TListBox::SelCount() const
{
    return static_cast<int>(selectedItems().size());
}

void TListBox::BeginUpdate()
{
    ++updateDepth_;
}

void TListBox::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (pending_.empty())
        return;
    std::vector<std::pair<std::string, void*>> all;
    all.reserve(static_cast<std::size_t>(count()) + pending_.size());
    for (int i = 0; i < count(); ++i)
        all.emplace_back(Strings(i), Objects(i));
    all.insert(all.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    pending_.clear();
    if (Sorted) {
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return Less(a.first, b.first); });
    }
    setUpdatesEnabled(false);
    clear();
    for (const auto& [text, object] : all)
        addItem(MakeItem(text, object));
    setUpdatesEnabled(true);
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit Entered();
}

} // namespace platform::ui
