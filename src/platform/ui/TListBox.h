// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A list box in the manner of the forms the program was designed with: items are
// code page 932 byte strings (decoded only for display), each carries a pointer to
// its Entry (not owned), selection is multiple, and a sorted list keeps its items in
// case-insensitive byte order. A fill between BeginUpdate and EndUpdate sorts once,
// so filling n items costs n log n, not n squared.
//
// The rows live in the list box itself and the view asks for the text of the rows it
// shows, decoded then: a list of fifty thousand titles holds no fifty thousand
// decoded texts and item objects besides.

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// What every list box has whatever its rows point at: the order of titles, the text
// a row shows, and the signal of the input focus.
class ListBoxView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // Byte order of two titles without regard to the case of ASCII letters.
    static bool Less(std::string_view a, std::string_view b);

signals:
    // The list received the input focus.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

    // The text a row shows. Most titles are plain ASCII, which needs no decoding.
    static QString Label(const std::string& text);
    // The places of a batch of titles in the order of Less, titles that are the same
    // in the order they had, as adding them one by one to a sorted list would.
    static std::vector<std::size_t> SortOrder(const std::vector<const std::string*>& titles);
};

template <class Entry>
class TListBox final : public ListBoxView {
public:
    explicit TListBox(QWidget* parent = nullptr)
        : ListBoxView(parent)
    {
        setModel(&rows_);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
    }

    ~TListBox() override
    {
        // The view lets go of the model before the model goes.
        setModel(nullptr);
    }

    bool Sorted = false;

    // Adds an item and returns its index; inside BeginUpdate/EndUpdate it returns -1,
    // since the index is only known once the batch is sorted in.
    int AddObject(const std::string& text, Entry* object)
    {
        if (updateDepth_ > 0) {
            rows_.pending.push_back(Row{text, object});
            return -1;
        }
        auto at = rows_.shown.end();
        if (Sorted) {
            // After the equal ones, so items with the same title keep their order of adding.
            at = std::upper_bound(rows_.shown.begin(), rows_.shown.end(), text,
                                  [](const std::string& t, const Row& row) { return Less(t, row.text); });
        }
        const auto index = static_cast<std::size_t>(at - rows_.shown.begin());
        rows_.Insert(index, Row{text, object});
        return static_cast<int>(index);
    }

    void Delete(int index)
    {
        if (rows_.Valid(index))
            rows_.Remove(index);
    }

    void Clear()
    {
        rows_.pending.clear();
        rows_.Replace({});
    }

    int Count() const { return static_cast<int>(rows_.shown.size()); }

    // The title bytes and the entry of a row; empty and null for no such row.
    std::string Strings(int index) const { return rows_.Valid(index) ? rows_.At(index).text : std::string(); }
    Entry* Objects(int index) const { return rows_.Valid(index) ? rows_.At(index).object : nullptr; }
    // The entry of a row as the kind the caller knows it to be (a page knows its own).
    template <class T>
        requires std::derived_from<T, Entry>
    T* ObjectAs(int index) const
    {
        return static_cast<T*>(Objects(index));
    }
    // The index of the item carrying this entry, or -1.
    int IndexOfObject(const Entry* object) const
    {
        const auto& shown = rows_.shown;
        const auto it = std::find_if(shown.begin(), shown.end(), [object](const Row& row) { return row.object == object; });
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

    bool Selected(int index) const { return rows_.Valid(index) && selectionModel()->isSelected(rows_.index(index)); }
    void SetSelected(int index, bool selected)
    {
        if (rows_.Valid(index))
            selectionModel()->select(rows_.index(index),
                                     selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
    int SelCount() const { return static_cast<int>(selectionModel()->selectedRows().size()); }

    // The focused item, or -1. Setting it selects it too, as a click does.
    int ItemIndex() const { return currentIndex().row(); }
    void SetItemIndex(int index)
    {
        selectionModel()->setCurrentIndex(rows_.index(index), QItemSelectionModel::SelectCurrent);
    }

    void BeginUpdate() { ++updateDepth_; }
    void EndUpdate()
    {
        if (updateDepth_ == 0 || --updateDepth_ > 0)
            return;
        if (rows_.pending.empty())
            return;
        std::vector<Row> all = rows_.shown;
        all.insert(all.end(), std::make_move_iterator(rows_.pending.begin()),
                   std::make_move_iterator(rows_.pending.end()));
        rows_.pending.clear();
        if (Sorted) {
            std::vector<const std::string*> titles;
            titles.reserve(all.size());
            for (const Row& row : all)
                titles.push_back(&row.text);
            std::vector<Row> sorted;
            sorted.reserve(all.size());
            for (const std::size_t i : SortOrder(titles))
                sorted.push_back(std::move(all[i]));
            all = std::move(sorted);
        }
        // One reset for the model and its views, not one insertion per row.
        rows_.Replace(std::move(all));
    }

private:
    struct Row {
        std::string text;
        Entry* object;
    };

    // The rows in the order shown, and the rows of a batch not yet sorted in.
    class Rows final : public QAbstractListModel {
    public:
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
            return Label(At(index.row()).text);
        }

        bool Valid(int row) const { return row >= 0 && static_cast<std::size_t>(row) < shown.size(); }
        const Row& At(int row) const { return shown[static_cast<std::size_t>(row)]; }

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

    int updateDepth_ = 0;
    Rows rows_;
};

} // namespace platform::ui
