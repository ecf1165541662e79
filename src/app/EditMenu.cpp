// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/EditMenu.h"

#include "forms/WriterGuard.h"
#include "history/UndoHistory.h"
#include "platform/CodePage.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MessageText.h"
#include "session/Session.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <utility>

namespace {

// A step is named in English by the models ("Undo Sleep of 3 Aircraft"); the menu shows
// it in the user's language, as a message box shows a composed message.
QString MenuText(const std::string& bytes)
{
    return platform::ui::TranslateMessage(QString::fromStdString(platform::Cp932ToUtf8(bytes)));
}

} // namespace

EditMenu::EditMenu(QWidget& owner, QMenu& menu, history::UndoHistory& history, const session::Session& session,
                   std::function<void()> changed)
    : owner_(owner)
    , history_(history)
    , session_(session)
    , changed_(std::move(changed))
    , undo_(menu.addAction(QStringLiteral("Undo")))
    , redo_(menu.addAction(QStringLiteral("Redo")))
{
    undo_->setObjectName(QStringLiteral("Undo1"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setObjectName(QStringLiteral("Redo1"));
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(undo_, &QAction::triggered, this, [this] { platform::ui::Guarded([this] { Run(true); }); });
    connect(redo_, &QAction::triggered, this, [this] { platform::ui::Guarded([this] { Run(false); }); });
    history_.OnChange([this] { Refresh(); });
    Refresh();
}

EditMenu::~EditMenu()
{
    history_.OnChange(nullptr);
}

void EditMenu::Run(bool undo)
{
    const std::string what = undo ? history_.UndoText() : history_.RedoText();
    history::StepOutcome outcome;
    {
        const forms::WriterGuard writing(&owner_, session_.SimFolder(), MenuText(what));
        outcome = undo ? history_.Undo() : history_.Redo();
    }
    if (!outcome.done) {
        platform::ui::MessageBox(&owner_, "Cannot " + what + ": " + outcome.blocking + " " + outcome.reason + ".",
                                 platform::ui::ApplicationTitle,
                                 platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        return;
    }
    changed_();
}

void EditMenu::Refresh()
{
    undo_->setText(MenuText(history_.UndoText()));
    undo_->setEnabled(history_.CanUndo());
    redo_->setText(MenuText(history_.RedoText()));
    redo_->setEnabled(history_.CanRedo());
}
