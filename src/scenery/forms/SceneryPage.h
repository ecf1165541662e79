// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Scenery page ("ScenerySheet") and the File menu's commands: the areas of the
// scenery library in memory in two lists, sleeping, waking and deleting them, and
// opening and saving the library file. The rows point at the library's entries. State
// changes and deletes record their undo steps in the session's history, which forgets
// them once the library is saved or read again.

#include "forms/TwoListPage.h"
#include "platform/ui/FileDialogs.h"

#include <memory>
#include <string>

class QPushButton;

namespace scenery {
class TVis;
}

class TVisInfoDialog;

namespace history {
class UndoHistory;
}
namespace session {
class Session;
}

class SceneryPage : public forms::TwoListPage {
    Q_OBJECT
public:
    SceneryPage(scenery::TVis& library, const session::Session& session, TVisInfoDialog& information,
                history::UndoHistory& history, QWidget* parent);
    ~SceneryPage() override;

    // The library file the page shows ("VisFileName"); the next showing reads it.
    const std::string& LibraryFile() const { return libraryFile_; }
    void SetLibraryFile(const std::string& path);

    // The File menu: Open, Save, Save As.
    void OpenLibrary();
    void SaveLibrary();
    void SaveLibraryAs();

    // Asks "Save changes to ... ?" while the library holds unsaved changes, and saves
    // on Yes; before anything that drops them (Open, a switch of simulator, the close).
    void QuerySave();

    // Lists the library's entries as they are in memory, without reading the file
    // (after an undo changed them).
    void ShowEntries();

protected:
    void Fill() override;
    void ListModel() override;

private:
    void SleepSelected();
    void WakeSelected();
    void DeleteSelected();
    void ShowInformation();
    // Sleeps or wakes the entries of the selected rows and moves their rows across.
    void MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping);
    void ShowLibraryName(const std::string& text);
    // Whether the save may write over the file: asks when another program changed it
    // since it was loaded, and reads it again when the user wants that instead.
    bool MayOverwrite();

    scenery::TVis& library_;
    const session::Session& session_;
    TVisInfoDialog& information_;
    history::UndoHistory& history_;
    std::string libraryFile_;
    QPushButton* libraryName_; // "VisFileNameLabel": the file's name; opens the information
    std::unique_ptr<platform::ui::TFileDialog> openDialog_; // "OpenDialog1"
    std::unique_ptr<platform::ui::TFileDialog> saveDialog_; // "SaveDialog1"
};
