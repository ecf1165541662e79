// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Follows what other programs do to the folders and the file the pages show, through
// the file system's change notification: a file added, removed or renamed in the
// pilots or garage folder marks the Aircraft and Situation pages stale, and the page on
// show reloads at once (after the command in hand, when one is running), keeping the
// selection of the rows still there; a page not on show reloads when it is shown. A
// scenery library written by another program reloads the Scenery page when nothing is
// unsaved; with unsaved changes the user is told once, and the changes stay.

#include <QObject>

#include <string>

class QFileSystemWatcher;
class QTabWidget;
class QTimer;
class SceneryPage;

namespace scenery {
class TVis;
}

namespace forms {
class LoadingStatusWindow;
class TwoListPage;
}
namespace session {
class Session;
}

class OutsideChanges : public QObject {
    Q_OBJECT
public:
    // The pages live in `pages`; `status` shows while a page reads its lists.
    OutsideChanges(QTabWidget& pages, SceneryPage& scenery, forms::TwoListPage& aircraft,
                   forms::TwoListPage& situations, const session::Session& session, const scenery::TVis& library,
                   const forms::LoadingStatusWindow& status, QObject* parent);

    // Watches the folders of the simulator in use and the library file; called after a
    // page was shown, the simulator switched or another library opened.
    void Follow();

    // What a notification runs (tests call them without waiting for the file system).
    void FolderChanged();
    void LibraryChanged();

    // Marks stale the pages that changes seen so far concern; called before a page is
    // shown, so that it reads what changed.
    void CatchUp();

private:
    void LookAtLibrary();
    void ReloadWhenIdle();
    void ReloadShownPage();

    QTabWidget& pages_;
    SceneryPage& scenery_;
    forms::TwoListPage& aircraft_;
    forms::TwoListPage& situations_;
    const session::Session& session_;
    const scenery::TVis& library_;
    const forms::LoadingStatusWindow& status_;
    QFileSystemWatcher* watcher_;
    QTimer* retry_;            // waits for the command or fill in hand to end
    std::string libraryPath_;  // host path of the library watched
    bool toldUnsaved_ = false; // the user heard that the library changed outside
    bool foldersChanged_ = false; // a folder notification waits to be looked at
    bool libraryChanged_ = false; // a library notification waits for the Scenery page
};
