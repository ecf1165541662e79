// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/TwoListPage.h"

#include "fileops/forms/ProgressWindow.h"
#include "forms/ListFont.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <set>

namespace forms {
namespace {

constexpr int ListTop = 32;
constexpr int ListWidth = 240;
constexpr int RightListLeft = 372;
constexpr int ButtonLeft = 256;
constexpr int ButtonWidth = 108;
constexpr int ButtonHeight = 25;

QLabel* MakeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w = 150)
{
    auto* label = new QLabel(text, page);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, 17);
    return label;
}

QPushButton* MakeButton(QWidget* page, const char* name, const QString& text, int y)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ButtonLeft, y, ButtonWidth, ButtonHeight);
    return button;
}

AddonList* MakeList(QWidget* page, const char* name, int x)
{
    auto* list = new AddonList(page);
    list->setObjectName(QString::fromLatin1(name));
    list->Sorted = true;
    list->setFont(ListFont());
    list->setGeometry(x, ListTop, ListWidth, 400);
    return list;
}

} // namespace

TwoListPage::TwoListPage(const QString& subject, const Names& names, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(names.page));
    MakeLabel(this, nullptr, tr("Available %1").arg(subject), 8, 10);
    availableCount_ = MakeLabel(this, names.availableCount, QStringLiteral("0"), 200, 10, 48);
    MakeLabel(this, nullptr, tr("Sleeping %1").arg(subject), RightListLeft, 10);
    sleepingCount_ = MakeLabel(this, names.sleepingCount, QStringLiteral("0"), RightListLeft + 192, 10, 48);
    available_ = MakeList(this, names.available, 8);
    sleeping_ = MakeList(this, names.sleeping, RightListLeft);
    MakeLabel(this, nullptr, tr("To Sleeping..."), ButtonLeft + 4, 56, ButtonWidth);
    toSleeping_ = MakeButton(this, names.toSleeping, QStringLiteral("-------->"), 74);
    MakeLabel(this, nullptr, tr("To Available..."), ButtonLeft + 4, 112, ButtonWidth);
    toAvailable_ = MakeButton(this, names.toAvailable, QStringLiteral("<---------"), 130);
    delete_ = MakeButton(this, names.remove, tr("Delete"), 186);

    connect(available_, &AddonList::Entered, this, [this] { DeselectAll(*sleeping_); });
    connect(sleeping_, &AddonList::Entered, this, [this] { DeselectAll(*available_); });
}

void TwoListPage::Refresh()
{
    if (stale_)
        Fill();
}

void TwoListPage::Relist()
{
    if (stale_)
        return;
    available_->Clear();
    sleeping_->Clear();
    available_->BeginUpdate();
    sleeping_->BeginUpdate();
    ListModel();
    available_->EndUpdate();
    sleeping_->EndUpdate();
    ShowCounts();
}

std::unique_ptr<fileops::BatchProgress> TwoListPage::WatchBatch(const QString& caption)
{
    if (progressMaker_)
        return progressMaker_(window(), caption);
    return std::make_unique<fileops::forms::ProgressWindow>(window(), caption);
}

void TwoListPage::ReportCancel(fileops::BatchProgress& progress, std::size_t done, std::size_t total,
                               const char* deed)
{
    if (done >= total || !progress.Cancelled())
        return;
    platform::ui::MessageBox(this,
                             "Cancelled: " + std::to_string(done) + " of " + std::to_string(total) + " were " + deed
                                 + "; the others were left as they were.",
                             platform::ui::ApplicationTitle, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

void TwoListPage::FitLists(int pageHeight)
{
    const int height = std::max(0, pageHeight - ListTop - 5);
    sleeping_->setFixedHeight(height);
    available_->setFixedHeight(height);
}

QPushButton* TwoListPage::AddButton(const char* objectName, const QString& caption, int top)
{
    return MakeButton(this, objectName, caption, top);
}

void TwoListPage::ShowCount(const AddonList& list)
{
    QLabel* count = &list == available_ ? availableCount_ : sleepingCount_;
    count->setText(QString::number(list.Count()));
}

void TwoListPage::ShowCounts()
{
    ShowCount(*available_);
    ShowCount(*sleeping_);
}

AddonList* TwoListPage::ListWithSelection() const
{
    if (available_->SelCount() > 0)
        return available_;
    if (sleeping_->SelCount() > 0)
        return sleeping_;
    return nullptr;
}

// The count is read again on every pass.
void TwoListPage::DeselectAll(AddonList& list)
{
    for (int i = 0; i < list.Count(); ++i)
        list.SetSelected(i, false);
}

std::string TwoListPage::RowKey(const AddonList& list, int row) const
{
    return list.Strings(row);
}

void TwoListPage::Reload()
{
    const auto selectedKeys = [this](const AddonList& list) {
        std::set<std::string> keys;
        for (int i = 0; i < list.Count(); ++i) {
            if (list.Selected(i))
                keys.insert(RowKey(list, i));
        }
        return keys;
    };
    const std::set<std::string> available = selectedKeys(*available_);
    const std::set<std::string> sleeping = selectedKeys(*sleeping_);
    MarkStale();
    Refresh();
    const auto select = [this](AddonList& list, const std::set<std::string>& keys) {
        for (int i = 0; i < list.Count() && !keys.empty(); ++i) {
            if (keys.count(RowKey(list, i)))
                list.SetSelected(i, true);
        }
    };
    select(*available_, available);
    select(*sleeping_, sleeping);
}

} // namespace forms
