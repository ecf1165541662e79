// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/TwoListPage.h"

#include "fileops/forms/ProgressWindow.h"
#include "forms/FilterEdit.h"
#include "forms/ListFont.h"
#include "forms/PageMessages.h"
#include "platform/CodePage.h"
#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShowInFolder.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace forms {
namespace {

// The controls keep their designed places, one filter line lower.
constexpr int Below = TwoListPage::FilterLineHeight;
// Below is 30, so the lists start at y 62; FitLists measures their height from this same top.
constexpr int ListTop = 32 + Below;
constexpr int ListWidth = 240;
constexpr int RightListLeft = 372;
constexpr int ButtonLeft = 256;
constexpr int ButtonWidth = 108;
constexpr int ButtonHeight = 25;
// The caption of a list is 150 wide; its count may take the rest of the list's width,
// which "10,009 / 50,000" needs.
constexpr int CountLeft = 160;

// The label gets the page as its Qt parent, which deletes it; a null name leaves the object name
// unset, as for captions nothing looks up.
QLabel* MakeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w = 150)
{
    auto* label = new QLabel(text, page);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, 17);
    return label;
}

// Callers pass the designed y, and Below is added here, so AddButton's buttons line up with these.
QPushButton* MakeButton(QWidget* page, const char* name, const QString& text, int y)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(ButtonLeft, y + Below, ButtonWidth, ButtonHeight);
    return button;
}

// The height of 400 only lasts until FitLists gives the list a fixed height from the page's.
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
    // First in the tab order, which then goes on through the controls as designed.
    filter_ = new FilterEdit(this);
    filter_->setObjectName(QString::fromLatin1(names.filter));
    // The box runs from x 8 to the right list's right edge, 372 + 240 = 612, so its width is 604.
    filter_->setGeometry(8, 4, RightListLeft + ListWidth - 8, 22);
    MakeLabel(this, nullptr, tr("Available %1").arg(subject), 8, 10 + Below);
    // Each count sits right-aligned in the 80 pixels from x 160 of its list to the list's right
    // edge.
    availableCount_ = MakeLabel(this, names.availableCount, QStringLiteral("0"), 8 + CountLeft, 10 + Below,
                                ListWidth - CountLeft);
    MakeLabel(this, nullptr, tr("Sleeping %1").arg(subject), RightListLeft, 10 + Below);
    sleepingCount_ = MakeLabel(this, names.sleepingCount, QStringLiteral("0"), RightListLeft + CountLeft, 10 + Below,
                               ListWidth - CountLeft);
    availableCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sleepingCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    available_ = MakeList(this, names.available, 8);
    sleeping_ = MakeList(this, names.sleeping, RightListLeft);
    MakeLabel(this, nullptr, tr("To Sleeping..."), ButtonLeft + 4, 56 + Below, ButtonWidth);
    toSleeping_ = MakeButton(this, names.toSleeping, QStringLiteral("-------->"), 74);
    MakeLabel(this, nullptr, tr("To Available..."), ButtonLeft + 4, 112 + Below, ButtonWidth);
    toAvailable_ = MakeButton(this, names.toAvailable, QStringLiteral("<---------"), 130);
    delete_ = MakeButton(this, names.remove, tr("Delete"), 186);
    // The menus are made after the buttons because their items press toSleeping_, toAvailable_ and
    // delete_.
    availableMenu_ = MakeRowMenu(*available_, *toSleeping_, tr("To Sleeping"));
    sleepingMenu_ = MakeRowMenu(*sleeping_, *toAvailable_, tr("To Available"));

    // Each list gets a lambda bound to that list, so the second text asks FileOf with the right
    // list; only the name, without its folder, is shown.
    const auto fileName = [this](const AddonList& list) {
        return [this, &list](const addons::Addon& entry) { return platform::ExtractFileName(FileOf(list, entry)); };
    };
    available_->SetSecondText(fileName(*available_));
    sleeping_->SetSecondText(fileName(*sleeping_));

    // Each edit of the filter text narrows both lists and rewrites both counts.
    connect(filter_, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    // The rows' filter keys are made while the user starts to type, so that no
    // keystroke waits for them.
    connect(filter_, &FilterEdit::Entered, this, [this] {
        available_->PrepareFilter();
        sleeping_->PrepareFilter();
    });
    // Keeping one list's selection empty is what ListWithSelection and the commands rely on.
    connect(available_, &AddonList::Entered, this, [this] { sleeping_->DeselectAll(); });
    connect(sleeping_, &AddonList::Entered, this, [this] { available_->DeselectAll(); });
    // A drag is turned into a click on the arrow button, so it asks the same questions; DropRows
    // ignores a drop onto the list it came from.
    connect(available_, &AddonList::RowsDropped, this, [this](platform::ui::ListBoxView& from) { DropRows(from, *available_); });
    connect(sleeping_, &AddonList::RowsDropped, this, [this](platform::ui::ListBoxView& from) { DropRows(from, *sleeping_); });
    connect(available_, &AddonList::FilesDropped, this, [this](const QList<QUrl>& urls) { OfferInstall(urls); });
    connect(sleeping_, &AddonList::FilesDropped, this, [this](const QList<QUrl>& urls) { OfferInstall(urls); });
}

// The menu is a child of the list, and its items are added in order: the move item, Delete, a
// separator, Show in Folder, Copy Title, Copy File Name.
TwoListPage::RowMenu TwoListPage::MakeRowMenu(AddonList& list, QPushButton& arrow, const QString& arrowCaption)
{
    auto* menu = new QMenu(&list);
    menu->setObjectName(list.objectName() + QStringLiteral("Menu"));
    const auto add = [menu](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction* move = add("MoveItem", arrowCaption);
    QAction* remove = add("DeleteItem", tr("Delete"));
    // The Delete key on the list presses the page's Delete button, questions and all.
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(remove);
    // A braced list is evaluated left to right, so the separator is added before Show in Folder;
    // copyFileName is filled in later so that Copy Title comes first.
    RowMenu made{menu, menu->addSeparator(), add("ShowInFolderItem", tr("Show in Folder")), nullptr};
    QAction* copyTitle = add("CopyTitleItem", tr("Copy Title"));
    made.copyFileName = add("CopyFileNameItem", tr("Copy File Name"));

    connect(move, &QAction::triggered, &arrow, [&arrow] { arrow.click(); });
    connect(remove, &QAction::triggered, this, [this] { delete_->click(); });
    connect(made.showInFolder, &QAction::triggered, this, [this, &list] { platform::ui::Guarded([&] { ShowFilesInFolder(list); }); });
    connect(copyTitle, &QAction::triggered, this, [this, &list] { CopyTitles(list); });
    connect(made.copyFileName, &QAction::triggered, this, [this, &list] { CopyFileNames(list); });
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up when the request comes, because availableMenu_ and sleepingMenu_ are
    // only assigned after MakeRowMenu returns.
    connect(&list, &QWidget::customContextMenuRequested, this, [this, &list](const QPoint& at) {
        ShowRowMenu(list, &list == available_ ? availableMenu_ : sleepingMenu_, at);
    });
    return made;
}

// Each call adds one item to each of the two menus, just before the separator, so the items follow
// Delete in the order they were added.
void TwoListPage::AddRowCommand(const char* objectName, const QString& caption, QPushButton& button)
{
    for (const RowMenu* rowMenu : {&availableMenu_, &sleepingMenu_}) {
        auto* action = new QAction(caption, rowMenu->menu);
        action->setObjectName(QString::fromLatin1(objectName));
        rowMenu->menu->insertAction(rowMenu->pageCommands, action);
        connect(action, &QAction::triggered, &button, [&button] { button.click(); });
    }
}

// The items work on the selected rows; a click on an unselected row has selected it.
void TwoListPage::ShowRowMenu(AddonList& list, const RowMenu& rowMenu, const QPoint& at)
{
    // With no selected row, every item is disabled, the page's own items too.
    const bool selection = list.SelCount() > 0;
    for (QAction* action : rowMenu.menu->actions())
        action->setEnabled(selection);
    // One selected row decides for all: the file items show only when FileOf gives that row a
    // path, so with the default FileOf they stay hidden.
    const int first = selection ? list.selectionModel()->selectedRows().first().row() : -1;
    const bool files = selection && !FileOf(list, *list.Objects(first)).empty();
    rowMenu.showInFolder->setVisible(files);
    rowMenu.copyFileName->setVisible(files);
    // A list reports the click in its viewport's coordinates, so they are mapped from the
    // viewport, not from the list.
    rowMenu.menu->popup(list.viewport()->mapToGlobal(at));
}

std::string TwoListPage::FileOf(const AddonList&, const addons::Addon&) const
{
    return {};
}

void TwoListPage::FilterByTitleOnly()
{
    filter_->setPlaceholderText(tr("Filter by title (Ctrl+F)"));
}

void TwoListPage::FocusFilter()
{
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
}

void TwoListPage::ApplyFilter()
{
    available_->SetFilter(filter_->text());
    sleeping_->SetFilter(filter_->text());
    ShowCounts();
}

// The titles are the rows' display text, joined by newlines with none at the end; with nothing
// selected the clipboard gets an empty text.
void TwoListPage::CopyTitles(const AddonList& list) const
{
    QStringList titles;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Selected(i))
            titles << list.model()->index(i, 0).data().toString();
    }
    QGuiApplication::clipboard()->setText(titles.join(QLatin1Char('\n')));
}

void TwoListPage::CopyFileNames(const AddonList& list) const
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Selected(i))
            names << QString::fromStdString(platform::Cp932ToUtf8(platform::ExtractFileName(FileOf(list, *list.Objects(i)))));
    }
    QGuiApplication::clipboard()->setText(names.join(QLatin1Char('\n')));
}

void TwoListPage::ShowFilesInFolder(const AddonList& list)
{
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.Selected(i))
            continue;
        const std::string file = FileOf(list, *list.Objects(i));
        // A path that ResolvePath cannot map to a host path is left out, so the folder may be
        // shown for fewer files than were selected.
        if (const std::optional<std::filesystem::path> host = platform::ResolvePath(file))
            files.push_back(*host);
    }
    platform::ui::ShowInFolder(files, *this);
}

void TwoListPage::DropRows(const platform::ui::ListBoxView& from, const AddonList& to)
{
    if (&from == available_ && &to == sleeping_)
        toSleeping_->click();
    else if (&from == sleeping_ && &to == available_)
        toAvailable_->click();
}

// Installing add-ons from files is not there yet; its preview will take the drop here.
void TwoListPage::OfferInstall(const QList<QUrl>&)
{
    platform::ui::MessageBox(this, messages::Message(InstallNotYet), messages::Message(ProgramCaption),
                             platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

void TwoListPage::Refresh()
{
    // Fill clears stale_ through Filled; a Fill that throws leaves stale_ set, so the next showing
    // tries again.
    if (stale_)
        Fill();
}

void TwoListPage::Relist()
{
    // Stale lists are skipped because the next Fill lists everything anyway.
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
    // A maker set by a test takes the place of the progress window; either way its owner is the
    // top-level window.
    if (progressMaker_)
        return progressMaker_(window(), caption);
    return std::make_unique<fileops::forms::ProgressWindow>(window(), caption);
}

void TwoListPage::ReportCancel(fileops::BatchProgress& progress, std::size_t done, std::size_t total,
                               const messages::Text& cancelled)
{
    // Nothing is said when every add-on was done or no Cancel came: with done 3 of total 10 after
    // a Cancel the message reads "Cancelled: 3 of 10 ...".
    if (done >= total || !progress.Cancelled())
        return;
    platform::ui::MessageBox(this, messages::Message(cancelled, {done, total}), messages::Message(ProgramCaption),
                             platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

void TwoListPage::FitLists(int pageHeight)
{
    // A page 500 high gives lists of 500 - 62 - 5 = 433; a page lower than 67 gives 0 rather than
    // a negative height.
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
    if (!list.Filtered()) {
        // An unfiltered list shows the bare number, with no group separators.
        count->setText(QString::number(list.Count()));
        return;
    }
    // "12 / 10,009": what the filter shows of all there is.
    QLocale locale;
    // Resetting the options turns group separators back on even if the default locale was set to
    // omit them, which gives "10,009".
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    count->setText(tr("%1 / %2").arg(locale.toString(list.Count()), locale.toString(list.Total())));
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

std::string TwoListPage::RowKey(const AddonList& list, int row) const
{
    // Rows with the same text share a key, so a reload selects all of them if any one was
    // selected.
    return list.Strings(row);
}

// The keys are gathered with the filter off, so rows it hides keep their selection too.
void TwoListPage::Reload()
{
    // With the filter cleared, Count covers every row, hidden ones included.
    available_->SetFilter({});
    sleeping_->SetFilter({});
    struct FilterAgain {
        TwoListPage& page;
        ~FilterAgain() { page.ApplyFilter(); }
    } filterAgain{*this};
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
    // Marking the lists stale makes Refresh call Fill even if they were read.
    MarkStale();
    Refresh();
    const auto select = [this](AddonList& list, const std::set<std::string>& keys) {
        // The key sets are never shrunk, so the early stop only applies when nothing was selected
        // in that list.
        for (int i = 0; i < list.Count() && !keys.empty(); ++i) {
            if (keys.count(RowKey(list, i)))
                list.SetSelected(i, true);
        }
    };
    select(*available_, available);
    select(*sleeping_, sleeping);
}

} // namespace forms
