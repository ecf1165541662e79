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
    {"Contents", "qrc:/help/index.html"},
    {"Scenery page", "qrc:/help/scenery.html"},
    {"Aircraft page", "qrc:/help/aircraft.html"},
    {"Situation page", "qrc:/help/situation.html"},
    {"Panel Manager and Change PNL", "qrc:/help/panels.html"},
    {"File menu", "qrc:/help/filemenu.html"},
    {"Options menu and Preference", "qrc:/help/options.html"},
};

} // namespace

HelpWindow* HelpWindow::Instance(QWidget* owner)
{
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
        auto* item = new QListWidgetItem(QString::fromUtf8(title), index_);
        item->setData(Qt::UserRole, QString::fromUtf8(url));
    }
    connect(index_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            page_->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
}

void HelpWindow::ShowContents()
{
    index_->setCurrentRow(0);
    show();
    raise();
    activateWindow();
}

} // namespace platform::ui
