// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The test seam of the dialog service. While an object of this class lives, message
// boxes, modal forms, file dialogs, help requests and the desktop work area are
// answered by it instead of the screen, and everything asked is recorded.
//
//   platform::ui::DialogSeam seam;
//   seam.Answer("Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION, IDYES);
//   seam.OnModal("OptionDialog", [](TForm& f) { static_cast<TOptionDialog&>(f).OkButtonClick(); });
//   form.StnBtn3Click();
//   EXPECT_TRUE(seam.Failures().empty());
//
// Answers are taken in the order queued. A message box that was not queued, or that
// differs from the queued one, is a failure; so is an answer or driver left unused.

#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

class TForm;

class DialogSeam {
public:
    struct Message {
        std::string text;
        std::string caption;
        unsigned flags = 0;
    };
    // A file dialog as it was opened: where it would start and the name it offered.
    struct FileDialogShown {
        std::string objectName;
        std::string initialDir;
        std::string fileName;
    };

    DialogSeam();
    ~DialogSeam();
    DialogSeam(const DialogSeam&) = delete;
    DialogSeam& operator=(const DialogSeam&) = delete;

    static DialogSeam* Active();

    // Queues the answer to the next message box, which must show exactly this.
    void Answer(std::string text, std::string caption, unsigned flags, int result);
    // Queues the driver of the next modal form, which must have this object name.
    // The driver closes the form (through one of its handlers); a form it leaves
    // open is closed as by its close box and counts as a failure.
    void OnModal(std::string objectName, std::function<void(TForm&)> driver);
    // Queues the answer to the next file dialog of this object name: a Windows-style
    // path, or nothing for Cancel.
    void OnFileDialog(std::string objectName, std::optional<std::string> chosenPath);
    // The work area the program sees (defaults to 0,0 1024x768).
    void SetWorkArea(QRect area) { workArea_ = area; }

    const std::vector<Message>& Messages() const { return shown_; }
    const std::vector<std::string>& ModalForms() const { return modalsShown_; }
    const std::vector<std::string>& HelpRequests() const { return helpRequests_; }
    const std::vector<FileDialogShown>& FileDialogs() const { return fileDialogsShown_; }

    // Every mismatch so far, plus every queued answer or driver not used.
    std::vector<std::string> Failures() const;

    // Used by the dialog service.
    int TakeMessage(const std::string& text, const std::string& caption, unsigned flags);
    void RunModal(TForm& form);
    std::optional<std::string> TakeFileDialog(const FileDialogShown& shown);
    void RecordHelp(const std::string& helpFile) { helpRequests_.push_back(helpFile); }
    QRect WorkArea() const { return workArea_; }

    // What closing a box without a button gives.
    static int DismissResult(unsigned flags);

private:
    struct QueuedAnswer {
        Message expected;
        int result;
    };
    struct QueuedModal {
        std::string objectName;
        std::function<void(TForm&)> driver;
    };
    struct QueuedFile {
        std::string objectName;
        std::optional<std::string> path;
    };

    std::vector<QueuedAnswer> answers_;
    std::vector<QueuedModal> modals_;
    std::vector<QueuedFile> files_;
    std::vector<Message> shown_;
    std::vector<std::string> modalsShown_;
    std::vector<std::string> helpRequests_;
    std::vector<FileDialogShown> fileDialogsShown_;
    std::vector<std::string> failures_;
    QRect workArea_{0, 0, 1024, 768};
    DialogSeam* previous_ = nullptr;
};

} // namespace platform::ui
