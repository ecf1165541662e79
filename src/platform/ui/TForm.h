// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The base of every dialog of the program, shaped like the forms the program was
// designed with: FormShow runs each time the form is shown, FormClose on every way
// of closing (Close(), Esc, the close box), and ShowModal returns once it is closed.
//
// Enter presses the focused button, or else the button the form made its default
// (setDefault); with neither it does nothing. Qt would otherwise make some button
// after the focused widget a default of its own choosing, which a user pressing
// Enter in an edit cannot see coming.

#include <QDialog>

class QCloseEvent;
class QKeyEvent;

namespace platform::ui {

class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Shows the form modally through the dialog service; returns after it closed.
    int ShowModal();
    // Shows the form without a modal loop; the caller goes on at once.
    void Show();
    // Closes the form: runs FormClose, then ends the modal loop or hides the form.
    void Close();

    bool IsOpen() const { return open_; }

    // Return or the keypad's Enter, without Shift, Ctrl, Alt or Meta.
    static bool IsPlainEnter(const QKeyEvent* event);

    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc
    void keyPressEvent(QKeyEvent* event) override;
    void setVisible(bool visible) override;

private:
    friend int ShowModal(TForm& form);
    bool open_ = false;
    bool inModalLoop_ = false;
};

} // namespace platform::ui
