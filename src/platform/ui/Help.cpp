// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/Help.h"

#include "platform/FileOps.h"
#include "platform/WinPath.h"
#include "platform/ui/DialogSeam.h"
#include "platform/ui/HelpWindow.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::ui {

void OpenHelpContents(const std::string& helpFileWinPath, QWidget* owner)
{
    // While a dialog seam is active, the request is only recorded with it, and neither the desktop
    // handler nor the help window opens.
    if (DialogSeam* seam = DialogSeam::Active()) {
        seam->RecordHelp(helpFileWinPath);
        return;
    }
    if (FileExists(helpFileWinPath)) {
        if (auto host = ResolvePath(helpFileWinPath)) {
            // The file goes to the desktop handler only if it exists, its Windows path resolves to
            // a host path and openUrl reports success; any failed step falls through to the
            // built-in window.
            if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(host->string()))))
                return;
        }
    }
    HelpWindow::Instance(owner)->ShowContents();
}

} // namespace platform::ui
