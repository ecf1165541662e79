// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The preview of an install: one row per add-on found, with its kind, its title, its
// files and where each goes, and what is there now. The user ticks the rows to
// install (a row whose files differ or belong to another add-on is installed over them
// only when ticked), can show a document's text, and can choose to install aircraft
// and situations asleep. It writes nothing; Install only closes it with the plan as
// ticked, and the caller installs.

#include "installer/Plan.h"
#include "platform/ui/TForm.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace archiver {
class ArchiverLink;
}

class InstallPreviewDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    // Plans the install again, aircraft and situations asleep or not.
    using Replanner = std::function<installer::Plan(bool asleep)>;

    explicit InstallPreviewDialog(QWidget* owner);

    // Shows `plan` until Install or Cancel; true for Install, and `plan` then holds the
    // rows as the user ticked them. `archiver` reads the LZH sources a document is
    // shown from.
    bool Execute(installer::Plan& plan, const Replanner& replan, archiver::ArchiverLink* archiver);

    // The handlers, for the tests.
    void InstallButtonClick();
    void CancelButtonClick();
    void SetAsleep(bool asleep);
    // Ticks or unticks the row of the plan's row `row`.
    void SetTicked(std::size_t row, bool ticked);
    // Shows the text of the document of the plan's row `row`.
    void ShowDocument(std::size_t row);

    QTreeWidget& Rows() const { return *rows_; }
    QString DocumentText() const;

private:
    void Fill();
    void ItemChanged(QTreeWidgetItem* item);
    void ShowSelectedDocument();
    void UpdateInstallButton();

    QLabel* source_;           // "Source": what is installed from
    QTreeWidget* rows_;        // "Rows": the add-ons, their files under each
    QCheckBox* asleep_;        // "AsleepCheck"
    QPushButton* show_;        // "ShowDocumentButton"
    QPlainTextEdit* document_; // "DocumentText": the document shown
    QPushButton* install_;     // "InstallButton"
    QPushButton* cancel_;      // "CancelButton"

    installer::Plan* plan_ = nullptr;
    const Replanner* replan_ = nullptr;
    archiver::ArchiverLink* archiver_ = nullptr;
    bool filling_ = false;
    bool accepted_ = false;
};
