// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/HelpWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

#include <utility>

namespace platform::ui {
namespace {

// Contents and index: title shown, page in the built-in help.
const std::pair<const char*, const char*> Pages[] = {
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Contents"), "qrc:/help/index.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Scenery page"), "qrc:/help/scenery.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Aircraft page"), "qrc:/help/aircraft.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Situation page"), "qrc:/help/situation.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Panel Manager and Change PNL"), "qrc:/help/panels.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "File menu"), "qrc:/help/filemenu.html"},
    {QT_TRANSLATE_NOOP("platform::ui::HelpWindow", "Options menu and Preference"), "qrc:/help/options.html"},
};

} // namespace

HelpWindow* HelpWindow::Instance(QWidget* owner)
{
    // The window is made on the first call and the same one is returned afterwards, so the owner
    // given on later calls is not used.
    static HelpWindow* window = nullptr;
    if (!window)
        window = new HelpWindow(owner);
    return window;
}

HelpWindow::HelpWindow(QWidget* owner)
    : QDialog(owner)
    , index_(new QListWidget(this))
    , page_(new QTextBrowser(this))
{
    setWindowTitle(tr("Orvik Manager Help"));
    setObjectName("HelpWindow");
    resize(720, 480);
    auto* layout = new QHBoxLayout(this);
    index_->setMaximumWidth(220);
    layout->addWidget(index_);
    layout->addWidget(page_, 1);
    for (const auto& [title, url] : Pages) {
        // The titles were marked with QT_TRANSLATE_NOOP in this class's context, which is what
        // lets tr() here find their translations; the page address is kept in UserRole.
        auto* item = new QListWidgetItem(tr(title), index_);
        item->setData(Qt::UserRole, QString::fromUtf8(url));
    }
    // Picking an item loads its page; the null check covers currentItemChanged firing with no
    // item, as when the list is cleared.
    connect(index_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            page_->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
}

void HelpWindow::ShowContents()
{
    // Selecting row 0 emits currentItemChanged, which loads the contents page; when row 0 is
    // already current no signal fires, and the page shown is left as it is.
    index_->setCurrentRow(0);
    show();
    // Calling show() alone does not bring a window that is already open to the front; raise and
    // activateWindow do, and they give it focus.
    raise();
    activateWindow();
}

} // namespace platform::ui
