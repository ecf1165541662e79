// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/EditMenu.h"

#include "app/AppMessages.h"
#include "forms/WriterGuard.h"
#include "history/UndoHistory.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShownMessage.h"
#include "session/Session.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <utility>

namespace {

// The menu's own texts, so that each can carry its accelerator in any language.
QString UndoItem(const messages::Message& what)
{
    // An empty step name gives the plain "Undo"; otherwise the step's text fills %1.
    return what.Empty() ? EditMenu::tr("Undo") : EditMenu::tr("Undo %1").arg(platform::ui::Shown(what));
}

QString RedoItem(const messages::Message& what)
{
    return what.Empty() ? EditMenu::tr("Redo") : EditMenu::tr("Redo %1").arg(platform::ui::Shown(what));
}

} // namespace

// The captions given here are replaced at once by Refresh.
EditMenu::EditMenu(QWidget& owner, QMenu& menu, history::UndoHistory& history, const session::Session& session,
                   std::function<void()> changed)
    : owner_(owner)
    , history_(history)
    , session_(session)
    , changed_(std::move(changed))
    , undo_(menu.addAction(tr("Undo")))
    , redo_(menu.addAction(tr("Redo")))
{
    undo_->setObjectName(QStringLiteral("Undo1"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setObjectName(QStringLiteral("Redo1"));
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Guarded reports an error thrown by the step and lets the program go on.
    connect(undo_, &QAction::triggered, this, [this] { platform::ui::Guarded([this] { Run(true); }); });
    connect(redo_, &QAction::triggered, this, [this] { platform::ui::Guarded([this] { Run(false); }); });
    // Any change to the history, including a step this menu makes, renames and re-enables both
    // items.
    history_.OnChange([this] { Refresh(); });
    Refresh();
}

EditMenu::~EditMenu()
{
    // Cleared so the history never calls Refresh on a destroyed menu.
    history_.OnChange(nullptr);
}

void EditMenu::Run(bool undo)
{
    // The name is read before the step runs; afterwards UndoWhat or RedoWhat would name the next
    // step instead.
    const messages::Message what = undo ? history_.UndoWhat() : history_.RedoWhat();
    history::StepOutcome outcome;
    {
        // The writer lock lasts only for the step, so it is released before any message box is
        // shown.
        const forms::WriterGuard writing(&owner_, session_.SimFolder(), undo ? UndoItem(what) : RedoItem(what));
        outcome = undo ? history_.Undo() : history_.Redo();
    }
    // On failure both the step's name and the reason go into the message, and changed_ is not
    // called, since the history stayed as it was.
    if (!outcome.done) {
        platform::ui::MessageBox(&owner_,
                                 messages::Message(undo ? app::texts::CannotUndo : app::texts::CannotRedo,
                                                   {what, outcome.reason}),
                                 platform::ui::texts::ApplicationTitle,
                                 platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        return;
    }
    changed_();
}

void EditMenu::Refresh()
{
    undo_->setText(UndoItem(history_.UndoWhat()));
    undo_->setEnabled(history_.CanUndo());
    redo_->setText(RedoItem(history_.RedoWhat()));
    redo_->setEnabled(history_.CanRedo());
}
