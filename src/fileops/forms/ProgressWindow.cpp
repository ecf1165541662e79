// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileops/forms/ProgressWindow.h"

#include "platform/CodePage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fileops::forms {

ProgressWindow::ProgressWindow(QWidget* owner, const QString& caption, std::chrono::milliseconds delay)
    : owner_(owner), caption_(caption), delay_(delay)
{
    // Paired with the decrement in the destructor, so AnyRunning holds exactly while some
    // ProgressWindow exists.
    ++running_;
}

ProgressWindow::~ProgressWindow()
{
    --running_;
}

void ProgressWindow::Begin(std::size_t index, std::size_t count, const std::string& name)
{
    // Started at the first item only, so the delay counts from the start of the batch, not of each
    // item.
    if (!clock_.isValid())
        clock_.start();
    total_ = count;
    // The index counts from 0, so item 0 of 3 reads "1 of 3".
    countText_ = QCoreApplication::translate("ProgressWindow", "%1 of %2").arg(index + 1).arg(count);
    nameText_ = QString::fromStdString(platform::Cp932ToUtf8(name));
    // The labels exist only once the window is shown; until then the texts are kept for
    // ShowWhenDue to use.
    if (window_) {
        count_->setText(countText_);
        name_->setText(nameText_);
    }
    ShowWhenDue();
    LetEventsRun();
}

bool ProgressWindow::Cancelled()
{
    // Checked here too, so the window can appear after one long item before the next Begin.
    ShowWhenDue();
    LetEventsRun();
    return cancelled_;
}

void ProgressWindow::ShowWhenDue()
{
    // Shown at most once and never for a one-item batch. With the 500 ms default, a two-item batch
    // shows it only when a call comes 500 ms or more after the first Begin.
    if (window_ || total_ < 2 || clock_.elapsed() < delay_.count())
        return;
    // The labels and button are children of this dialog and go with it.
    window_ = std::make_unique<QDialog>(owner_);
    window_->setObjectName(QStringLiteral("ProgressWindow"));
    window_->setWindowTitle(caption_);
    window_->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(window_.get());
    count_ = new QLabel(countText_, window_.get());
    count_->setObjectName(QStringLiteral("ProgressCount"));
    name_ = new QLabel(nameText_, window_.get());
    name_->setObjectName(QStringLiteral("ProgressName"));
    name_->setMinimumWidth(320);
    cancel_ = new QPushButton(QCoreApplication::translate("ProgressWindow", "Cancel"), window_.get());
    cancel_->setObjectName(QStringLiteral("ProgressCancel"));
    layout->addWidget(count_);
    layout->addWidget(name_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    // Cancel only sets the flag; the batch reads it through Cancelled after the current item.
    QObject::connect(cancel_, &QPushButton::clicked, window_.get(), [this] {
        cancelled_ = true;
        cancel_->setEnabled(false); // the add-on in hand is finished first
    });
    // Closing the window by its frame (or Escape) means Cancel, too.
    QObject::connect(window_.get(), &QDialog::rejected, window_.get(), [this] { cancelled_ = true; });
    window_->show();
}

void ProgressWindow::LetEventsRun()
{
    // Until the window shows, no input may reach the page whose command is running.
    QCoreApplication::processEvents(window_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

} // namespace fileops::forms
