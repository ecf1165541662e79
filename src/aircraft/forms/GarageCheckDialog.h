// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The window that shows what the garage check found: each finding in one list with its
// count in the heading, and the total of archives tested. It only shows; the check
// itself (aircraft/GarageCheck.h) changed nothing.

#include "aircraft/GarageCheck.h"
#include "messages/Message.h"
#include "platform/ui/TForm.h"

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class GarageCheckDialog : public platform::ui::TForm {
    Q_OBJECT
public:
    explicit GarageCheckDialog(QWidget* owner);

    // Shows the findings of one check until the user closes the window.
    void Execute(const aircraft::GarageReport& report);

    void FormShow() override;

private:
    static messages::Message Summary(const aircraft::GarageReport& report);
    // One section per kind of finding, in the user's language.
    static QString Findings(const aircraft::GarageReport& report);

    QLabel* summary_;          // "Summary": "1000 archives tested, 1000 .air files" and the findings in short
    QPlainTextEdit* findings_; // "Findings": one section per kind of finding, each headed by its count
    QPushButton* okButton_;    // "OkButton"
};
