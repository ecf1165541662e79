// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/forms/AircraftPage.h"

#include "aircraft/forms/AircraftPageMessages.h"
#include "aircraft/AircraftCatalogue.h"
#include "aircraft/AircraftUndo.h"
#include "aircraft/AircraftMessages.h"
#include "aircraft/TAircraft.h"
#include "fileops/FileopsMessages.h"
#include "forms/LoadingStatusWindow.h"
#include "forms/PageMessages.h"
#include "forms/WriterGuard.h"
#include "history/UndoHistory.h"
#include "panels/forms/TChangePanelDialog.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "session/Session.h"

#include <QPushButton>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using aircraft::TAircraft;
using namespace platform::ui;

namespace {

using namespace aircraft::texts;

const forms::TwoListPage::Names PageNames{"AircraftSheet", "AircraftList1", "AircraftList2", "AirCount1",
                                          "AirCount2",     "AircraftBtn1",  "AircraftBtn2",  "AircraftBtn3", "AircraftFilter"};

// What a move command says of an aircraft that did not come through: the archiver's
// failure as a cancel, a file step by the title alone, what stands in the way with
// its reason; an aircraft already where it should go is no case of the page's.
messages::Message MoveFailure(const TAircraft& a, const messages::Outcome& outcome, bool waking)
{
    const messages::Text* reason = outcome.Reason().Id();
    if (reason == &aircraft::ArchiverCouldNotPack || reason == &aircraft::ArchiverCouldNotUnpack)
        return messages::Message(waking ? UnpackingCanceled : PackingCanceled);
    if (reason == &aircraft::FileNotMoved || reason == &aircraft::LeftAsleep || reason == &aircraft::LeftAwake)
        return messages::Message(waking ? CantUnpack : CantPack, {a.Title});
    if (reason == &aircraft::AsleepAlready || reason == &aircraft::AwakeAlready)
        return messages::Message(UnknownError);
    return messages::Message(waking ? CantUnpackBecause : CantPackBecause, {a.Title, outcome.Reason()});
}

} // namespace

AircraftPage::AircraftPage(aircraft::AircraftCatalogue& catalogue, const session::Session& session,
                           forms::LoadingStatusWindow& status, panels::TFSPanels& panelSet, TChangePanelDialog& changePanel,
                           history::UndoHistory& history, QWidget* parent)
    : TwoListPage(tr("Aircraft"), PageNames, parent)
    , catalogue_(catalogue)
    , session_(session)
    , status_(status)
    , panelSet_(panelSet)
    , changePanel_(changePanel)
    , history_(history)
    , changePanelButton_(AddButton("AircraftBtn4", tr("Change PNL "), 242))
    , information_(AddButton("Button2", tr("Infomation"), 286))
{
    connect(&ToSleepingButton(), &QPushButton::clicked, this, [this] { Guarded([this] { SleepSelected(); }); });
    connect(&ToAvailableButton(), &QPushButton::clicked, this, [this] { Guarded([this] { WakeSelected(); }); });
    connect(&DeleteButton(), &QPushButton::clicked, this, [this] { Guarded([this] { DeleteSelected(); }); });
    connect(changePanelButton_, &QPushButton::clicked, this, [this] { Guarded([this] { ChangePanel(); }); });
    connect(information_, &QPushButton::clicked, this, [this] { Guarded([this] { ShowInformation(); }); });
    AddRowCommand("InformationItem", tr("Information"), *information_);
    AddRowCommand("ChangePanelItem", tr("Change PNL"), *changePanelButton_);
}

// Lists one folder's aircraft as the catalogue reads them. An error (a file that
// cannot be read) ends the fill; the entries read so far stay listed.
void AircraftPage::FillList(forms::AddonList& list, bool sleeping)
{
    list.BeginUpdate();
    try {
        catalogue_.ReadFolder(aircraft::AircraftFolders::Of(session_), sleeping,
                              [this, &list](TAircraft& a, const std::string& fileName) {
                                  status_.SetStatusText(fileName);
                                  AddRow(list, a);
                              });
    } catch (...) {
        list.EndUpdate();
        throw;
    }
    list.EndUpdate();
}

void AircraftPage::Fill()
{
    Available().Clear();
    Sleeping().Clear();
    catalogue_.Clear();
    status_.Show();
    // Whatever ends the fill, the status window goes and the counts tell what is
    // listed; the lists stay stale after an error, so the next showing reads again.
    auto finish = [this] {
        status_.Close();
        ShowCounts();
    };
    try {
        FillList(Available(), false);
        window()->repaint();
        FillList(Sleeping(), true);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    Filled();
}

bool AircraftPage::ShowsWhatIsOnDisk() const
{
    return catalogue_.MatchesFolders(aircraft::AircraftFolders::Of(session_));
}

std::string AircraftPage::RowKey(const forms::AddonList& list, int row) const
{
    return list.ObjectAs<TAircraft>(row)->FileName;
}

std::string AircraftPage::FileOf(const forms::AddonList&, const addons::Addon& entry) const
{
    const auto& aircraft = static_cast<const TAircraft&>(entry);
    return aircraft.Folder + "\\" + aircraft.FileName;
}

void AircraftPage::ListModel()
{
    for (const auto& entry : catalogue_.Entries())
        AddRow(entry->Sleeping ? Sleeping() : Available(), *entry);
}

// The catalogue's walk stops at the first aircraft that does not come through, or at
// a Cancel after the aircraft in hand.
void AircraftPage::MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping)
{
    std::vector<TAircraft*> moved;
    std::size_t tried = 0;
    const std::vector<TAircraft*> chosen = SelectedEntries<TAircraft>(from);
    const QString caption = toSleeping ? tr("Sleeping Aircraft") : tr("Waking Aircraft");
    // Released before the cancel is reported: that message waits for the user.
    std::optional<forms::WriterGuard> writing(std::in_place, this, session_.SimFolder(), caption);
    const std::unique_ptr<fileops::BatchProgress> progress = WatchBatch(caption);
    // The rows of the handled entries go after the walk, also when it ends in an
    // error: an entry must never be listed twice.
    auto finish = [&] {
        RemoveRows(from, moved);
        ShowCounts();
    };
    const auto report = [&](TAircraft& a, const messages::Outcome& outcome) {
        ++tried;
        if (!outcome.IsDone()) {
            MessageBox(this, MoveFailure(a, outcome, !toSleeping), messages::Message(forms::ProgramCaption),
                       MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        moved.push_back(&a);
        AddRow(to, a);
    };
    try {
        if (toSleeping)
            catalogue_.Sleep(chosen, report, *progress);
        else
            catalogue_.Wake(chosen, report, *progress);
    } catch (...) {
        finish();
        Record(moved, toSleeping);
        throw;
    }
    finish();
    Record(moved, toSleeping);
    writing.reset();
    ReportCancel(*progress, tried, chosen.size(), toSleeping ? forms::CancelledSleeps : forms::CancelledWakes);
}

// One step for the aircraft one press moved, also when the walk stopped early (an
// error or a Cancel): those moved stay moved, and an undo brings back just them.
void AircraftPage::Record(const std::vector<TAircraft*>& moved, bool toSleeping)
{
    if (moved.empty())
        return;
    std::vector<std::string> names;
    for (const TAircraft* a : moved)
        names.push_back(a->FileName);
    history_.Record(std::make_unique<aircraft::AircraftMoveStep>(catalogue_, std::move(names), toSleeping));
}

void AircraftPage::SleepSelected()
{
    MoveSelected(Available(), Sleeping(), true);
}

void AircraftPage::WakeSelected()
{
    MoveSelected(Sleeping(), Available(), false);
}

void AircraftPage::DeleteSelected()
{
    forms::AddonList* list = ListWithSelection();
    if (!list)
        return;
    if (MessageBox(this, messages::Message(forms::AskDeleteFiles), messages::Message(forms::AskCaption),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // The rows go before their entries: no row ever points at an entry that is gone.
    std::vector<TAircraft*> deleted;
    std::vector<aircraft::AircraftCatalogue::Trashed> trashed;
    std::size_t tried = 0;
    const std::vector<TAircraft*> chosen = SelectedEntries<TAircraft>(*list);
    std::optional<forms::WriterGuard> writing(std::in_place, this, session_.SimFolder(), tr("Deleting Aircraft"));
    const std::unique_ptr<fileops::BatchProgress> progress = WatchBatch(tr("Deleting Aircraft"));
    auto finish = [&] {
        RemoveRows(*list, deleted);
        catalogue_.Remove(deleted);
        ShowCount(*list);
        if (!trashed.empty())
            history_.Record(std::make_unique<aircraft::AircraftDeleteStep>(catalogue_, std::move(trashed)));
    };
    const auto askForGood = [this](const TAircraft&, const std::string& file) {
        return ConfirmDeleteForGood(this, file);
    };
    try {
        trashed = catalogue_.DeleteFiles(
            chosen, askForGood,
            [&](TAircraft& a, const messages::Outcome& outcome) {
                ++tried;
                if (outcome.IsDone())
                    deleted.push_back(&a);
                else if (outcome.Reason().Id() != &fileops::NoTrashTakes) // kept by the user
                    MessageBox(this, messages::Message(forms::CantDelete, {a.Title}), messages::Message(forms::ErrorCaption),
                               MB_OK | MB_ICONEXCLAMATION);
            },
            *progress);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    writing.reset();
    ReportCancel(*progress, tried, chosen.size(), forms::CancelledDeletes);
}

void AircraftPage::ShowInformation()
{
    if (const TAircraft* a = FocusedEntry<TAircraft>())
        MessageBox(this, messages::Message(forms::FileNameOf, {a->FileName}), messages::Message(forms::Verbatim, {a->Title}),
                   MB_OK);
}

void AircraftPage::ChangePanel()
{
    TAircraft* plane = FocusedEntry<TAircraft>();
    if (!plane)
        return;
    if (plane->IsFS5) {
        MessageBox(this, messages::Message(forms::CantChangeFs5Panel), messages::Message(platform::ui::texts::Sorry),
                   MB_OK);
        return;
    }
    // Without a panel record there is no byte to write: the dialog would take a
    // confirmed save and then change nothing.
    if (plane->PanelChar == 0) {
        MessageBox(this, messages::Message(forms::NoPanelRecord), messages::Message(platform::ui::texts::Sorry), MB_OK);
        return;
    }

    const std::optional<uint8_t> chosen =
        changePanel_.Choose(panelSet_, session_.PanelsFolder(), plane->Title, plane->PanelChar);
    if (!chosen)
        return;
    const forms::WriterGuard writing(this, session_.SimFolder(), tr("Change Panel"));
    const uint8_t before = plane->PanelChar;
    const aircraft::SetPanelResult result = plane->SetPanel(*chosen);
    if (result == aircraft::SetPanelResult::Ok && before != plane->PanelChar)
        history_.Record(std::make_unique<aircraft::AircraftPanelStep>(catalogue_, *plane, before));
    if (result == aircraft::SetPanelResult::FileChanged) {
        MessageBox(this, messages::Message(forms::PanelFileChanged, {plane->Folder + "\\" + plane->FileName}),
                   messages::Message(forms::ProgramCaption), MB_OK | MB_ICONEXCLAMATION);
        MarkStale();
        Refresh();
    }
}
