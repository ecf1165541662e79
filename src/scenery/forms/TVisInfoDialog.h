// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Shows and edits the title and description of the scenery library in memory. It
// never touches the file; the texts reach it with the next save.

#include "platform/ui/TForm.h"

#include <optional>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TVisInfoDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TVisInfoDialog(QWidget* owner);

    QLineEdit* Edit1;      // the library's title
    QPlainTextEdit* Memo1; // its description
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "Cancel"

    void FormShow() override;
    // Stores both texts and marks the library modified, changed or not. Text that code
    // page 932 cannot hold, or that exceeds what the file holds, is refused with a
    // message and the dialog stays open.
    void Button1Click();
    void Button2Click();

private:
    std::optional<std::string> Encode(const QString& text, const char* what,
                                      std::size_t capacity);
};
