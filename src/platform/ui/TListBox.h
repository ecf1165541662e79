// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A list box in the manner of the forms the program was designed with: items are
// code page 932 byte strings (decoded only for display), each carries a pointer
// to its Entry (not owned), selection is multiple, and a sorted list keeps its items in
// case-insensitive byte order. A fill between BeginUpdate and EndUpdate sorts once,
// so filling n items costs n log n, not n squared.
//
// The rows live in the list box itself and the view asks for the text of the rows it
// shows, decoded then: a list of fifty thousand titles holds no fifty thousand
// decoded texts and item objects besides.
//
// A filter shows only the rows whose title or second text (a file name) holds the
// filter text, compared as TextFold folds them. The indexes of every call below count
// the rows shown, so what works on a filtered list works on what the user sees. The
// selection of a row the filter hides is kept and comes back when it is shown again.
//
// Rows can be dragged to a sibling list box, which says so with RowsDropped; files
// dropped from a file manager are told with FilesDropped. The list itself moves no row.

#include <QList>
#include <QListView>
#include <QUrl>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace platform::ui {

// What every list box has whatever its rows point at: the rows and their order, the
// filter, the selection, dragging rows and the signal of the input focus. The rows
// keep their entries untyped here, in one place; TListBox below lets only its own
// Entry in and hands only that out.
class ListBoxView : public QListView {
    Q_OBJECT
public:
    explicit ListBoxView(QWidget* parent = nullptr);
    ~ListBoxView() override;

    bool Sorted = false;

    void Delete(int index);
    void Clear();

    int Count() const;
    // The title bytes of a row; empty for no such row.
    std::string Strings(int index) const;

    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // The focused item, or -1. Setting it selects it too, as a click does.
    int ItemIndex() const;
    void SetItemIndex(int index);

    void BeginUpdate();
    void EndUpdate();

    // Byte order of two titles without regard to the case of ASCII letters.
    static bool Less(std::string_view a, std::string_view b);

    // Shows only the rows that hold `text`; an empty text shows every row. The focused
    // row stays focused when it is still shown.
    void SetFilter(const QString& text);
    bool Filtered() const;
    // Works out now, for every row, what a filter compares, which the first keystroke
    // of a filter would otherwise do.
    void PrepareFilter();
    // Every row, the hidden ones too.
    int Total() const;
    // Deselects every row, the hidden ones too.
    void DeselectAll();

    // What a drag of the selected rows carries; a sibling list box takes it.
    QMimeData* DragData() const;

signals:
    // The list received the input focus.
    void Entered();
    // Rows of the sibling list `from` were dropped here; they are still selected there.
    void RowsDropped(platform::ui::ListBoxView& from);
    // Files or folders were dropped here from another program.
    void FilesDropped(const QList<QUrl>& urls);

protected:
    // Adds an item and returns its index; inside BeginUpdate/EndUpdate it returns -1,
    // since the index is only known once the batch is sorted in.
    int AddEntry(const std::string& text, void* entry);
    void* EntryAt(int index) const;
    int IndexOfEntry(const void* entry) const;
    // The code page 932 text a filter matches besides a row's title; none by default.
    using SecondText = std::function<std::string(const void* entry)>;
    void SetEntrySecondText(SecondText secondText);

    void focusInEvent(QFocusEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Rows;

    // The sibling list box a drop of `data` comes from; null for anything else.
    ListBoxView* DragSource(const QMimeData& dropped) const;
    bool Accepts(const QMimeData& dropped) const;
    // Notes which shown rows are selected, so that a filter that hides them keeps it.
    void KeepSelection();
    void RestoreSelection(std::size_t focusedRow);

    int updateDepth_ = 0;
    std::unique_ptr<Rows> rows_;
};

template <class Entry>
class TListBox final : public ListBoxView {
public:
    using ListBoxView::ListBoxView;

    // Adds an item and returns its index; inside BeginUpdate/EndUpdate it returns -1.
    int AddObject(const std::string& text, Entry* entry) { return AddEntry(text, entry); }
    // The entry of a row; null for no such row.
    Entry* Objects(int index) const { return static_cast<Entry*>(EntryAt(index)); }
    // The entry of a row as the kind the caller knows it to be (a page knows its own).
    template <class T>
        requires std::derived_from<T, Entry>
    T* ObjectAs(int index) const
    {
        return static_cast<T*>(Objects(index));
    }
    // The index of the item carrying this entry, or -1.
    int IndexOfObject(const Entry* entry) const { return IndexOfEntry(entry); }

    // The text a filter matches besides an entry's title (its file name).
    void SetSecondText(std::function<std::string(const Entry&)> secondText)
    {
        SetEntrySecondText([secondText = std::move(secondText)](const void* entry) {
            return secondText(*static_cast<const Entry*>(entry));
        });
    }
};

} // namespace platform::ui
