// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TListBox.h"

#include "platform/CodePage.h"

#include <QAbstractListModel>
#include <QFocusEvent>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace platform::ui {
namespace {

unsigned char Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// The text a row shows. Most titles are plain ASCII, which needs no decoding.
QString Label(const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(Cp932ToUtf8(text));
}

struct Row {
    std::string text;
    void* object;
};

// A title's place in the order of TListBox::Less, worked out once per title for a
// batch sort: its first bytes, folded and read as big-endian words, compare as the
// bytes do; the rest of the title is compared only between titles that start alike.
// Three words hold most titles whole ("Cessna Skylane RG II" is 20 bytes).
constexpr std::size_t KeyWords = 3;
constexpr std::size_t KeyBytes = KeyWords * 8;

struct SortKey {
    std::array<std::uint64_t, KeyWords> words;
    std::size_t row;
};

SortKey MakeKey(const std::string& text, std::size_t row)
{
    const std::size_t size = text.size();
    SortKey key{{}, row};
    for (std::size_t w = 0; w < KeyWords; ++w) {
        std::uint64_t word = 0;
        for (std::size_t i = w * 8; i < w * 8 + 8; ++i)
            word = (word << 8) | (i < size ? Fold(text[i]) : 0u);
        key.words[w] = word;
    }
    return key;
}

// Sorts the rows by title in the order of TListBox::Less, rows of the same title in
// the order they had, as adding them one by one to a sorted list would.
void SortByTitle(std::vector<Row>& rows)
{
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys.push_back(MakeKey(rows[i].text, i));
    const auto before = [&rows](const SortKey& a, const SortKey& b) {
        for (std::size_t w = 0; w < KeyWords; ++w) {
            if (a.words[w] != b.words[w])
                return a.words[w] < b.words[w];
        }
        // The first bytes are alike, a shorter title padded with zero bytes.
        const std::string& x = rows[a.row].text;
        const std::string& y = rows[b.row].text;
        const std::string_view restX = x.size() > KeyBytes ? std::string_view(x).substr(KeyBytes) : std::string_view();
        const std::string_view restY = y.size() > KeyBytes ? std::string_view(y).substr(KeyBytes) : std::string_view();
        if (TListBox::Less(restX, restY))
            return true;
        if (TListBox::Less(restY, restX))
            return false;
        if (x.size() != y.size())
            return x.size() < y.size();
        return a.row < b.row;
    };
    std::sort(keys.begin(), keys.end(), before);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(rows[key.row]));
    rows = std::move(sorted);
}

} // namespace

// The rows of one list box, in the order shown, and the rows of a batch not yet sorted in.
class TListBox::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    std::vector<Row> shown;
    std::vector<Row> pending;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(shown.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A title wider than the list is cut with an ellipsis; the tip shows all of it.
        if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !Valid(index.row()))
            return {};
        return Label(shown[static_cast<std::size_t>(index.row())].text);
    }

    bool Valid(int row) const { return row >= 0 && static_cast<std::size_t>(row) < shown.size(); }

    void Insert(std::size_t at, Row row)
    {
        beginInsertRows({}, static_cast<int>(at), static_cast<int>(at));
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
        endInsertRows();
    }

    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        shown.erase(shown.begin() + row);
        endRemoveRows();
    }

    void Replace(std::vector<Row> rows)
    {
        beginResetModel();
        shown = std::move(rows);
        endResetModel();
    }
};

TListBox::TListBox(QWidget* parent)
    : QListView(parent)
    , rows_(std::make_unique<Rows>())
{
    setModel(rows_.get());
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

TListBox::~TListBox()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

bool TListBox::Less(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

int TListBox::AddObject(const std::string& text, void* object)
{
    if (updateDepth_ > 0) {
        rows_->pending.push_back(Row{text, object});
        return -1;
    }
    auto at = rows_->shown.end();
    if (Sorted) {
        // After the equal ones, so items with the same title keep their order of adding.
        at = std::upper_bound(rows_->shown.begin(), rows_->shown.end(), text,
                              [](const std::string& t, const Row& row) { return Less(t, row.text); });
    }
    const auto index = static_cast<std::size_t>(at - rows_->shown.begin());
    rows_->Insert(index, Row{text, object});
    return static_cast<int>(index);
}

void TListBox::Delete(int index)
{
    if (rows_->Valid(index))
        rows_->Remove(index);
}

void TListBox::Clear()
{
    rows_->pending.clear();
    rows_->Replace({});
}

int TListBox::Count() const
{
    return static_cast<int>(rows_->shown.size());
}

std::string TListBox::Strings(int index) const
{
    return rows_->Valid(index) ? rows_->shown[static_cast<std::size_t>(index)].text : std::string();
}

void* TListBox::Objects(int index) const
{
    return rows_->Valid(index) ? rows_->shown[static_cast<std::size_t>(index)].object : nullptr;
}

int TListBox::IndexOfObject(const void* object) const
{
    const auto& shown = rows_->shown;
    const auto it = std::find_if(shown.begin(), shown.end(), [object](const Row& row) { return row.object == object; });
    return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

bool TListBox::Selected(int index) const
{
    return rows_->Valid(index) && selectionModel()->isSelected(rows_->index(index));
}

void TListBox::SetSelected(int index, bool selected)
{
    if (rows_->Valid(index))
        selectionModel()->select(rows_->index(index),
                                 selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int TListBox::SelCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

int TListBox::ItemIndex() const
{
    return currentIndex().row();
}

void TListBox::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(rows_->index(index), QItemSelectionModel::SelectCurrent);
}

void TListBox::BeginUpdate()
{
    ++updateDepth_;
}

void TListBox::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (rows_->pending.empty())
        return;
    std::vector<Row> all = rows_->shown;
    all.insert(all.end(), std::make_move_iterator(rows_->pending.begin()), std::make_move_iterator(rows_->pending.end()));
    rows_->pending.clear();
    if (Sorted)
        SortByTitle(all);
    // One reset for the model and its views, not one insertion per row.
    rows_->Replace(std::move(all));
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    emit Entered();
}

} // namespace platform::ui
