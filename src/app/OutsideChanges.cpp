// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/OutsideChanges.h"

#include "app/AppMessages.h"
#include "fileops/forms/ProgressWindow.h"
#include "forms/LoadingStatusWindow.h"
#include "forms/TwoListPage.h"
#include "platform/Errors.h"
#include "platform/FileFingerprint.h"
#include "platform/WinPath.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "scenery/TVis.h"
#include "scenery/forms/SceneryPage.h"
#include "session/Session.h"

#include <QApplication>
#include <QFileSystemWatcher>
#include <QTabWidget>
#include <QTimer>

namespace {

QString HostPath(const std::string& winPath)
{
    const auto host = platform::ResolvePath(winPath);
    return host ? QString::fromStdString(host->string()) : QString();
}

} // namespace

OutsideChanges::OutsideChanges(QTabWidget& pages, SceneryPage& scenery, forms::TwoListPage& aircraft,
                               forms::TwoListPage& situations, const session::Session& session, const scenery::TVis& library,
                               const forms::LoadingStatusWindow& status, QObject* parent)
    : QObject(parent)
    , pages_(pages)
    , scenery_(scenery)
    , aircraft_(aircraft)
    , situations_(situations)
    , session_(session)
    , library_(library)
    , status_(status)
    , watcher_(new QFileSystemWatcher(this))
    , retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    retry_->setInterval(200);
    connect(retry_, &QTimer::timeout, this, [this] { ReloadWhenIdle(); });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { FolderChanged(); });
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { LibraryChanged(); });
}

void OutsideChanges::Follow()
{
    QStringList wanted;
    for (const std::string& folder : {session_.PilotsFolder(), session_.GarageFolder()}) {
        const QString host = HostPath(folder);
        if (!host.isEmpty() && !wanted.contains(host))
            wanted.append(host);
    }
    const QString library = library_.Loaded ? HostPath(library_.FileName) : QString();
    libraryPath_ = library.toStdString();
    if (!library.isEmpty())
        wanted.append(library);
    // Only what changed is given up or added: the watch of a path stays while it is wanted.
    QStringList watched = watcher_->directories() + watcher_->files();
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
    QStringList added;
    for (const QString& path : wanted) {
        if (!watched.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        watcher_->addPaths(added);
}

void OutsideChanges::FolderChanged()
{
    foldersChanged_ = true;
    ReloadWhenIdle();
}

void OutsideChanges::LibraryChanged()
{
    // A program that replaces the file by a rename leaves the watch on the old file.
    const QString library = QString::fromStdString(libraryPath_);
    if (!library.isEmpty() && !watcher_->files().contains(library))
        watcher_->addPath(library);
    libraryChanged_ = true;
    ReloadWhenIdle();
}

// What changed is looked at only now, when no command runs: our own commands change the
// folders too, and whether the library holds unsaved changes is known only now.
void OutsideChanges::CatchUp()
{
    if (foldersChanged_) {
        foldersChanged_ = false;
        for (forms::TwoListPage* page : {&aircraft_, &situations_}) {
            if (!page->IsStale() && !page->ShowsWhatIsOnDisk())
                page->MarkStale();
        }
    }
    // The library's lists are only changed while they are on show, where the user sees
    // what happens to unsaved changes.
    if (libraryChanged_ && pages_.currentWidget() == &scenery_) {
        libraryChanged_ = false;
        LookAtLibrary();
    }
}

void OutsideChanges::LookAtLibrary()
{
    if (!library_.Loaded || scenery_.IsStale())
        return;
    platform::DiskChange change = platform::DiskChange::Unchanged;
    try {
        change = library_.DiskChangeSinceLoad();
    } catch (const platform::FileOpenError&) {
        return; // not readable now (being written?): the next notification tells more
    }
    if (change != platform::DiskChange::Changed && change != platform::DiskChange::Gone)
        return; // our own save, or the same bytes written again
    if (library_.Modified) {
        if (!toldUnsaved_) {
            toldUnsaved_ = true;
            platform::ui::MessageBox(pages_.window(),
                                     messages::Message(app::texts::LibraryChangedOutside, {library_.FileName}),
                                     platform::ui::texts::ApplicationTitle,
                                     platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        }
        return;
    }
    toldUnsaved_ = false;
    scenery_.MarkStale();
}

// A notification can arrive while a command waits in a message box (a nested loop),
// while a batch lets events run between its add-ons (its progress window), or while a
// fill shows its status window (which lets events through to draw itself); the reload
// waits until that is over, so no command or fill loses the entries it walks. It
// also waits while a menu is open: the status window of the fill would close it under
// the user's pointer.
void OutsideChanges::ReloadWhenIdle()
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || status_.isVisible()
        || fileops::forms::ProgressWindow::AnyRunning()) {
        if (!retry_->isActive())
            retry_->start();
        return;
    }
    ReloadShownPage();
}

void OutsideChanges::ReloadShownPage()
{
    CatchUp();
    auto* shown = qobject_cast<forms::TwoListPage*>(pages_.currentWidget());
    if (!shown || !shown->IsStale())
        return;
    platform::ui::Guarded([this, shown] {
        shown->Reload();
        Follow(); // the library may have been replaced by a rename
    });
}
