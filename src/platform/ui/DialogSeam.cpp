// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/DialogSeam.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/TForm.h"

#include <sstream>

namespace platform::ui {
namespace {

// The innermost living seam. Seams nest as a stack through previous_, so they must be destroyed in
// the reverse order of their construction, as automatic objects are.
DialogSeam* active = nullptr;

std::string Describe(const DialogSeam::Message& m)
{
    std::ostringstream s;
    // Flags are written in hex, so MB_YESNO | MB_ICONQUESTION appears as "flags 0x24".
    s << "\"" << m.text << "\" / \"" << m.caption << "\" flags 0x" << std::hex << m.flags;
    return s.str();
}

} // namespace

DialogSeam::DialogSeam()
    : previous_(active)
{
    active = this;
}

// Reinstates the seam that was active at construction; destroying seams out of order would leave a
// destroyed seam active.
DialogSeam::~DialogSeam()
{
    active = previous_;
}

DialogSeam* DialogSeam::Active()
{
    return active;
}

void DialogSeam::Answer(std::string text, std::string caption, unsigned flags, int result)
{
    answers_.push_back({{std::move(text), std::move(caption), flags}, result});
}

void DialogSeam::OnModal(std::string objectName, std::function<void(TForm&)> driver)
{
    modals_.push_back({std::move(objectName), std::move(driver)});
}

void DialogSeam::OnFileDialog(std::string objectName, std::optional<std::string> chosenPath)
{
    files_.push_back({std::move(objectName), std::move(chosenPath)});
}

int DialogSeam::DismissResult(unsigned flags)
{
    // Only the low four bits choose the buttons; icon bits and MB_DEFBUTTON2 are ignored. For
    // example, 0x134 masks to 4, MB_YESNO, and gives IDNO.
    switch (flags & 0x0F) {
    case MB_YESNO:
    case MB_YESNORELOAD: // closing the box must not save over another program's changes
        return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

int DialogSeam::TakeMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    const Message shown{text, caption, flags};
    shown_.push_back(shown);
    // A box that was not queued is recorded as a failure and answered as if it were closed, so the
    // code under test goes on.
    if (answers_.empty()) {
        failures_.push_back("unexpected message box " + Describe(shown));
        return DismissResult(flags);
    }
    // The answer is copied out before erase. A mismatched box still uses up the queued answer and
    // returns its result, so the later answers keep their order.
    QueuedAnswer next = answers_.front();
    answers_.erase(answers_.begin());
    if (next.expected.text != text || next.expected.caption != caption || next.expected.flags != flags)
        failures_.push_back("message box " + Describe(shown) + ", expected " + Describe(next.expected));
    return next.result;
}

void DialogSeam::RunModal(TForm& form)
{
    const std::string name = form.objectName().toStdString();
    modalsShown_.push_back(name);
    // With no driver for this name, nothing is taken from the queue, so a driver queued under
    // another name stays for a later form, or is reported as unused.
    if (modals_.empty() || modals_.front().objectName != name) {
        failures_.push_back("unexpected modal form " + name);
    } else {
        QueuedModal next = std::move(modals_.front());
        modals_.erase(modals_.begin());
        next.driver(form);
    }
    // Closed here so that the form is closed on return whether or not it was driven.
    if (form.IsOpen()) {
        failures_.push_back("modal form " + name + " left open");
        form.Close();
    }
}

std::optional<std::string> DialogSeam::TakeFileDialog(const FileDialogShown& shown)
{
    fileDialogsShown_.push_back(shown);
    // An unexpected dialog is answered as Cancel and leaves the queue untouched.
    if (files_.empty() || files_.front().objectName != shown.objectName) {
        failures_.push_back("unexpected file dialog " + shown.objectName);
        return std::nullopt;
    }
    std::optional<std::string> path = files_.front().path;
    files_.erase(files_.begin());
    return path;
}

std::vector<std::string> DialogSeam::Failures() const
{
    // Leftover queue entries are counted only here, so this belongs after the code under test has
    // run; each call builds the list afresh from the current state.
    std::vector<std::string> all = failures_;
    for (const auto& a : answers_)
        all.push_back("unused answer for " + Describe(a.expected));
    for (const auto& m : modals_)
        all.push_back("unused driver for modal form " + m.objectName);
    for (const auto& f : files_)
        all.push_back("unused answer for file dialog " + f.objectName);
    return all;
}

} // namespace platform::ui
