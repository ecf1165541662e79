// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page. A situation sleeps by its one ".stn" file moving from the
// simulator's pilots folder into the garage folder and wakes by moving back; the rows
// own their TSituation entries.
#include "app/TKestroForm.h"

#include "app/Forms.h"
#include "app/TAirStat.h"
#include "fileops/TransferHelpers.h"
#include "platform/FileOps.h"
#include "platform/FileHeads.h"
#include "platform/ui/Dialogs.h"
#include "situations/TSituation.h"

#include <QLabel>

#include <memory>
#include <string>
#include <unordered_set>

using platform::ui::MessageBox;
using platform::ui::TListBox;
using situations::TSituation;

namespace {

using EntrySet = std::unordered_set<const TSituation*>;

void ShowCount(QLabel* label, const TListBox* list)
{
    label->setText(QString::number(list->Count()));
}

// Reads every situation of a folder (given with its closing "\") into a list. The
// list sorts once at the end; when a file cannot be read the error goes on to the
// caller and the list keeps the rows read before it.
void FillList(TListBox* list, const std::string& folder)
{
    struct Batch {
        TListBox* list;
        explicit Batch(TListBox* l) : list(l) { list->BeginUpdate(); }
        ~Batch() { list->EndUpdate(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    } batch(list);
    platform::ReadFileHeads(folder + "*.stn", TSituation::HeadBytes, [list](const platform::FoundFileHead& found) {
        auto entry = std::make_unique<TSituation>();
        entry->LoadHead(found.name, found.head);
        AirStat->SetStatusText(found.name);
        list->AddObject(entry->Title, entry.get());
        entry.release(); // the row owns it now
    });
}

// Removes the rows carrying the given entries, walking from the last row so the
// indexes still to visit do not shift.
void DeleteRows(TListBox* list, const EntrySet& entries)
{
    for (int i = list->Count() - 1; i >= 0; --i) {
        if (entries.count(list->ObjectAs<TSituation>(i)))
            list->Delete(i);
    }
}

// The selected list of the page: the available one first, as the handlers look.
TListBox* SelectedList(TListBox* available, TListBox* sleeping)
{
    if (available->SelCount() > 0)
        return available;
    if (sleeping->SelCount() > 0)
        return sleeping;
    return nullptr;
}

enum class MoveResult { Moved, Refused, Failed };

// Moves one situation's file between folders (both without a closing "\"). A file
// of the same name in the target folder is another situation: replacing it would
// lose that one and leave two rows for one file, so the move is refused.
MoveResult MoveSituation(QWidget* owner, const TSituation& entry, const std::string& from, const std::string& to)
{
    const std::string target = to + "\\" + entry.FileName;
    if (platform::FileExists(target) && !platform::IsSameFile(from + "\\" + entry.FileName, target)) {
        MessageBox(owner, entry.FileName + " is already in the target folder.", "Orvik Manager",
                   platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
        return MoveResult::Refused;
    }
    const fileops::MoveOutcome outcome = fileops::MoveMatchingFiles(from, entry.FileName, to);
    if (outcome.matched > 0 && outcome.Complete())
        return MoveResult::Moved;
    MessageBox(owner, "Can't move " + entry.Title, "Orvik Manager",
               platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
    return MoveResult::Failed;
}

// Moves the selected situations of one list into the other. A row changes lists only
// when its file arrived; a refused move leaves it and the walk goes on, a failed one
// leaves it and ends the walk (the next move would most likely fail the same way).
void MoveSelected(TKestroForm& form, TListBox* from, const std::string& fromFolder, TListBox* to,
                  const std::string& toFolder)
{
    EntrySet moved;
    for (int i = 0; i < from->Count(); ++i) {
        if (!from->Selected(i))
            continue;
        TSituation* entry = from->ObjectAs<TSituation>(i);
        const MoveResult result = MoveSituation(&form, *entry, fromFolder, toFolder);
        if (result == MoveResult::Failed)
            break;
        if (result == MoveResult::Moved) {
            moved.insert(entry);
            to->AddObject(entry->Title, entry);
        }
    }
    DeleteRows(from, moved);
    ShowCount(form.StnCount1, form.StnList1);
    ShowCount(form.StnCount2, form.StnList2);
}

} // namespace

void TKestroForm::FreeSituationEntries()
{
    for (TListBox* list : {StnList1, StnList2}) {
        for (int i = 0; i < list->Count(); ++i)
            delete list->ObjectAs<TSituation>(i);
    }
    StnList1->Clear();
    StnList2->Clear();
}

void TKestroForm::LoadSituationLists()
{
    if (SituationStale == 0)
        return;
    FreeSituationEntries();
    AirStat->Show();
    // A file that cannot be read ends the fill with the standard error box. The status
    // window must not stay behind, and the counts follow the rows the lists now hold;
    // SituationStale stays set so the next showing reads everything again.
    struct FillEnd {
        TKestroForm* form;
        ~FillEnd()
        {
            AirStat->Close();
            ShowCount(form->StnCount1, form->StnList1);
            ShowCount(form->StnCount2, form->StnList2);
        }
    };
    {
        FillEnd end{this};
        FillList(StnList1, SimFolder + "\\pilots\\");
        repaint();
        FillList(StnList2, GarageFolder + "\\");
    }
    SituationStale = 0;
}

void TKestroForm::StnBtn1Click()
{
    MoveSelected(*this, StnList1, SimFolder + "\\pilots", StnList2, GarageFolder);
}

void TKestroForm::StnBtn2Click()
{
    MoveSelected(*this, StnList2, GarageFolder, StnList1, SimFolder + "\\pilots");
}

void TKestroForm::StnBtn3Click()
{
    TListBox* list = SelectedList(StnList1, StnList2);
    if (!list)
        return;
    const std::string folder = list == StnList1 ? SimFolder + "\\pilots" : GarageFolder;
    QLabel* count = list == StnList1 ? StnCount1 : StnCount2;
    if (MessageBox(this, "Do you want to delete selected files?", "OK?",
                   platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION) != platform::ui::IDYES)
        return;
    // A row goes only with its file: one that stays on disk keeps its row.
    EntrySet deleted;
    for (int i = 0; i < list->Count(); ++i) {
        if (!list->Selected(i))
            continue;
        const TSituation* entry = list->ObjectAs<TSituation>(i);
        if (fileops::DeleteMatchingFiles(folder, entry->FileName))
            deleted.insert(entry);
        else
            MessageBox(this, "Can't delete " + entry->Title, "Error",
                       platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
    }
    DeleteRows(list, deleted);
    for (const TSituation* entry : deleted)
        delete entry;
    ShowCount(count, list);
}

void TKestroForm::Button3Click()
{
    TListBox* list = SelectedList(StnList1, StnList2);
    if (!list || list->ItemIndex() < 0)
        return;
    const TSituation* entry = list->ObjectAs<TSituation>(list->ItemIndex());
    MessageBox(this, "File Name : " + entry->FileName, entry->Title, platform::ui::MB_OK);
}
