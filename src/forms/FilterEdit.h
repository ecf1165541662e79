// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The filter box of a list page: on its own line above the lists, so that it is seen.
// While it holds a text it is drawn in the palette's highlight colours, so a filter
// left on never passes for missing add-ons; Escape empties it.

#include <QLineEdit>

namespace forms {

class FilterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilterEdit(QWidget* parent);

signals:
    // The box received the input focus: typing is about to start.
    void Entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowActive();
};

} // namespace forms
