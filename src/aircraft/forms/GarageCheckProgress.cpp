// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/forms/GarageCheckProgress.h"

#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <climits>

GarageCheckProgress::GarageCheckProgress(QWidget* owner)
    : window_(new QProgressDialog(owner))
{
    window_->setObjectName(QStringLiteral("GarageCheckProgress"));
    window_->setWindowTitle(QCoreApplication::translate("GarageCheckProgress", "Check Garage"));
    // Window-modal: the owner takes no input while the check runs.
    window_->setWindowModality(Qt::WindowModal);
    window_->setMinimumDuration(500);
    // With auto-close and auto-reset off, only the destructor ends the window, and wasCanceled
    // stays true after Cancel.
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->setMinimumWidth(360);
}

GarageCheckProgress::~GarageCheckProgress()
{
    // The window has the owner as parent; deleting it here removes it now rather than when the
    // owner goes.
    delete window_;
}

void GarageCheckProgress::Begin(std::size_t index, std::size_t count, const std::string& name)
{
    // QProgressDialog counts in int, so a count above INT_MAX is clamped for the bar, while the
    // label still shows the true numbers.
    window_->setMaximum(static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
    // The label counts from 1: index 0 of 12 reads "(1 of 12)".
    window_->setLabelText(QCoreApplication::translate("GarageCheckProgress", "Testing %1 (%2 of %3)")
                              .arg(QString::fromStdString(platform::Cp932ToUtf8(name)))
                              .arg(index + 1)
                              .arg(count));
    // Also lets the window appear once the half second has passed, and Cancel be pressed.
    window_->setValue(static_cast<int>(std::min<std::size_t>(index, INT_MAX)));
}

bool GarageCheckProgress::Cancelled()
{
    return window_->wasCanceled();
}
