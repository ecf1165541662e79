// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A list box in the manner of the forms the program was designed with: items are
// code page 932 byte strings (decoded only for display), each carries an object
// pointer (not owned), selection is multiple, and a sorted list keeps its items in
// case-insensitive byte order. A fill between BeginUpdate and EndUpdate sorts once,
// so filling n items costs n log n, not n squared.

#include <QListWidget>

#include <string>
#include <vector>

namespace platform::ui {

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    bool Sorted = false;

    // Adds an item and returns its index; inside BeginUpdate/EndUpdate it returns -1,
    // since the index is only known once the batch is sorted in.
    int AddObject(const std::string& text, void* object);
    void Delete(int index);
    void Clear();

    int Count() const { return count(); }
    std::string Strings(int index) const;
    void* Objects(int index) const;
    template <class T>
    T* ObjectAs(int index) const { return static_cast<T*>(Objects(index)); }
    // The index of the item carrying this object, or -1.
    int IndexOfObject(const void* object) const;

    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;

    // The focused item, or -1.
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index) { setCurrentRow(index); }

    void BeginUpdate();
    void EndUpdate();

    // Byte order of two titles without regard to the case of ASCII letters.
    static bool Less(const std::string& a, const std::string& b);

signals:
    // The list received the input focus.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QListWidgetItem* MakeItem(const std::string& text, void* object) const;

    int updateDepth_ = 0;
    std::vector<std::pair<std::string, void*>> pending_;
};

} // namespace platform::ui
