// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main window ("KestroForm"): it holds what every page works on (the session, the
// scenery library, the panel set, the link to the archiver and the aircraft and
// situation catalogues), composes the four pages, the menu and the dialogs, switches
// the simulator, and runs the start and close sequences. The pages do the rest.

#include "aircraft/AircraftCatalogue.h"
#include "archiver/UnlhaLibrary.h"
#include "history/UndoHistory.h"
#include "panels/TFSPanels.h"
#include "scenery/TVis.h"
#include "session/Session.h"
#include "situations/SituationCatalogue.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QTabWidget;
class QRect;
class AircraftPage;
class EditMenu;
class GarageCheckDialog;
class InstallPreviewDialog;
class OutsideChanges;
class OthersPage;
class SceneryPage;
class SetsDialog;
class SituationPage;
class TAboutDialog;
class TChangePanelDialog;
class TOptionDialog;
class TVisInfoDialog;

namespace forms {
class LoadingStatusWindow;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `archiverLibrary` is the archiver library's Windows name; tests give another.
    explicit MainWindow(std::string archiverLibrary = "unlha32.dll");
    ~MainWindow() override;

    // The start sequence, at the first showing: the archiver, the settings (asking for
    // the folders on a first start), the window's place, the panel set, the Scenery page.
    void FormShow();
    // Fits the page lists to the window's height.
    void FormResize();
    // Keeps the width while the user drags a border: the proposed rectangle's right
    // edge is set to its left edge plus the current width.
    void WMSizing(QRect& proposed) const;

    // Shows the preview of installing from `sources` (host paths of archives or
    // folders) and installs what the user confirms: a drop, File > "Install
    // Add-on...", or a file named on the command line.
    void OfferInstall(const std::vector<std::filesystem::path>& sources);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildMenu();
    // The close sequence: the window's place, the library's unsaved changes, then the
    // archiver.
    void FormClose();
    // Fills the page on show when its lists are stale.
    void RefreshPage();
    void SelectSimulator(session::Simulator simulator);
    void LoadArchiver();
    // Reads the settings at start (asking for the folders on a first start) and
    // places the window on the desktop's work area.
    void ReadSettings();
    // Asks for the preferences; what OK stores reaches the scenery library at once.
    void EditPreferences();
    // Options > Check Garage: tests the garage of the simulator in use and shows the findings.
    void CheckGarage();
    // After an undo or redo: the pages show what the models hold now.
    void ShowUndone();
    // F5: the page on show reads its lists again, keeping the selection.
    void ReloadPage();
    // File > Sets...: the sets of the simulator in use, planned on all its add-ons.
    void EditSets();
    // Options > "Wine Prefix...": another prefix, and everything read from the old one
    // read again.
    void ChangeWinePrefix();
    // File > "Install Add-on...": an archive chosen in a file dialog.
    void ChooseInstall();

    // What the pages work on.
    session::Session session_;
    scenery::TVis library_;
    panels::TFSPanels panelSet_;
    std::string archiverLibrary_;
    // Loaded at the first showing, unloaded once the window has closed.
    archiver::UnlhaLibrary archiver_;
    aircraft::AircraftCatalogue aircraft_{archiver_};
    situations::SituationCatalogue situations_;
    // What the commands of this session did, for Edit > Undo; cleared on a switch of
    // simulator. The menu that watches it goes first.
    history::UndoHistory history_;
    std::unique_ptr<EditMenu> edit_;

    // The dialogs, made once and kept.
    TAboutDialog* about_;
    TOptionDialog* preferences_;
    forms::LoadingStatusWindow* status_;
    TChangePanelDialog* changePanel_;
    TVisInfoDialog* libraryInformation_;
    GarageCheckDialog* garageCheck_;
    SetsDialog* sets_;
    InstallPreviewDialog* installPreview_;

    QTabWidget* pages_; // "KestroPageControl"
    SceneryPage* sceneryPage_;
    AircraftPage* aircraftPage_;
    SituationPage* situationPage_;
    OthersPage* othersPage_;
    OutsideChanges* outside_;

    QAction* fs95_; // "FSFW1"
    QAction* fs5_;  // "FS511"

    bool shown_ = false;
};
