// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main window: four pages of lists and the menu, and the state every page
// shares (the simulator folders, the scenery library, the panel set, the archiver
// link, the aircraft and situation catalogues and the stale flags). The page
// commands are members too; each subsystem defines its own in its forms folder.

#include "aircraft/AircraftCatalogue.h"
#include "archiver/UnlhaLibrary.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/TListBox.h"
#include "session/Session.h"
#include "situations/SituationCatalogue.h"

#include <QMainWindow>

#include <memory>
#include <string>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QRect;

class TVis;
class TFSPanels;

class TKestroForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TKestroForm(QWidget* parent = nullptr);
    ~TKestroForm() override;

    // --- Controls, by the names the pages and tests know them by ---
    QTabWidget* KestroPageControl;
    QWidget* ScenerySheet;
    QWidget* AircraftSheet;
    QWidget* StnSheet;
    QWidget* TabSheet2;

    platform::ui::TListBox* SceneryList1; // available
    platform::ui::TListBox* SceneryList2; // sleeping
    QLabel* ScnCount1;
    QLabel* ScnCount2;
    QPushButton* SceneryBtn1;
    QPushButton* SceneryBtn2;
    QPushButton* SceneryBtn3;
    QPushButton* VisFileNameLabel;

    platform::ui::TListBox* AircraftList1;
    platform::ui::TListBox* AircraftList2;
    QLabel* AirCount1;
    QLabel* AirCount2;
    QPushButton* AircraftBtn1;
    QPushButton* AircraftBtn2;
    QPushButton* AircraftBtn3;
    QPushButton* AircraftBtn4;
    QPushButton* Button2;

    platform::ui::TListBox* StnList1;
    platform::ui::TListBox* StnList2;
    QLabel* StnCount1;
    QLabel* StnCount2;
    QPushButton* StnBtn1;
    QPushButton* StnBtn2;
    QPushButton* StnBtn3;
    QPushButton* Button3;

    QPushButton* Button1; // "Panel Manager"

    QAction* OpenO1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Exit1;
    QAction* FSFW1;
    QAction* FS511;
    QAction* Preference1;
    QAction* HelpH1;
    QAction* About1;

    std::unique_ptr<platform::ui::TFileDialog> OpenDialog1;
    std::unique_ptr<platform::ui::TFileDialog> SaveDialog1;

    // --- Shared state ---
    // The settings and the simulator in use.
    session::Session Session;
    std::string VisFileName;
    TVis* Vis;
    TFSPanels* Panels;
    bool SceneryStale = true;
    bool AircraftStale = true;
    bool SituationStale = true;
    // Loaded at the first showing, unloaded once the window has closed.
    archiver::UnlhaLibrary Archiver;
    // The archiver library's Windows name; tests point it elsewhere.
    std::string ArchiverLibraryName = "unlha32.dll";
    // Made with the link to the archiver; tests give one made with a fake.
    std::unique_ptr<aircraft::AircraftCatalogue> Aircraft = std::make_unique<aircraft::AircraftCatalogue>(Archiver);
    situations::SituationCatalogue Situations;

    // --- Shell handlers ---
    void FormShow();
    void FormResize();
    void FormClose();
    void KestroPageControlChange();
    void FSFW1Click();
    void FS511Click();
    void Exit1Click();
    void Preference1Click();
    void About1Click();
    void HelpH1Click();
    void SceneryList1Enter();
    void SceneryList2Enter();
    void AircraftList1Enter();
    void AircraftList2Enter();
    void StnList1Enter();
    void StnList2Enter();
    // Keeps the width while the user drags a border: the proposed rectangle's right
    // edge is set to its left edge plus the current width.
    void WMSizing(QRect& proposed) const;

    // --- Scenery page and File menu ---
    void LoadSceneryLists();
    void SceneryBtn1Click();
    void SceneryBtn2Click();
    void SceneryBtn3Click();
    void OpenO1Click();
    void Save1Click();
    void SaveAs1Click();
    void VisFileNameLabelClick();
    // Asks "Save changes to ... ?" while the library holds unsaved changes, and saves on
    // Yes; before anything that drops them (Open, a switch of simulator, the close).
    void QuerySaveScenery();

    // --- Aircraft page ---
    void LoadAircraftLists();
    void AircraftBtn1Click();
    void AircraftBtn2Click();
    void AircraftBtn3Click();
    void AircraftBtn4Click();
    void Button2Click();

    // --- Situation page ---
    void LoadSituationLists();
    void StnBtn1Click();
    void StnBtn2Click();
    void StnBtn3Click();
    void Button3Click();

    // --- Others page ---
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildMenu();
    void ConnectHandlers();
    void SelectSimulator(session::Simulator simulator);
    // Reads the settings at start (asking for the folders on a first start) and
    // places the window on the desktop's work area.
    void ReadSettings();
    // Asks for the preferences; what OK stores reaches the scenery library at once.
    void EditPreferences();
    void LoadArchiver();

    bool shown_ = false;
};
