// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/Dialogs.h"

#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/DialogSeam.h"
#include "platform/ui/ShownMessage.h"
#include "platform/ui/TForm.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform::ui {
namespace {

// The bytes are read as code page 932 and converted to UTF-8 for Qt.
QString Decode(const std::string& bytes)
{
    return QString::fromStdString(Cp932ToUtf8(bytes));
}

QMessageBox::Icon IconFor(unsigned flags)
{
    // The icon sits in bits 0xF0: MB_YESNO | MB_ICONEXCLAMATION is 0x34, which masks to 0x30 and
    // gives Warning; any other value shows no icon.
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    const char* label;
    int result;
};

int ShowOnScreen(QWidget* owner, const QString& text, const QString& caption, unsigned flags)
{
    QMessageBox box(IconFor(flags), caption, text, QMessageBox::NoButton, owner);
    std::vector<std::pair<QPushButton*, int>> buttons;
    // Each button is paired with the Windows-style result it stands for, and the loop after exec
    // matches the clicked button against these pairs.
    auto add = [&](const char* label, QMessageBox::ButtonRole role, int result) {
        buttons.emplace_back(box.addButton(QCoreApplication::translate("MessageBox", label), role), result);
    };
    // Button values not listed, MB_OK among them, fall through to a single OK button.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        add(QT_TRANSLATE_NOOP("MessageBox", "OK"), QMessageBox::AcceptRole, IDOK);
        add(QT_TRANSLATE_NOOP("MessageBox", "Cancel"), QMessageBox::RejectRole, IDCANCEL);
        break;
    case MB_YESNOCANCEL:
        add(QT_TRANSLATE_NOOP("MessageBox", "&Yes"), QMessageBox::YesRole, IDYES);
        add(QT_TRANSLATE_NOOP("MessageBox", "&No"), QMessageBox::NoRole, IDNO);
        add(QT_TRANSLATE_NOOP("MessageBox", "Cancel"), QMessageBox::RejectRole, IDCANCEL);
        break;
    case MB_YESNO:
        add(QT_TRANSLATE_NOOP("MessageBox", "&Yes"), QMessageBox::YesRole, IDYES);
        add(QT_TRANSLATE_NOOP("MessageBox", "&No"), QMessageBox::NoRole, IDNO);
        break;
    case MB_YESNORELOAD:
        add(QT_TRANSLATE_NOOP("MessageBox", "&Yes"), QMessageBox::YesRole, IDYES);
        add(QT_TRANSLATE_NOOP("MessageBox", "&No"), QMessageBox::NoRole, IDNO);
        add(QT_TRANSLATE_NOOP("MessageBox", "&Reload"), QMessageBox::ActionRole, IDRELOAD);
        break;
    default:
        add(QT_TRANSLATE_NOOP("MessageBox", "OK"), QMessageBox::AcceptRole, IDOK);
        break;
    }
    // MB_DEFBUTTON2 moves the default to the second button only when there are at least two, so
    // the index stays in range with OK alone.
    const std::size_t defaultIndex = (flags & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    box.exec();
    // When the box is closed without any of these buttons, none matches, and the result is the one
    // the seam gives for a closed box: IDNO for Yes/No/Reload, IDCANCEL when there is a Cancel.
    for (const auto& [button, result] : buttons) {
        if (box.clickedButton() == button)
            return result;
    }
    return DialogSeam::DismissResult(flags);
}

} // namespace

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags)
{
    // The seam gets the raw bytes, not decoded, so tests compare exactly what the caller passed.
    if (DialogSeam* seam = DialogSeam::Active())
        return seam->TakeMessage(text, caption, flags);
    // Composed by a caller that does not report a message: shown as it is.
    return ShowOnScreen(owner, Decode(text), Decode(caption), flags);
}

int MessageBox(QWidget* owner, const messages::Message& text, const messages::Message& caption, unsigned flags)
{
    // The seam compares the English text, so tests do not depend on the user's language.
    if (DialogSeam* seam = DialogSeam::Active())
        return seam->TakeMessage(messages::English(text), messages::English(caption), flags);
    return ShowOnScreen(owner, Shown(text), Shown(caption), flags);
}

bool ConfirmDeleteForGood(QWidget* owner, const std::string& file)
{
    // Only IDYES gives true; closing the box gives IDNO through DismissResult, so the file is
    // kept.
    return MessageBox(owner, messages::Message(texts::TrashCannotTake, {file}), texts::ApplicationTitle,
                      MB_YESNO | MB_ICONEXCLAMATION)
        == IDYES;
}

int AskSaveOverChangedFile(QWidget* owner, const std::string& file)
{
    return MessageBox(owner, messages::Message(texts::ChangedSinceLoaded, {file}), texts::ApplicationTitle,
                      MB_YESNORELOAD | MB_ICONEXCLAMATION);
}

int ShowModal(TForm& form)
{
    // open_ is set before FormShow so the form counts as open while it shows. Under a seam,
    // RunModal replaces the modal loop and 0 is returned whatever the driver did.
    form.open_ = true;
    form.FormShow();
    if (DialogSeam* seam = DialogSeam::Active()) {
        seam->RunModal(form);
        return 0;
    }
    // inModalLoop_ is true only for the span of exec.
    form.inModalLoop_ = true;
    const int result = form.exec();
    form.inModalLoop_ = false;
    // A dialog closed by the window manager without our close path still gets its FormClose.
    if (form.open_) {
        // open_ is cleared before FormClose so that FormClose runs once.
        form.open_ = false;
        form.FormClose();
    }
    return result;
}

void ShowErrorBox(const std::exception& error)
{
    // An error that carries a message is shown through the message overload, translated; any other
    // error shows what() as code page 932 bytes under the plain title.
    const messages::Argument said = ReasonOf(error);
    if (const messages::Message* message = said.Reason())
        MessageBox(nullptr, *message, texts::ApplicationTitle, MB_OK | MB_ICONHAND);
    else
        MessageBox(nullptr, error.what(), ApplicationTitle, MB_OK | MB_ICONHAND);
}

} // namespace platform::ui
