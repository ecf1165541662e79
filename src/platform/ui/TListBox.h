// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A list box in the manner of the forms the program was designed with: items are
// code page 932 byte strings (decoded only for display), each carries an object
// pointer (not owned), selection is multiple, and a sorted list keeps its items in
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

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;

namespace platform::ui {


class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
    ~TListBox() override;

    bool Sorted = false;

    // Adds an item and returns its index; inside BeginUpdate/EndUpdate it returns -1,
    // since the index is only known once the batch is sorted in.
    int AddObject(const std::string& text, void* object);
    void Delete(int index);
    void Clear();

    int Count() const;
    // The title bytes and the object of a row; empty and null for no such row.
    std::string Strings(int index) const;
    void* Objects(int index) const;
    template <class T>
    T* ObjectAs(int index) const { return static_cast<T*>(Objects(index)); }
    // The index of the item carrying this object, or -1.
    int IndexOfObject(const void* object) const;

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

    // The code page 932 text a filter matches besides a row's title; none by default.
    using SecondText = std::function<std::string(const void* object)>;
    void SetSecondText(SecondText secondText);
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
    void RowsDropped(TListBox& from);
    // Files or folders were dropped here from another program.
    void FilesDropped(const QList<QUrl>& urls);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class Rows;

    // The sibling list box a drop of `data` comes from; null for anything else.
    TListBox* DragSource(const QMimeData& dropped) const;
    bool Accepts(const QMimeData& dropped) const;
    // Notes which shown rows are selected, so that a filter that hides them keeps it.
    void KeepSelection();
    void RestoreSelection(std::size_t focusedRow);

    int updateDepth_ = 0;
    std::unique_ptr<Rows> rows_;
};

} // namespace platform::ui
