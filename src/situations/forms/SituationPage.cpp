// SPDX-License-Identifier: GPL-2.0-or-later
#include "situations/forms/SituationPage.h"

#include "situations/forms/SituationPageMessages.h"
#include "fileops/FileopsMessages.h"
#include "forms/LoadingStatusWindow.h"
#include "forms/PageMessages.h"
#include "forms/WriterGuard.h"
#include "history/UndoHistory.h"
#include "platform/ui/Dialogs.h"
#include "session/Session.h"
#include "situations/SituationCatalogue.h"
#include "situations/SituationMessages.h"
#include "situations/SituationUndo.h"

#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform::ui;
using situations::TSituation;

namespace {

using namespace situations::texts;

const forms::TwoListPage::Names PageNames{"StnSheet", "StnList1", "StnList2", "StnCount1",
                                          "StnCount2", "StnBtn1", "StnBtn2", "StnBtn3", "StnFilter"};

} // namespace

SituationPage::SituationPage(situations::SituationCatalogue& catalogue, const session::Session& session,
                             forms::LoadingStatusWindow& status, history::UndoHistory& history,
                             QWidget* parent)
    : TwoListPage(tr("Situation"), PageNames, parent)
    , catalogue_(catalogue)
    , session_(session)
    , status_(status)
    , history_(history)
    , information_(AddButton("Button3", tr("Infomation"), 242))
{
    connect(&ToSleepingButton(), &QPushButton::clicked, this, [this] { Guarded([this] { SleepSelected(); }); });
    connect(&ToAvailableButton(), &QPushButton::clicked, this, [this] { Guarded([this] { WakeSelected(); }); });
    connect(&DeleteButton(), &QPushButton::clicked, this, [this] { Guarded([this] { DeleteSelected(); }); });
    connect(information_, &QPushButton::clicked, this, [this] { Guarded([this] { ShowInformation(); }); });
    AddRowCommand("InformationItem", tr("Information"), *information_);
}

// Lists one folder's situations as the catalogue reads them. The list sorts once at
// the end; when a file cannot be read the error goes on to the caller and the list
// keeps the rows read before it.
void SituationPage::FillList(forms::AddonList& list, bool sleeping)
{
    struct Batch {
        forms::AddonList& list;
        explicit Batch(forms::AddonList& l) : list(l) { list.BeginUpdate(); }
        ~Batch() { list.EndUpdate(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    } batch(list);
    catalogue_.ReadFolder(sleeping, [this, &list](TSituation& entry, const std::string& fileName) {
        status_.SetStatusText(fileName);
        AddRow(list, entry);
    });
}

void SituationPage::Fill()
{
    Available().Clear();
    Sleeping().Clear();
    catalogue_.Reset(session_.PilotsFolder(), session_.GarageFolder());
    status_.Show();
    // A file that cannot be read ends the fill with the standard error box. The status
    // window must not stay behind, and the counts follow the rows the lists now hold;
    // the lists stay stale so the next showing reads everything again.
    struct FillEnd {
        SituationPage& page;
        ~FillEnd()
        {
            page.status_.Close();
            page.ShowCounts();
        }
    };
    {
        FillEnd end{*this};
        FillList(Available(), false);
        window()->repaint();
        FillList(Sleeping(), true);
    }
    Filled();
}

bool SituationPage::ShowsWhatIsOnDisk() const
{
    return catalogue_.MatchesFolders();
}

std::string SituationPage::RowKey(const forms::AddonList& list, int row) const
{
    return list.ObjectAs<TSituation>(row)->FileName;
}

std::string SituationPage::FileOf(const forms::AddonList&, const addons::Addon& entry) const
{
    const auto& situation = static_cast<const TSituation&>(entry);
    return catalogue_.FolderOf(situation) + "\\" + situation.FileName;
}

void SituationPage::ListModel()
{
    for (const auto& entry : catalogue_.Available())
        AddRow(Available(), *entry);
    for (const auto& entry : catalogue_.Sleeping())
        AddRow(Sleeping(), *entry);
}

// A row changes lists only when its file arrived; the catalogue's walk goes on after
// a refused move and ends at a failed one, or at a Cancel.
void SituationPage::MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping)
{
    std::vector<TSituation*> moved;
    std::size_t tried = 0;
    const auto report = [&](TSituation& entry, const messages::Outcome& outcome) {
        ++tried;
        if (outcome.IsDone()) {
            moved.push_back(&entry);
            AddRow(to, entry);
            return;
        }
        // Another situation in the way is told by its file name; a file that did not
        // move by the title.
        const bool inTheWay = outcome.Reason().Id() != &situations::NotMoved;
        MessageBox(this,
                   inTheWay ? messages::Message(AlreadyThere, {entry.FileName})
                            : messages::Message(CantMove, {entry.Title}),
                   messages::Message(forms::ProgramCaption), MB_OK | MB_ICONEXCLAMATION);
    };
    const std::vector<TSituation*> chosen = SelectedEntries<TSituation>(from);
    const QString caption = toSleeping ? tr("Sleeping Situations") : tr("Waking Situations");
    // Released before the cancel is reported: that message waits for the user.
    std::optional<forms::WriterGuard> writing(std::in_place, this, session_.SimFolder(), caption);
    const std::unique_ptr<fileops::BatchProgress> progress = WatchBatch(caption);
    if (toSleeping)
        catalogue_.Sleep(chosen, report, *progress);
    else
        catalogue_.Wake(chosen, report, *progress);
    RemoveRows(from, moved);
    ShowCounts();
    // One step for what this press moved, also when a Cancel ended the walk early.
    if (!moved.empty()) {
        std::vector<std::string> names;
        for (const TSituation* entry : moved)
            names.push_back(entry->FileName);
        history_.Record(std::make_unique<situations::SituationMoveStep>(catalogue_, std::move(names), toSleeping));
    }
    writing.reset();
    ReportCancel(*progress, tried, chosen.size(), toSleeping ? forms::CancelledSleeps : forms::CancelledWakes);
}

void SituationPage::SleepSelected()
{
    MoveSelected(Available(), Sleeping(), true);
}

void SituationPage::WakeSelected()
{
    MoveSelected(Sleeping(), Available(), false);
}

void SituationPage::DeleteSelected()
{
    forms::AddonList* list = ListWithSelection();
    if (!list)
        return;
    if (MessageBox(this, messages::Message(forms::AskDeleteFiles), messages::Message(forms::AskCaption),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A row goes only with its file: one that stays on disk keeps its row.
    std::vector<TSituation*> deleted;
    std::size_t tried = 0;
    const std::vector<TSituation*> chosen = SelectedEntries<TSituation>(*list);
    std::optional<forms::WriterGuard> writing(std::in_place, this, session_.SimFolder(), tr("Deleting Situations"));
    const std::unique_ptr<fileops::BatchProgress> progress = WatchBatch(tr("Deleting Situations"));
    const auto askForGood = [this](const TSituation&, const std::string& file) {
        return ConfirmDeleteForGood(this, file);
    };
    auto trashed = catalogue_.DeleteFiles(
        chosen, askForGood,
        [&](TSituation& entry, const messages::Outcome& outcome) {
            ++tried;
            if (outcome.IsDone())
                deleted.push_back(&entry);
            else if (outcome.Reason().Id() != &fileops::NoTrashTakes) // kept by the user
                MessageBox(this, messages::Message(forms::CantDelete, {entry.Title}), messages::Message(forms::ErrorCaption),
                           MB_OK | MB_ICONEXCLAMATION);
        },
        *progress);
    RemoveRows(*list, deleted);
    catalogue_.Remove(deleted);
    ShowCount(*list);
    if (!trashed.empty())
        history_.Record(std::make_unique<situations::SituationDeleteStep>(catalogue_, std::move(trashed)));
    writing.reset();
    ReportCancel(*progress, tried, chosen.size(), forms::CancelledDeletes);
}

void SituationPage::ShowInformation()
{
    if (const TSituation* entry = FocusedEntry<TSituation>())
        MessageBox(this, messages::Message(forms::FileNameOf, {entry->FileName}),
                   messages::Message(forms::Verbatim, {entry->Title}), MB_OK);
}
