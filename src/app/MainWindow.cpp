// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/MainWindow.h"

#include "app/AppMessages.h"
#include "aircraft/GarageCheck.h"
#include "aircraft/forms/AircraftPage.h"
#include "aircraft/forms/GarageCheckDialog.h"
#include "aircraft/forms/GarageCheckProgress.h"
#include "app/EditMenu.h"
#include "app/OutsideChanges.h"
#include "app/TAboutDialog.h"
#include "app/TOptionDialog.h"
#include "app/WinePrefixStart.h"
#include "forms/LoadingStatusWindow.h"
#include "panels/forms/OthersPage.h"
#include "panels/forms/TChangePanelDialog.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Help.h"
#include "platform/ui/WorkArea.h"
#include "scenery/forms/SceneryPage.h"
#include "scenery/forms/TVisInfoDialog.h"
#include "sets/SetStore.h"
#include "sets/forms/SetsDialog.h"
#include "situations/forms/SituationPage.h"

#include <QAction>
#include <QKeySequence>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTabWidget>

#include <utility>

using namespace platform::ui;

namespace {

constexpr int PageControlWidth = 625;

// The help file, at a fixed path; our help window stands in when nothing is there.
constexpr const char* HelpFile = "C:\\Pendrel\\Kestro\\Talven.hlp";

QAction* AddAction(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

template <class Handler>
void OnTrigger(QAction* action, QObject* context, Handler handler)
{
    QObject::connect(action, &QAction::triggered, context, [handler] { Guarded(handler); });
}

} // namespace

MainWindow::MainWindow(std::string archiverLibrary)
    : archiverLibrary_(std::move(archiverLibrary))
{
    setObjectName(QStringLiteral("KestroForm"));
    setWindowTitle(QStringLiteral("Orvik Manager Ver 1.5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The dialogs belong to the main window, so they stay on top of it and centre over it.
    about_ = new TAboutDialog(this);
    preferences_ = new TOptionDialog(this);
    status_ = new forms::LoadingStatusWindow(this);
    changePanel_ = new TChangePanelDialog(this);
    libraryInformation_ = new TVisInfoDialog(this);
    garageCheck_ = new GarageCheckDialog(this);
    sets_ = new SetsDialog(this);
    BuildPages();
    BuildMenu();

    // Designed place and height; the settings replace them at start.
    const int width = pages_->width() + 8;
    setGeometry(366, 120, width, 547 + forms::TwoListPage::FilterLineHeight);
    setFixedWidth(width);
    move(366, 120);
}

MainWindow::~MainWindow()
{
    // The watcher reloads pages; the pages' rows point at the models' entries, which go
    // before the pages do.
    delete outside_;
    delete pages_;
}

void MainWindow::BuildPages()
{
    setCentralWidget(new QWidget(this));
    pages_ = new QTabWidget(centralWidget());
    pages_->setObjectName(QStringLiteral("KestroPageControl"));
    pages_->setFixedWidth(PageControlWidth);
    QFont bold = pages_->tabBar()->font();
    bold.setBold(true);
    pages_->tabBar()->setFont(bold);
    pages_->move(0, 0);

    sceneryPage_ = new SceneryPage(library_, session_, *libraryInformation_, history_, nullptr);
    aircraftPage_ = new AircraftPage(aircraft_, session_, *status_, panelSet_, *changePanel_, history_, nullptr);
    situationPage_ = new SituationPage(situations_, session_, *status_, history_, nullptr);
    othersPage_ = new OthersPage(panelSet_, session_, *changePanel_, nullptr);
    pages_->addTab(sceneryPage_, tr("Scenery"));
    pages_->addTab(aircraftPage_, tr("Aircraft"));
    pages_->addTab(situationPage_, tr("Situation"));
    pages_->addTab(othersPage_, tr("Others"));
    outside_ = new OutsideChanges(*pages_, *sceneryPage_, *aircraftPage_, *situationPage_, session_, library_,
                                  *status_, nullptr);
    connect(pages_, &QTabWidget::currentChanged, this, [this] { Guarded([this] { RefreshPage(); }); });
}

void MainWindow::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(tr("File(&F)"));
    QAction* open = AddAction(file, "OpenO1", tr("Open(&O)"));
    open->setShortcut(Qt::Key_F3);
    QAction* save = AddAction(file, "Save1", tr("Save(&S)"));
    save->setShortcut(Qt::Key_F2);
    QAction* saveAs = AddAction(file, "SaveAs1", tr("Save As(&A)..."));
    file->addSeparator();
    QAction* sets = AddAction(file, "Sets1", tr("Sets..."));
    file->addSeparator();
    QAction* exit = AddAction(file, "Exit1", tr("Exit(&X)"));

    edit_ = std::make_unique<EditMenu>(*this, *menuBar()->addMenu(tr("Edit(&E)")), history_, session_,
                                       [this] { ShowUndone(); });

    QMenu* options = menuBar()->addMenu(tr("Options(&O)"));
    fs95_ = AddAction(options, "FSFW1", tr("FS95(&6)"));
    fs95_->setCheckable(true);
    fs95_->setChecked(true);
    fs5_ = AddAction(options, "FS511", tr("FS 5.1(&5)"));
    fs5_->setCheckable(true);
    fs5_->setChecked(false);
    options->addSeparator();
    QAction* preference = AddAction(options, "Preference1", tr("Preference(&P)..."));
    QAction* winePrefix = AddAction(options, "WinePrefix1", tr("Wine Prefix(&W)..."));
    QAction* checkGarage = AddAction(options, "CheckGarage1", tr("Check Garage(&G)..."));

    QMenu* help = menuBar()->addMenu(tr("Help(&H)"));
    QAction* contents = AddAction(help, "HelpH1", tr("Help(&H)"));
    contents->setShortcut(Qt::Key_F1);
    help->addSeparator();
    QAction* about = AddAction(help, "About1", tr("About(&A)..."));

    // Keys without a menu item, for the page on show: Ctrl+F goes to its filter, F5
    // reads its lists again. No menu or dialog of the program uses either.
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("Find1"));
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    auto* reload = new QAction(this);
    reload->setObjectName(QStringLiteral("Reload1"));
    reload->setShortcut(Qt::Key_F5);
    addAction(reload);
    OnTrigger(find, this, [this] {
        if (auto* page = qobject_cast<forms::TwoListPage*>(pages_->currentWidget()))
            page->FocusFilter();
    });
    OnTrigger(reload, this, [this] { ReloadPage(); });

    OnTrigger(open, this, [this] {
        sceneryPage_->OpenLibrary();
        outside_->Follow();
    });
    OnTrigger(save, this, [this] { sceneryPage_->SaveLibrary(); });
    OnTrigger(saveAs, this, [this] {
        sceneryPage_->SaveLibraryAs();
        outside_->Follow();
    });
    OnTrigger(sets, this, [this] { EditSets(); });
    OnTrigger(exit, this, [this] { close(); });
    OnTrigger(fs95_, this, [this] { SelectSimulator(session::Simulator::Fs95); });
    OnTrigger(fs5_, this, [this] { SelectSimulator(session::Simulator::Fs5); });
    OnTrigger(preference, this, [this] { EditPreferences(); });
    OnTrigger(checkGarage, this, [this] { CheckGarage(); });
    OnTrigger(winePrefix, this, [this] { ChangeWinePrefix(); });
    OnTrigger(contents, this, [this] { OpenHelpContents(HelpFile, this); });
    OnTrigger(about, this, [this] { about_->ShowModal(); });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An error in the close sequence (a save that failed) is reported and the window
    // stays open, with the archiver still loaded.
    try {
        FormClose();
        event->accept();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        event->ignore();
    }
}

void MainWindow::FormShow()
{
    LoadArchiver();
    ReadSettings();
    FormResize();
    // The panel set is read here only, once per run, from the FS95 folder. A set that
    // is there but cannot be read is reported, and the start goes on.
    Guarded([this] { panelSet_.Load(session_.SimFolder()); });
    pages_->setCurrentWidget(sceneryPage_);
    RefreshPage();
}

void MainWindow::LoadArchiver()
{
    // A library without the entry point leaves the page enabled; every run is then
    // refused instead of jumping to nowhere.
    archiver_ = archiver::UnlhaLibrary(archiverLibrary_, this);
    if (!archiver_.Loaded()) {
        MessageBox(this, app::texts::NoArchiver, platform::ui::texts::Warning, MB_OK);
        aircraftPage_->setEnabled(false);
    }
}

void MainWindow::ReadSettings()
{
    std::optional<session::WindowPlace> place = session_.Load();
    if (!place) {
        // A first start: the designed place, and the folders from the user.
        place = session::WindowPlace{y(), x(), height()};
        EditPreferences();
    }
    library_.SaveOldList = session_.GetPreferences().saveDeletedScenery;
    session_.Select(session::Simulator::Fs95);
    sceneryPage_->SetLibraryFile(session_.SceneryLibrary());

    const QRect area = DesktopWorkArea();
    const session::WindowPlace shown =
        session::KeepOnWorkArea(*place, area.right() + 1 - area.left(), area.bottom() + 1 - area.top());
    move(x(), shown.top);
    move(shown.left, shown.top);
    resize(width(), shown.height);
}

void MainWindow::EditPreferences()
{
    if (preferences_->Execute(session_))
        library_.SaveOldList = session_.GetPreferences().saveDeletedScenery;
}

void MainWindow::EditSets()
{
    // A set is planned on every add-on of the simulator in use: the lists not read
    // since the start or the last switch are read now.
    const std::initializer_list<forms::TwoListPage*> listPages{sceneryPage_, aircraftPage_, situationPage_};
    for (forms::TwoListPage* page : listPages)
        page->Refresh();
    const bool fs5 = session_.Selected() == session::Simulator::Fs5;
    const sets::SetStore store(sets::SetStore::FolderFor(session::SimulatorKey(session_.Selected())));
    if (!sets_->Execute(store, {aircraft_, situations_, library_}, fs5 ? QStringLiteral("FS 5.1") : QStringLiteral("FS95"),
                        session_.SimFolder()))
        return;
    for (forms::TwoListPage* page : listPages)
        page->Relist();
}

void MainWindow::ReloadPage()
{
    auto* page = qobject_cast<forms::TwoListPage*>(pages_->currentWidget());
    if (!page)
        return;
    // The library is read from its file again: unsaved changes are offered a save
    // first, as before opening another library.
    if (page == sceneryPage_)
        sceneryPage_->QuerySave();
    page->Reload();
    outside_->Follow();
}

void MainWindow::ChangeWinePrefix()
{
    const std::optional<std::filesystem::path> chosen = AskWinePrefix(this);
    if (!chosen)
        return;
    // Unsaved scenery changes belong to the library of the prefix being left.
    sceneryPage_->QuerySave();
    SwitchWinePrefix(*chosen);
    history_.Clear(); // the steps name the old prefix's files
    // The panel set is otherwise read once per run; a panel set kept from the old
    // prefix would be written into the new one.
    Guarded([this] { panelSet_.Load(session_.GetPreferences().fs95.root); });
    sceneryPage_->MarkStale();
    aircraftPage_->MarkStale();
    situationPage_->MarkStale();
    RefreshPage();
}

void MainWindow::FormResize()
{
    pages_->setFixedHeight(std::max(0, centralWidget()->height() - pages_->y()));
    QWidget* page = pages_->currentWidget();
    const int pageHeight = page ? page->height() : pages_->height();
    const std::initializer_list<forms::TwoListPage*> listPages{situationPage_, aircraftPage_, sceneryPage_};
    for (forms::TwoListPage* listPage : listPages)
        listPage->FitLists(pageHeight);
}

void MainWindow::WMSizing(QRect& proposed) const
{
    proposed.setRight(proposed.left() + width() - 1);
}

void MainWindow::FormClose()
{
    session_.StoreWindowPlace({y(), x(), height()});
    // The save question comes before the archiver is unloaded, and the library is
    // unloaded only once the window really closes: a failed save at close leaves the
    // window open with a working Aircraft page.
    sceneryPage_->QuerySave();
    archiver_ = archiver::UnlhaLibrary();
}

void MainWindow::RefreshPage()
{
    outside_->CatchUp();
    if (auto* page = qobject_cast<forms::TwoListPage*>(pages_->currentWidget()))
        page->Refresh();
    outside_->Follow();
}

void MainWindow::ShowUndone()
{
    // The catalogues are read again from their folders; the library is listed from memory.
    aircraftPage_->MarkStale();
    situationPage_->MarkStale();
    sceneryPage_->ShowEntries();
    RefreshPage();
}

void MainWindow::CheckGarage()
{
    // Without the archiver nothing can be tested; the start has already said it is missing.
    if (!archiver_.Callable()) {
        MessageBox(this, app::texts::CheckGarageNeedsArchiver, platform::ui::texts::ApplicationTitle,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    aircraft::GarageReport report;
    {
        GarageCheckProgress progress(this);
        report = aircraft::CheckGarage(aircraft::AircraftFolders::Of(session_), archiver_, progress);
    }
    garageCheck_->Execute(report);
}

void MainWindow::SelectSimulator(session::Simulator simulator)
{
    // Qt has flipped the chosen mark before this runs. Until the switch is made the
    // marks show the simulator in use: the save question may still abandon it.
    fs95_->setChecked(session_.Selected() == session::Simulator::Fs95);
    fs5_->setChecked(session_.Selected() == session::Simulator::Fs5);
    // The switch reloads the library from its file, which would drop unsaved changes.
    sceneryPage_->QuerySave();
    fs95_->setChecked(simulator == session::Simulator::Fs95);
    fs5_->setChecked(simulator == session::Simulator::Fs5);
    session_.Select(simulator);
    history_.Clear(); // the steps name the other simulator's files
    sceneryPage_->MarkStale();
    aircraftPage_->MarkStale();
    situationPage_->MarkStale();
    RefreshPage();
}
