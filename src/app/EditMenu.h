// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The Edit menu: "Undo <what>" (Ctrl+Z) and "Redo <what>" (Ctrl+Y) over the session's
// undo history, one step per press. The pages record the steps; the menu names the
// next one whenever the history changes. A step that cannot be done tells which file
// stands in the way; the history stays as it was.

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace history {
class UndoHistory;
}
namespace session {
class Session;
}

class EditMenu : public QObject {
    Q_OBJECT
public:
    // Fills `menu` with "Undo1" and "Redo1"; `changed` is called after a step was undone
    // or redone, so the pages show what the models hold now. Watches `history` until
    // destroyed, which must be before the history is; `owner` owns the message boxes.
    // Each step holds the writer lock of the simulator in use in `session`.
    EditMenu(QWidget& owner, QMenu& menu, history::UndoHistory& history, const session::Session& session,
             std::function<void()> changed);
    ~EditMenu() override;

private:
    void Run(bool undo);
    void Refresh();

    QWidget& owner_;
    history::UndoHistory& history_;
    const session::Session& session_;
    std::function<void()> changed_;
    QAction* undo_; // "Undo1"
    QAction* redo_; // "Redo1"
};
