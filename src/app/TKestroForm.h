// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main window: four pages of lists and the menu, and the state every page
// shares (the simulator folders, the scenery library, the panel set, the archiver
// link and the stale flags). The page commands are members too; each subsystem
// defines its own in its forms folder.

#include "platform/Library.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/TListBox.h"

#include <QMainWindow>

#include <cstdint>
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
    QAction* WinePrefix1;
    QAction* HelpH1;
    QAction* About1;

    std::unique_ptr<platform::ui::TFileDialog> OpenDialog1;
    std::unique_ptr<platform::ui::TFileDialog> SaveDialog1;

    // --- Shared state ---
    std::string FSFWPath;
    std::string FSFWGaragePath;
    std::string FS5Path;
    std::string FS5GaragePath;
    std::string VisFileName;
    std::string SimFolder;
    std::string GarageFolder;
    TVis* Vis;
    TFSPanels* Panels;
    int32_t SceneryStale = 1;
    int32_t AircraftStale = 1;
    int32_t SituationStale = 1;
    void* UnlhaProc = nullptr;
    platform::LibraryHandle ArchiverModule = nullptr;
    // The archiver library's Windows name; tests point it elsewhere.
    std::string ArchiverLibraryName = "unlha32.dll";

    // --- Shell handlers ---
    void FormShow();
    void FormResize();
    void FormClose();
    void KestroPageControlChange();
    void FSFW1Click();
    void FS511Click();
    void Exit1Click();
    void Preference1Click();
    void WinePrefix1Click(); // defined with the prefix choice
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
    void SelectSimulator(bool fs95);
    void LoadArchiver();
    void UnloadArchiver();
    // The aircraft and situation rows own their entries; each page frees its own.
    void FreeAircraftEntries();
    void FreeSituationEntries();

    bool shown_ = false;
    bool fs95InUse_ = true; // FS95 is the simulator at every start
};
