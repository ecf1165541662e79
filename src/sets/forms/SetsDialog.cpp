// SPDX-License-Identifier: GPL-2.0-or-later
#include "sets/forms/SetsDialog.h"

#include "fileops/forms/ProgressWindow.h"
#include "forms/WriterGuard.h"
#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShownMessage.h"
#include "scenery/TVis.h"
#include "sets/SetApply.h"
#include "sets/SetMessages.h"
#include "sets/SetPlan.h"
#include "sets/SetStore.h"
#include "sets/forms/SetNameDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace platform::ui;

namespace {

// Wraps a UTF-8 set name as a host-text argument of a message.
messages::HostText Host(const std::string& utf8)
{
    return {utf8};
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // All buttons share one column at x 264, 136 wide; only their top differs.
    button->setGeometry(264, top, 136, 25);
    // Off so a button that has focus does not take over Enter from the dialog.
    button->setAutoDefault(false);
    return button;
}

// What the run did, for the message that ends an apply.
messages::Message Outcome(const std::string& name, const sets::SetPlan& plan, const sets::ApplyOutcome& outcome)
{
    using messages::Message;
    // Chosen by precedence: a failure message when there is one, else the cancelled count, else
    // the plan's summary.
    Message text;
    if (!outcome.failure.Empty())
        text = Message(sets::texts::CannotApply,
                       {Host(name), outcome.failedAddon, outcome.failure, outcome.done, outcome.steps});
    else if (outcome.cancelled)
        text = Message(sets::texts::ApplyCancelled, {outcome.done, outcome.steps, Host(name)});
    else
        text = Message(sets::texts::Applied, {Host(name), sets::Summary(plan)});
    // When add-ons of the set are gone, the text is wrapped in NoLongerThere with their names one
    // per line, e.g. "A.AIR\nB.STN".
    if (plan.missing.empty())
        return text;
    std::string missing;
    for (const std::string& addon : plan.missing)
        missing += (missing.empty() ? "" : "\n") + addon;
    return Message(sets::texts::NoLongerThere, {text, missing});
}

} // namespace

SetsDialog::SetsDialog(QWidget* owner)
    : TForm(owner)
    , sets_(new QListWidget(this))
    , summary_(new QLabel(this))
    , saveCurrent_(MakeButton(this, "SaveCurrentButton", tr("Save Current As..."), 12))
    , apply_(MakeButton(this, "ApplyButton", tr("Apply"), 48))
    , rename_(MakeButton(this, "RenameButton", tr("Rename"), 84))
    , delete_(MakeButton(this, "DeleteButton", tr("Delete"), 120))
    , close_(MakeButton(this, "CloseButton", tr("Close"), 276))
    , nameDialog_(new SetNameDialog(this))
{
    setObjectName(QStringLiteral("SetsDialog"));
    setFixedSize(412, 313);
    sets_->setObjectName(QStringLiteral("SetList"));
    sets_->setGeometry(12, 12, 240, 196);
    sets_->setSelectionMode(QAbstractItemView::SingleSelection);
    summary_->setObjectName(QStringLiteral("SetSummary"));
    summary_->setGeometry(12, 216, 388, 52);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextFormat(Qt::PlainText);

    // The selection, not the current row: a click makes the row current before it
    // selects it.
    connect(sets_, &QListWidget::itemSelectionChanged, this, [this] { Guarded([this] { ShowSummary(); }); });
    connect(saveCurrent_, &QPushButton::clicked, this, [this] { Guarded([this] { SaveCurrent(); }); });
    connect(apply_, &QPushButton::clicked, this, [this] { Guarded([this] { Apply(); }); });
    connect(rename_, &QPushButton::clicked, this, [this] { Guarded([this] { Rename(); }); });
    connect(delete_, &QPushButton::clicked, this, [this] { Guarded([this] { Delete(); }); });
    connect(close_, &QPushButton::clicked, this, [this] { Close(); });
}

bool SetsDialog::Execute(const sets::SetStore& store, const sets::Addons& addons, const QString& simulator,
                         const std::string& simFolder)
{
    // store_ and addons_ are valid only while the dialog is shown; they are cleared afterwards so
    // nothing reaches them once Execute returns.
    store_ = &store;
    addons_ = &addons;
    simFolder_ = simFolder;
    // Reset on each call so the result speaks only of this showing.
    applied_ = false;
    setWindowTitle(tr("Sets of %1").arg(simulator));
    ShowModal();
    store_ = nullptr;
    addons_ = nullptr;
    return applied_;
}

void SetsDialog::FormShow()
{
    CentreOverOwner(this, parentWidget());
    // Lists afresh on every show with the first set selected, since the folder may have changed
    // between showings.
    ListSets({});
    sets_->setFocus();
}

std::string SetsDialog::SelectedName() const
{
    const QList<QListWidgetItem*> chosen = sets_->selectedItems();
    // Single selection, so the list holds at most one item.
    return chosen.isEmpty() ? std::string() : chosen.front()->text().toStdString();
}

void SetsDialog::ListSets(const std::string& name)
{
    sets_->clear();
    // chosen stays 0 when the name is empty or absent, so the first row is selected.
    int chosen = 0;
    for (const std::string& set : store_->Names()) {
        if (set == name)
            chosen = sets_->count();
        sets_->addItem(QString::fromStdString(set));
    }
    if (sets_->count() > 0)
        sets_->setCurrentRow(chosen);
    // Called directly so the buttons and text follow even when no selection signal fires, as when
    // the list stays empty.
    ShowSummary();
}

void SetsDialog::ShowSummary()
{
    const std::string name = SelectedName();
    // Apply, Rename and Delete need a selection; Save Current As stays enabled.
    for (QPushButton* button : {apply_, rename_, delete_})
        button->setEnabled(!name.empty());
    if (name.empty()) {
        summary_->setText(sets_->count() ? QString() : tr("No sets yet: \"Save Current As...\" makes one."));
        return;
    }
    const sets::LoadedSet loaded = store_->Load(name);
    // A set that cannot be read shows why and cannot be applied, but Rename and Delete stay
    // enabled so the user can deal with the file.
    if (!loaded.result.Ok()) {
        summary_->setText(Shown(loaded.result.message));
        apply_->setEnabled(false);
        return;
    }
    // Without the scenery library no plan is made.
    if (!addons_->scenery.Loaded) {
        summary_->setText(tr("The scenery library is not loaded, so this set cannot be applied."));
        apply_->setEnabled(false);
        return;
    }
    // The set is loaded and planned on every selection change, so the summary reflects the add-ons
    // as they are now.
    summary_->setText(
        Shown(messages::Message(sets::texts::ApplyingItWould, {sets::Summary(sets::PlanSet(loaded.set, *addons_))})));
}

void SetsDialog::SaveCurrent()
{
    // Without the library the set would hold no scenery area, and applying it would
    // put every one to sleep.
    if (!addons_->scenery.Loaded) {
        MessageBox(this, sets::texts::LibraryNotLoaded, sets::texts::Sets, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The selected set's name is offered, so replacing that set takes only Enter.
    const std::optional<QString> typed =
        nameDialog_->Execute(tr("Save Current As"), QString::fromStdString(SelectedName()));
    if (!typed)
        return;
    const std::string name = typed->toStdString();
    if (!sets::ValidSetName(name)) {
        MessageBox(this, messages::Message(sets::texts::NotASetNameSentence, {Host(name)}), sets::texts::Sets,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A set of that name is replaced only on a Yes, and a damaged one never: it may be
    // a hand edit gone wrong that the user wants back.
    const sets::LoadedSet existing = store_->Load(name);
    // A Missing status means a new name and goes on to save without asking.
    if (existing.result.status == sets::StoreStatus::Damaged || existing.result.status == sets::StoreStatus::Failed) {
        MessageBox(this, existing.result.message, sets::texts::Sets, MB_OK | MB_ICONSTOP);
        return;
    }
    // Only an existing readable set asks; any answer but Yes leaves it as it is.
    if (existing.result.Ok()
        && MessageBox(this, messages::Message(sets::texts::ReplaceSet, {Host(name)}), sets::texts::Sets,
                      MB_YESNO | MB_ICONQUESTION)
            != IDYES)
        return;
    sets::StoreResult result;
    {
        // The set records the add-ons awake now: not halfway through another run's change.
        const forms::WriterGuard writing(this, simFolder_, tr("Save Current As"));
        // The guard's scope ends here, so the lock is released before any message box waits for
        // the user.
        result = store_->Save(name, sets::CurrentSet(*addons_));
    }
    if (!result.Ok())
        MessageBox(this, result.message, sets::texts::Sets, MB_OK | MB_ICONSTOP);
    // Lists again even after a failure, selecting the name when a set of it is there.
    ListSets(name);
}

void SetsDialog::Apply()
{
    const std::string name = SelectedName();
    if (name.empty())
        return;
    const sets::LoadedSet loaded = store_->Load(name);
    if (!loaded.result.Ok()) {
        MessageBox(this, loaded.result.message, sets::texts::Sets, MB_OK | MB_ICONSTOP);
        return;
    }
    const QString applying = tr("Applying %1").arg(QString::fromStdString(name));
    sets::SetPlan plan;
    sets::ApplyOutcome outcome;
    {
        // Planned and applied under the lock; the message below waits for the user
        // without it.
        const forms::WriterGuard writing(this, simFolder_, applying);
        // Planned inside the lock so the plan and the run see the same add-ons.
        plan = sets::PlanSet(loaded.set, *addons_);
        // Destroyed at the end of this scope, before the guard, since locals go in reverse order.
        fileops::forms::ProgressWindow progress(this, applying);
        outcome = sets::ApplyPlan(plan, *addons_, progress);
    }
    // Set even after a failure or cancel, since part of the plan may have run.
    applied_ = true;
    // The summary is redone because the add-ons have changed.
    ShowSummary();
    MessageBox(this, Outcome(name, plan, outcome), sets::texts::Sets,
               MB_OK | (outcome.failure.Empty() ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
}

void SetsDialog::Rename()
{
    const std::string from = SelectedName();
    if (from.empty())
        return;
    const std::optional<QString> typed = nameDialog_->Execute(tr("Rename"), QString::fromStdString(from));
    // Cancel or an unchanged name does nothing; the new name is left to the store to check, and
    // any refusal is shown wrapped in StoreRefused.
    if (!typed || typed->toStdString() == from)
        return;
    const std::string to = typed->toStdString();
    const sets::StoreResult result = store_->Rename(from, to);
    if (!result.Ok()) {
        MessageBox(this, messages::Message(sets::texts::StoreRefused, {result.message}), sets::texts::Sets,
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Selects the set under its new name.
    ListSets(to);
}

void SetsDialog::Delete()
{
    const std::string name = SelectedName();
    if (name.empty())
        return;
    if (MessageBox(this, messages::Message(sets::texts::DeleteSet, {Host(name)}), sets::texts::Sets,
                   MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    const sets::StoreResult result = store_->Remove(name);
    if (!result.Ok())
        MessageBox(this, messages::Message(sets::texts::StoreRefused, {result.message}), sets::texts::Sets,
                   MB_OK | MB_ICONEXCLAMATION);
    // After a delete, failed or not, the list is rebuilt with the first set selected.
    ListSets({});
}
