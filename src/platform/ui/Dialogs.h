// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The dialog service: message boxes with Windows-style flags, modal forms, and the
// standard error box. While a DialogSeam is installed (tests), every call goes to it
// instead of the screen.

#include "messages/Message.h"

#include <exception>
#include <string>

class QWidget;

namespace platform::ui {

class TForm;

enum MessageFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_YESNORELOAD = 0x7, // Yes, No and Reload: a value Windows leaves unused
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_DEFBUTTON2 = 0x100,
};

enum MessageResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
    IDRELOAD = 100,
};

// The program's name, the caption of the standard error box (as a message:
// texts::ApplicationTitle in platform/ui/DialogMessages.h).
inline constexpr const char* ApplicationTitle = "Orvik Manager";

// Shows a modal message box. Text and caption are code page 932 bytes, shown as they
// are: a message to translate is given as a message (below). Returns the button
// pressed; closing the box counts as Cancel, or as No when there is no Cancel.
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags);
// The same for messages as data: shown in the user's language (Shown()); the seam
// sees their English.
int MessageBox(QWidget* owner, const messages::Message& text, const messages::Message& caption, unsigned flags);

// Asks "The Trash cannot take <file>. Delete it for good?" (Yes/No, warning icon)
// before a user's delete removes a file that no trash can take; true on Yes.
bool ConfirmDeleteForGood(QWidget* owner, const std::string& file);

// Asks "<file> was changed by another program after it was loaded. Save over it?"
// (Yes, No, Reload; warning icon) before a save would overwrite another program's
// changes. Returns IDYES, IDNO (also when the box is closed) or IDRELOAD.
int AskSaveOverChangedFile(QWidget* owner, const std::string& file);

// Shows a form modally: FormShow, the modal loop, FormClose.
int ShowModal(TForm& form);

// The platform's standard error box: the error's message, the application title,
// OK only, the stop icon.
void ShowErrorBox(const std::exception& error);

// Runs one event handler; an error that escapes it is shown in the standard error
// box and the program goes on.
template <class Handler>
void Guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
}

} // namespace platform::ui
