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

#include <QListView>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

signals:
    // The list received the input focus.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    class Rows;

    int updateDepth_ = 0;
    std::unique_ptr<Rows> rows_;
};

} // namespace platform::ui
