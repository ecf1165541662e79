// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Shows and edits the title and description of the scenery library in memory. It
// never touches the file; the texts reach it with the next save.

#include "messages/Text.h"
#include "platform/ui/TForm.h"

#include <optional>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace scenery {
class TVis;
}

class TVisInfoDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit TVisInfoDialog(QWidget* owner);

    // Shows the library's texts. OK stores both and marks the library modified,
    // changed or not; true then.
    bool Execute(scenery::TVis& library);

    void FormShow() override;

private:
    // Text that code page 932 cannot hold, or that exceeds what the file holds, is
    // refused with a message and the dialog stays open.
    void OkClick();
    // The whole sentences that refuse one of the texts.
    struct Refusals {
        const messages::Text& character; // a character code page 932 cannot hold, U+%1
        const messages::Text& zero;      // a zero character
        const messages::Text& tooLong;   // %1 bytes, more than %2
    };
    std::optional<std::string> Encode(const QString& text, const Refusals& refusals, std::size_t capacity);

    QLineEdit* title_;           // "Edit1"
    QPlainTextEdit* description_; // "Memo1"
    QPushButton* okButton_;      // "Button1"
    QPushButton* cancelButton_;  // "Button2"
    scenery::TVis* library_ = nullptr;    // while shown
    bool accepted_ = false;
};
