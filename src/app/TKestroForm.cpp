// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/TKestroForm.h"

#include "app/Forms.h"
#include "app/TAboutDialog.h"
#include "app/TOptionDialog.h"
#include "panels/TFSPanels.h"
#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Help.h"
#include "platform/ui/WorkArea.h"
#include "scenery/TVis.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using namespace platform::ui;

namespace {

// List page layout in pixels: lists 240 wide at x 8 and x 372, buttons 108 wide at x 256 between
// them, so 8 + 240 = 248 and 256 + 108 = 364 leave an 8-pixel gap on each side, and 372 + 240 =
// 612 fits the 625-pixel page control.
constexpr int PageControlWidth = 625;
constexpr int ListTop = 32;
constexpr int ListWidth = 240;
constexpr int RightListLeft = 372;
constexpr int ButtonLeft = 256;
constexpr int ButtonWidth = 108;
constexpr int ButtonHeight = 25;

QFont ListFont()
{
    // A Japanese proportional Gothic, so titles in Shift-JIS show as their authors meant.
    QFont font;
    // The families are tried in this order and the first one installed is used.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA PGothic"),
                      QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setPointSize(10);
    return font;
}

// A null name leaves the label without an object name, as for the fixed captions; every label is
// 17 pixels high, and 150 wide unless a width is given.
QLabel* MakeLabel(QWidget* page, const char* name, const QString& text, int x, int y, int w = 150)
{
    auto* label = new QLabel(text, page);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, 17);
    return label;
}

QPushButton* MakeButton(QWidget* page, const char* name, const QString& text, int x, int y, int w = ButtonWidth)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, ButtonHeight);
    return button;
}

// Every list is Sorted; the height of 400 holds only until FormResize sets the height of all six
// lists from the page.
TListBox* MakeList(QWidget* page, const char* name, int x)
{
    auto* list = new TListBox(page);
    list->setObjectName(QString::fromLatin1(name));
    list->Sorted = true;
    list->setFont(ListFont());
    list->setGeometry(x, ListTop, ListWidth, 400);
    return list;
}

// One page of two lists with their counts and the arrow and delete buttons.
struct ListPage {
    TListBox* available;
    TListBox* sleeping;
    QLabel* availableCount;
    QLabel* sleepingCount;
    QPushButton* toSleeping;
    QPushButton* toAvailable;
    QPushButton* remove;
};

// names must hold seven entries in this order: available list, sleeping list, available count,
// sleeping count, to-sleeping button, to-available button, delete button; each count starts at "0"
// and ends at x 248 or 612, the right edge of its list.
ListPage BuildListPage(QWidget* page, const char* what, const char* names[7])
{
    ListPage p{};
    MakeLabel(page, nullptr, QStringLiteral("Available %1").arg(QString::fromLatin1(what)), 8, 10);
    p.availableCount = MakeLabel(page, names[2], QStringLiteral("0"), 200, 10, 48);
    MakeLabel(page, nullptr, QStringLiteral("Sleeping %1").arg(QString::fromLatin1(what)), RightListLeft, 10);
    p.sleepingCount = MakeLabel(page, names[3], QStringLiteral("0"), RightListLeft + 192, 10, 48);
    p.available = MakeList(page, names[0], 8);
    p.sleeping = MakeList(page, names[1], RightListLeft);
    MakeLabel(page, nullptr, QStringLiteral("To Sleeping..."), ButtonLeft + 4, 56, ButtonWidth);
    p.toSleeping = MakeButton(page, names[4], QStringLiteral("-------->"), ButtonLeft, 74);
    MakeLabel(page, nullptr, QStringLiteral("To Available..."), ButtonLeft + 4, 112, ButtonWidth);
    p.toAvailable = MakeButton(page, names[5], QStringLiteral("<---------"), ButtonLeft, 130);
    p.remove = MakeButton(page, names[6], QStringLiteral("Delete"), ButtonLeft, 186);
    return p;
}

// handler is a pointer to a member function of TKestroForm; the outer lambda keeps copies of form
// and handler, and the inner [&] lambda reads those copies while the outer one runs, so each click
// calls form->*handler inside Guarded.
template <class Handler>
void OnClick(QPushButton* button, TKestroForm* form, Handler handler)
{
    QObject::connect(button, &QPushButton::clicked, form, [form, handler] { Guarded([&] { (form->*handler)(); }); });
}

template <class Handler>
void OnTrigger(QAction* action, TKestroForm* form, Handler handler)
{
    QObject::connect(action, &QAction::triggered, form, [form, handler] { Guarded([&] { (form->*handler)(); }); });
}

// Same as OnClick, for the Entered signal of a TListBox.
template <class Handler>
void OnEnter(TListBox* list, TKestroForm* form, Handler handler)
{
    QObject::connect(list, &TListBox::Entered, form, [form, handler] { Guarded([&] { (form->*handler)(); }); });
}

// Deselects every item of the partner list; the count is read again on every pass.
void DeselectPartner(TListBox* partner)
{
    for (int i = 0; i < partner->Count(); ++i)
        partner->SetSelected(i, false);
}

} // namespace

// ConnectHandlers must follow BuildPages and BuildMenu, since it connects to the widgets and
// actions they make; connecting after the tabs exist also keeps the currentChanged sent by the
// first addTab from loading a page before the settings are read.
TKestroForm::TKestroForm(QWidget* parent)
    : QMainWindow(parent)
    , Vis(new TVis())
    , Panels(new TFSPanels())
{
    setObjectName(QStringLiteral("KestroForm"));
    setWindowTitle(QStringLiteral("Orvik Manager Ver 1.5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    BuildPages();
    BuildMenu();
    ConnectHandlers();

    // Both dialogs take the same filter, a description and a pattern split by "|"; only the save
    // dialog gets a default extension and a starting name.
    OpenDialog1 = std::make_unique<TFileDialog>(TFileDialog::Kind::Open, "OpenDialog1", this);
    OpenDialog1->Filter = "VIS File|*.VIS";
    SaveDialog1 = std::make_unique<TFileDialog>(TFileDialog::Kind::Save, "SaveDialog1", this);
    SaveDialog1->Filter = "VIS File|*.VIS";
    SaveDialog1->DefaultExt = "vis";
    SaveDialog1->FileName = "untitled.vis";

    // Designed place and height; the settings replace them at start.
    const int width = KestroPageControl->width() + 8;
    // The page control's fixed 625 pixels plus 8 give 633; the fixed width stops sideways
    // resizing, and move() places the window frame at 366, 120 after setGeometry placed the area
    // inside the frame there.
    setGeometry(366, 120, width, 547);
    setFixedWidth(width);
    move(366, 120);

    // FS95 is checked at start, matching the simulator ReadSettings selects.
    FS511->setChecked(false);
    FSFW1->setChecked(true);
}

TKestroForm::~TKestroForm()
{
    // The rows point at the catalogues' entries, which go with the window.
    AircraftList1->Clear();
    AircraftList2->Clear();
    StnList1->Clear();
    StnList2->Clear();
    // The list widgets still exist while this body runs, since Qt deletes children afterwards in
    // QObject's destructor; Vis and Panels, made with new in the constructor, are deleted here.
    delete Panels;
    delete Vis;
}

void TKestroForm::BuildPages()
{
    KestroPageControl = new QTabWidget(this);
    KestroPageControl->setObjectName(QStringLiteral("KestroPageControl"));
    KestroPageControl->setFixedWidth(PageControlWidth);
    QFont bold = KestroPageControl->tabBar()->font();
    bold.setBold(true);
    KestroPageControl->tabBar()->setFont(bold);
    // The page control sits in a central widget with no layout, so only FormResize and its fixed
    // width size it.
    setCentralWidget(new QWidget(this));
    KestroPageControl->setParent(centralWidget());
    KestroPageControl->move(0, 0);

    // The pages are made without a parent; addTab below makes the page control their parent.
    ScenerySheet = new QWidget;
    ScenerySheet->setObjectName(QStringLiteral("ScenerySheet"));
    const char* sceneryNames[7] = {"SceneryList1", "SceneryList2", "ScnCount1", "ScnCount2",
                                   "SceneryBtn1", "SceneryBtn2", "SceneryBtn3"};
    ListPage scenery = BuildListPage(ScenerySheet, "Scenery", sceneryNames);
    SceneryList1 = scenery.available;
    SceneryList2 = scenery.sleeping;
    ScnCount1 = scenery.availableCount;
    ScnCount2 = scenery.sleepingCount;
    SceneryBtn1 = scenery.toSleeping;
    SceneryBtn2 = scenery.toAvailable;
    SceneryBtn3 = scenery.remove;
    // VisFileNameLabel is a push button with no caption at first, under the delete button,
    // connected to VisFileNameLabelClick.
    VisFileNameLabel = MakeButton(ScenerySheet, "VisFileNameLabel", QString(), ButtonLeft, 242);
    // Tab goes through both lists, then to-available before to-sleeping, then VisFileNameLabel,
    // then delete.
    QWidget::setTabOrder(SceneryList1, SceneryList2);
    QWidget::setTabOrder(SceneryList2, SceneryBtn2);
    QWidget::setTabOrder(SceneryBtn2, SceneryBtn1);
    QWidget::setTabOrder(SceneryBtn1, VisFileNameLabel);
    QWidget::setTabOrder(VisFileNameLabel, SceneryBtn3);

    AircraftSheet = new QWidget;
    AircraftSheet->setObjectName(QStringLiteral("AircraftSheet"));
    const char* aircraftNames[7] = {"AircraftList1", "AircraftList2", "AirCount1", "AirCount2",
                                    "AircraftBtn1", "AircraftBtn2", "AircraftBtn3"};
    ListPage aircraft = BuildListPage(AircraftSheet, "Aircraft", aircraftNames);
    AircraftList1 = aircraft.available;
    AircraftList2 = aircraft.sleeping;
    AirCount1 = aircraft.availableCount;
    AirCount2 = aircraft.sleepingCount;
    AircraftBtn1 = aircraft.toSleeping;
    AircraftBtn2 = aircraft.toAvailable;
    AircraftBtn3 = aircraft.remove;
    // Only the Aircraft page has these two extra buttons, at y 242 and 286 below the delete button
    // at 186.
    AircraftBtn4 = MakeButton(AircraftSheet, "AircraftBtn4", QStringLiteral("Change PNL "), ButtonLeft, 242);
    Button2 = MakeButton(AircraftSheet, "Button2", QStringLiteral("Infomation"), ButtonLeft, 286);

    StnSheet = new QWidget;
    StnSheet->setObjectName(QStringLiteral("StnSheet"));
    const char* stnNames[7] = {"StnList1", "StnList2", "StnCount1", "StnCount2", "StnBtn1", "StnBtn2", "StnBtn3"};
    ListPage stn = BuildListPage(StnSheet, "Situation", stnNames);
    StnList1 = stn.available;
    StnList2 = stn.sleeping;
    StnCount1 = stn.availableCount;
    StnCount2 = stn.sleepingCount;
    StnBtn1 = stn.toSleeping;
    StnBtn2 = stn.toAvailable;
    StnBtn3 = stn.remove;
    Button3 = MakeButton(StnSheet, "Button3", QStringLiteral("Infomation"), ButtonLeft, 242);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    Button1 = MakeButton(TabSheet2, "Button1", QStringLiteral("Panel Manager"), 24, 32, 140);

    // The tabs get indices 0 to 3 in this order, and KestroPageControlChange loads lists by index,
    // so moving an addTab changes which lists a tab loads.
    KestroPageControl->addTab(ScenerySheet, QStringLiteral("Scenery"));
    KestroPageControl->addTab(AircraftSheet, QStringLiteral("Aircraft"));
    KestroPageControl->addTab(StnSheet, QStringLiteral("Situation"));
    KestroPageControl->addTab(TabSheet2, QStringLiteral("Others"));
}

void TKestroForm::BuildMenu()
{
    auto makeAction = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    OpenO1 = makeAction(file, "OpenO1", QStringLiteral("Open(&O)"));
    OpenO1->setShortcut(Qt::Key_F3);
    Save1 = makeAction(file, "Save1", QStringLiteral("Save(&S)"));
    Save1->setShortcut(Qt::Key_F2);
    SaveAs1 = makeAction(file, "SaveAs1", QStringLiteral("Save As(&A)..."));
    file->addSeparator();
    Exit1 = makeAction(file, "Exit1", QStringLiteral("Exit(&X)"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options(&O)"));
    // The simulator items are checkable but in no exclusive group: a click toggles only the item
    // clicked, and SelectSimulator then sets both marks, so clicking the item already checked
    // leaves it checked.
    FSFW1 = makeAction(options, "FSFW1", QStringLiteral("FS95(&6)"));
    FSFW1->setCheckable(true);
    FS511 = makeAction(options, "FS511", QStringLiteral("FS 5.1(&5)"));
    FS511->setCheckable(true);
    options->addSeparator();
    Preference1 = makeAction(options, "Preference1", QStringLiteral("Preference(&P)..."));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    HelpH1 = makeAction(help, "HelpH1", QStringLiteral("Help(&H)"));
    HelpH1->setShortcut(Qt::Key_F1);
    help->addSeparator();
    About1 = makeAction(help, "About1", QStringLiteral("About(&A)..."));
}

void TKestroForm::ConnectHandlers()
{
    connect(KestroPageControl, &QTabWidget::currentChanged, this,
            [this] { Guarded([this] { KestroPageControlChange(); }); });

    OnClick(SceneryBtn1, this, &TKestroForm::SceneryBtn1Click);
    OnClick(SceneryBtn2, this, &TKestroForm::SceneryBtn2Click);
    OnClick(SceneryBtn3, this, &TKestroForm::SceneryBtn3Click);
    OnClick(VisFileNameLabel, this, &TKestroForm::VisFileNameLabelClick);
    OnClick(AircraftBtn1, this, &TKestroForm::AircraftBtn1Click);
    OnClick(AircraftBtn2, this, &TKestroForm::AircraftBtn2Click);
    OnClick(AircraftBtn3, this, &TKestroForm::AircraftBtn3Click);
    OnClick(AircraftBtn4, this, &TKestroForm::AircraftBtn4Click);
    OnClick(Button2, this, &TKestroForm::Button2Click);
    OnClick(StnBtn1, this, &TKestroForm::StnBtn1Click);
    OnClick(StnBtn2, this, &TKestroForm::StnBtn2Click);
    OnClick(StnBtn3, this, &TKestroForm::StnBtn3Click);
    OnClick(Button3, this, &TKestroForm::Button3Click);
    OnClick(Button1, this, &TKestroForm::Button1Click);

    OnTrigger(OpenO1, this, &TKestroForm::OpenO1Click);
    OnTrigger(Save1, this, &TKestroForm::Save1Click);
    OnTrigger(SaveAs1, this, &TKestroForm::SaveAs1Click);
    OnTrigger(Exit1, this, &TKestroForm::Exit1Click);
    OnTrigger(FSFW1, this, &TKestroForm::FSFW1Click);
    OnTrigger(FS511, this, &TKestroForm::FS511Click);
    OnTrigger(Preference1, this, &TKestroForm::Preference1Click);
    OnTrigger(HelpH1, this, &TKestroForm::HelpH1Click);
    OnTrigger(About1, this, &TKestroForm::About1Click);

    OnEnter(SceneryList1, this, &TKestroForm::SceneryList1Enter);
    OnEnter(SceneryList2, this, &TKestroForm::SceneryList2Enter);
    OnEnter(AircraftList1, this, &TKestroForm::AircraftList1Enter);
    OnEnter(AircraftList2, this, &TKestroForm::AircraftList2Enter);
    OnEnter(StnList1, this, &TKestroForm::StnList1Enter);
    OnEnter(StnList2, this, &TKestroForm::StnList2Enter);
}

void TKestroForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow runs at the first show only; later show events load nothing.
    if (shown_)
        return;
    shown_ = true;
    Guarded([this] { FormShow(); });
}

void TKestroForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TKestroForm::closeEvent(QCloseEvent* event)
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

// The order matters: the archiver first, so a missing library disables the Aircraft page before
// any page shows; then the settings, which on a first start open the preferences dialog; then
// FormResize for the height the settings set.
void TKestroForm::FormShow()
{
    LoadArchiver();
    ReadSettings();
    FormResize();
    // The panel set is read here only, once per run, from the FS95 folder. A set that
    // is there but cannot be read is reported, and the start goes on.
    Guarded([this] { Panels->Load(Session.SimFolder()); });
    // setCurrentWidget emits currentChanged only when the index changes, and the Scenery page is
    // already index 0, so the call below loads its lists.
    KestroPageControl->setCurrentWidget(ScenerySheet);
    KestroPageControlChange();
}

void TKestroForm::LoadArchiver()
{
    // A library without the entry point leaves the page enabled; every run is then
    // refused instead of jumping to nowhere.
    Archiver = archiver::UnlhaLibrary(ArchiverLibraryName, this);
    // Without the library, only the Aircraft page is disabled after the warning; the other pages
    // stay usable.
    if (!Archiver.Loaded()) {
        MessageBox(this, "There is no Unlha32.dll!", "Warning", MB_OK);
        AircraftSheet->setEnabled(false);
    }
}

void TKestroForm::FormResize()
{
    // Example: a central widget 520 high with the control at y 0 makes the control 520 high; a
    // page 490 high gives each list 490 - 32 - 5 = 453. std::max keeps a very low window from
    // giving negative heights.
    KestroPageControl->setFixedHeight(std::max(0, centralWidget()->height() - KestroPageControl->y()));
    QWidget* page = KestroPageControl->currentWidget();
    // With no current page, the control's own height, tab bar included, takes the page's place.
    const int h = (page ? page->height() : KestroPageControl->height()) - ListTop - 5;
    for (TListBox* list : {StnList2, StnList1, AircraftList2, AircraftList1, SceneryList2, SceneryList1})
        list->setFixedHeight(std::max(0, h));
}

void TKestroForm::WMSizing(QRect& proposed) const
{
    // The rectangle is changed in place: the right edge is put back where the current width puts
    // it, so a left of 366 with a width of 633 gives a right edge of 998 and the width never
    // changes.
    proposed.setRight(proposed.left() + width() - 1);
}

void TKestroForm::FormClose()
{
    // The place is stored before the save question, so it is stored even when a failed save keeps
    // the window open.
    Session.StoreWindowPlace({y(), x(), height()});
    // The save question comes before the archiver is unloaded, and the library is
    // unloaded only once the window really closes: a failed save at close leaves the
    // window open with a working Aircraft page.
    QuerySaveScenery();
    // Assigning an empty UnlhaLibrary gives up the loaded one; this is reached only when
    // QuerySaveScenery returned normally.
    Archiver = archiver::UnlhaLibrary();
}

void TKestroForm::KestroPageControlChange()
{
    switch (KestroPageControl->currentIndex()) {
    case 0:
        LoadSceneryLists();
        break;
    case 1:
        LoadAircraftLists();
        break;
    case 2:
        LoadSituationLists();
        break;
    // Index 3, the Others page, and -1, no page, load nothing.
    default:
        break;
    }
}

void TKestroForm::ReadSettings()
{
    std::optional<session::WindowPlace> place = Session.Load();
    // Load gives nothing on a first start; the place is then the window's current one, the
    // designed place from the constructor.
    if (!place) {
        // A first start: the designed place, and the folders from the user.
        place = session::WindowPlace{y(), x(), height()};
        EditPreferences();
    }
    Vis->SaveOldList = Session.GetPreferences().saveDeletedScenery;
    // Every run starts on FS95, whatever was chosen last, matching the check mark set in the
    // constructor; VisFileName is then that simulator's scenery library.
    Session.Select(session::Simulator::Fs95);
    VisFileName = Session.SceneryLibrary();

    // QRect's right() and bottom() are inclusive, so right + 1 - left is the width: an area from 0
    // to 1919 gives 1920.
    const QRect area = DesktopWorkArea();
    const session::WindowPlace shown =
        session::KeepOnWorkArea(*place, area.right() + 1 - area.left(), area.bottom() + 1 - area.top());
    // The top is applied alone first, then the left with it; move() places the frame, while
    // resize() sets the inner height and leaves the fixed width.
    move(x(), shown.top);
    move(shown.left, shown.top);
    resize(width(), shown.height);
}

void TKestroForm::EditPreferences()
{
    // The deleted-scenery preference reaches Vis only when Execute returns true; otherwise
    // SaveOldList keeps its value.
    if (OptionDialog->Execute(Session))
        Vis->SaveOldList = Session.GetPreferences().saveDeletedScenery;
}

void TKestroForm::SelectSimulator(session::Simulator simulator)
{
    // The switch reloads the library from its file, which would drop unsaved changes.
    QuerySaveScenery();
    // If QuerySaveScenery throws, nothing below runs and the old simulator stays selected.
    FSFW1->setChecked(simulator == session::Simulator::Fs95);
    FS511->setChecked(simulator == session::Simulator::Fs5);
    Session.Select(simulator);
    // All three pages are marked stale for the new simulator; the page on show loads at once
    // through KestroPageControlChange, the others when their tab is next chosen.
    SceneryStale = AircraftStale = SituationStale = true;
    KestroPageControlChange();
}

void TKestroForm::FSFW1Click()
{
    SelectSimulator(session::Simulator::Fs95);
}

void TKestroForm::FS511Click()
{
    SelectSimulator(session::Simulator::Fs5);
}

void TKestroForm::Exit1Click()
{
    // close() goes through closeEvent and FormClose, so Exit asks the same save question as
    // closing the window any other way.
    close();
}

void TKestroForm::Preference1Click()
{
    EditPreferences();
}

void TKestroForm::About1Click()
{
    AboutDialog->ShowModal();
}

void TKestroForm::HelpH1Click()
{
    OpenHelpContents(HelpFile, this);
}

void TKestroForm::SceneryList1Enter()
{
    // Entering one list of a page clears the selection of the other list on that page, so the
    // selection stays in the list entered last; the five handlers below do the same for their
    // pairs.
    DeselectPartner(SceneryList2);
}

void TKestroForm::SceneryList2Enter()
{
    DeselectPartner(SceneryList1);
}

void TKestroForm::AircraftList1Enter()
{
    DeselectPartner(AircraftList2);
}

void TKestroForm::AircraftList2Enter()
{
    DeselectPartner(AircraftList1);
}

void TKestroForm::StnList1Enter()
{
    DeselectPartner(StnList2);
}

void TKestroForm::StnList2Enter()
{
    DeselectPartner(StnList1);
}
