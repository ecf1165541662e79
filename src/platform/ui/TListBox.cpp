// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TListBox.h"

#include "platform/CodePage.h"

#include <QFocusEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace platform::ui {
namespace {

constexpr int TextRole = Qt::UserRole;
constexpr int ObjectRole = Qt::UserRole + 1;

unsigned char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

void SetRowData(QListWidgetItem* item, const std::string& text, void* object)
{
    // A title wider than the list is cut with an ellipsis; the tip shows all of it.
    item->setToolTip(item->text());
    item->setData(TextRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    item->setData(ObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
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
    SetRowData(item, text, object);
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
    std::vector<std::size_t> order(all.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (Sorted) {
        // Each title folded once, then compared byte for byte: the order of Less.
        std::vector<std::string> keys;
        keys.reserve(all.size());
        for (const auto& row : all) {
            std::string& key = keys.emplace_back(row.first);
            std::transform(key.begin(), key.end(), key.begin(), [](char c) { return static_cast<char>(Fold(c)); });
        }
        std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(all.size()));
    for (std::size_t i : order)
        labels.push_back(QString::fromStdString(Cp932ToUtf8(all[i].first)));
    setUpdatesEnabled(false);
    clear();
    // All rows go in at once: one insertion for the model and its views, not one per row.
    insertItems(0, labels);
    {
        // The rows' hidden data is no change anyone watching the list needs to hear of,
        // as it was not when each row came with its data before it went in.
        const QSignalBlocker quiet(model());
        for (std::size_t row = 0; row < order.size(); ++row)
            SetRowData(item(static_cast<int>(row)), all[order[row]].first, all[order[row]].second);
    }
    setUpdatesEnabled(true);
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    emit Entered();
}

} // namespace platform::ui
