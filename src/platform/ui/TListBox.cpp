// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/TListBox.h"

#include "platform/CodePage.h"
#include "platform/ui/TextFold.h"

#include <QAbstractListModel>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QItemSelection>
#include <QMimeData>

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

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text a row shows. Most titles are plain ASCII, which needs no decoding.
QString Label(const std::string& text)
{
    if (IsAscii(text))
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromStdString(Cp932ToUtf8(text));
}

// What a filter looks in: the title and the second text, folded, a line apart. The
// first keystroke of a filter makes one for every row, so the common all-ASCII row is
// lowered straight from its bytes into one string.
QString FilterKey(const std::string& title, const std::string& second)
{
    if (!IsAscii(title) || !IsAscii(second))
        return TextFold::Fold(Label(title)) + QLatin1Char('\n') + TextFold::Fold(Label(second));
    QString key(static_cast<qsizetype>(title.size() + 1 + second.size()), Qt::Uninitialized);
    QChar* out = key.data();
    const auto lower = [](char c) {
        return QChar(static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    };
    out = std::transform(title.begin(), title.end(), out, lower);
    *out++ = QLatin1Char('\n');
    std::transform(second.begin(), second.end(), out, lower);
    return key;
}

struct Row {
    std::string text;
    void* object;
    // The title and the second text as a filter compares them, worked out the first
    // time a filter looks at the row; never empty once made.
    QString folded;
    // Whether the row was selected when a filter last hid it.
    bool keptSelected = false;
};

constexpr const char* RowsMime = "application/x-orvik-manager-rows";

// A title's place in the order of ListBoxView::Less, worked out once per title for a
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

// Sorts the rows by title in the order of ListBoxView::Less, rows of the same title in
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
        if (ListBoxView::Less(restX, restY))
            return true;
        if (ListBoxView::Less(restY, restX))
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

// The rows of one list box in list order, the rows a filter lets through, and the rows
// of a batch not yet sorted in.
class ListBoxView::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    std::vector<Row> all;
    // With a filter: the indexes in `all` of the rows shown, ascending.
    std::vector<std::size_t> shown;
    bool filtered = false;
    QString needle; // the filter text, folded
    SecondText secondText;
    std::vector<Row> pending;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : Size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A title wider than the list is cut with an ellipsis; the tip shows all of it.
        if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !Valid(index.row()))
            return {};
        return Label(At(index.row()).text);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
    }

    int Size() const { return static_cast<int>(filtered ? shown.size() : all.size()); }
    bool Valid(int row) const { return row >= 0 && row < Size(); }
    std::size_t AllIndex(int row) const { return filtered ? shown[static_cast<std::size_t>(row)] : static_cast<std::size_t>(row); }
    const Row& At(int row) const { return all[AllIndex(row)]; }
    Row& At(int row) { return all[AllIndex(row)]; }
    // The shown row of all[index], or -1 while it is hidden.
    int ShownRow(std::size_t index) const
    {
        if (!filtered)
            return index < all.size() ? static_cast<int>(index) : -1;
        const auto it = std::lower_bound(shown.begin(), shown.end(), index);
        return it != shown.end() && *it == index ? static_cast<int>(it - shown.begin()) : -1;
    }

    bool Matches(Row& row) const
    {
        if (row.folded.isEmpty())
            row.folded = FilterKey(row.text, secondText ? secondText(row.object) : std::string());
        return row.folded.contains(needle);
    }

    // Puts a row at all[index]; returns its shown row, or -1 when the filter hides it.
    int Insert(std::size_t index, Row row)
    {
        if (!filtered) {
            beginInsertRows({}, static_cast<int>(index), static_cast<int>(index));
            all.insert(all.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
            endInsertRows();
            return static_cast<int>(index);
        }
        const bool match = Matches(row);
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(index), std::move(row));
        for (std::size_t& at : shown) {
            if (at >= index)
                ++at;
        }
        if (!match)
            return -1;
        const auto place = std::lower_bound(shown.begin(), shown.end(), index);
        const int shownRow = static_cast<int>(place - shown.begin());
        beginInsertRows({}, shownRow, shownRow);
        shown.insert(place, index);
        endInsertRows();
        return shownRow;
    }

    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        const std::size_t index = AllIndex(row);
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(index));
        if (filtered) {
            shown.erase(shown.begin() + row);
            for (std::size_t& at : shown) {
                if (at > index)
                    --at;
            }
        }
        endRemoveRows();
    }

    void Replace(std::vector<Row> rows)
    {
        beginResetModel();
        all = std::move(rows);
        Select();
        endResetModel();
    }

    void Refilter(QString folded)
    {
        beginResetModel();
        needle = std::move(folded);
        filtered = !needle.isEmpty();
        Select();
        endResetModel();
    }

    // Works out the shown rows anew, inside a reset.
    void Select()
    {
        shown.clear();
        if (!filtered)
            return;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (Matches(all[i]))
                shown.push_back(i);
        }
    }
};

ListBoxView::ListBoxView(QWidget* parent)
    : QListView(parent)
    , rows_(std::make_unique<Rows>())
{
    setModel(rows_.get());
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
}

ListBoxView::~ListBoxView()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

bool ListBoxView::Less(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

int ListBoxView::AddEntry(const std::string& text, void* object)
{
    if (updateDepth_ > 0) {
        rows_->pending.push_back(Row{text, object, {}, false});
        return -1;
    }
    auto at = rows_->all.end();
    if (Sorted) {
        // After the equal ones, so items with the same title keep their order of adding.
        at = std::upper_bound(rows_->all.begin(), rows_->all.end(), text,
                              [](const std::string& t, const Row& row) { return Less(t, row.text); });
    }
    return rows_->Insert(static_cast<std::size_t>(at - rows_->all.begin()), Row{text, object, {}, false});
}

void ListBoxView::Delete(int index)
{
    if (rows_->Valid(index))
        rows_->Remove(index);
}

void ListBoxView::Clear()
{
    rows_->pending.clear();
    rows_->Replace({});
}

int ListBoxView::Count() const
{
    return rows_->Size();
}

std::string ListBoxView::Strings(int index) const
{
    return rows_->Valid(index) ? rows_->At(index).text : std::string();
}

void* ListBoxView::EntryAt(int index) const
{
    return rows_->Valid(index) ? rows_->At(index).object : nullptr;
}

int ListBoxView::IndexOfEntry(const void* object) const
{
    for (int i = 0; i < rows_->Size(); ++i) {
        if (rows_->At(i).object == object)
            return i;
    }
    return -1;
}

bool ListBoxView::Selected(int index) const
{
    return rows_->Valid(index) && selectionModel()->isSelected(rows_->index(index));
}

void ListBoxView::SetSelected(int index, bool selected)
{
    if (rows_->Valid(index))
        selectionModel()->select(rows_->index(index),
                                 selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int ListBoxView::SelCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

int ListBoxView::ItemIndex() const
{
    return currentIndex().row();
}

void ListBoxView::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(rows_->index(index), QItemSelectionModel::SelectCurrent);
}

void ListBoxView::BeginUpdate()
{
    ++updateDepth_;
}

void ListBoxView::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (rows_->pending.empty())
        return;
    std::vector<Row> all = std::move(rows_->all);
    all.insert(all.end(), std::make_move_iterator(rows_->pending.begin()), std::make_move_iterator(rows_->pending.end()));
    rows_->pending.clear();
    if (Sorted)
        SortByTitle(all);
    // One reset for the model and its views, not one insertion per row.
    rows_->Replace(std::move(all));
}

void ListBoxView::SetEntrySecondText(SecondText secondText)
{
    rows_->secondText = std::move(secondText);
    for (Row& row : rows_->all)
        row.folded.clear();
}

void ListBoxView::SetFilter(const QString& text)
{
    QString needle = TextFold::Fold(text);
    if (needle == rows_->needle)
        return;
    KeepSelection();
    const int focused = ItemIndex();
    const std::size_t focusedRow = rows_->Valid(focused) ? rows_->AllIndex(focused) : rows_->all.size();
    rows_->Refilter(std::move(needle));
    RestoreSelection(focusedRow);
}

void ListBoxView::PrepareFilter()
{
    for (Row& row : rows_->all) {
        if (row.folded.isEmpty())
            row.folded = FilterKey(row.text, rows_->secondText ? rows_->secondText(row.object) : std::string());
    }
}

bool ListBoxView::Filtered() const
{
    return rows_->filtered;
}

int ListBoxView::Total() const
{
    return static_cast<int>(rows_->all.size());
}

void ListBoxView::DeselectAll()
{
    clearSelection();
    for (Row& row : rows_->all)
        row.keptSelected = false;
}

void ListBoxView::KeepSelection()
{
    for (int i = 0; i < rows_->Size(); ++i)
        rows_->At(i).keptSelected = false;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int i = range.top(); i <= range.bottom(); ++i)
            rows_->At(i).keptSelected = true;
    }
}

// One range per run of selected rows: a selection of thousands of rows costs a few
// ranges, not thousands.
void ListBoxView::RestoreSelection(std::size_t focusedRow)
{
    QItemSelection selection;
    int first = -1;
    for (int i = 0; i <= rows_->Size(); ++i) {
        const bool selected = i < rows_->Size() && rows_->At(i).keptSelected;
        if (selected && first < 0)
            first = i;
        if (!selected && first >= 0) {
            selection.select(rows_->index(first), rows_->index(i - 1));
            first = -1;
        }
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
    const int focused = rows_->ShownRow(focusedRow);
    if (focused >= 0) {
        selectionModel()->setCurrentIndex(rows_->index(focused), QItemSelectionModel::NoUpdate);
        scrollTo(rows_->index(focused));
    } else if (!selection.isEmpty()) {
        scrollTo(selection.first().topLeft());
    }
}

QMimeData* ListBoxView::DragData() const
{
    auto* rows = new QMimeData;
    rows->setData(QString::fromLatin1(RowsMime), QByteArray::number(reinterpret_cast<quintptr>(this)));
    return rows;
}

ListBoxView* ListBoxView::DragSource(const QMimeData& dropped) const
{
    if (!dropped.hasFormat(QString::fromLatin1(RowsMime)) || !parentWidget())
        return nullptr;
    const quintptr sender = dropped.data(QString::fromLatin1(RowsMime)).toULongLong();
    // Only the address of a list that is there now is taken, and never this one's.
    const auto siblings = parentWidget()->findChildren<ListBoxView*>(Qt::FindDirectChildrenOnly);
    for (ListBoxView* sibling : siblings) {
        if (sibling != this && reinterpret_cast<quintptr>(sibling) == sender)
            return sibling;
    }
    return nullptr;
}

bool ListBoxView::Accepts(const QMimeData& dropped) const
{
    return DragSource(dropped) || dropped.hasUrls();
}

void ListBoxView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    emit Entered();
}

void ListBoxView::startDrag(Qt::DropActions)
{
    if (SelCount() == 0)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    drag->exec(Qt::MoveAction);
}

void ListBoxView::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListBoxView::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListBoxView::dropEvent(QDropEvent* event)
{
    const QMimeData& dropped = *event->mimeData();
    if (ListBoxView* from = DragSource(dropped)) {
        event->acceptProposedAction();
        emit RowsDropped(*from);
    } else if (dropped.hasUrls()) {
        event->acceptProposedAction();
        emit FilesDropped(dropped.urls());
    } else {
        event->ignore();
    }
}

} // namespace platform::ui
