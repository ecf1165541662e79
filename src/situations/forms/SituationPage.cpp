// SPDX-License-Identifier: GPL-2.0-or-later
// The Situation page: the two lists of the situation catalogue, and the commands that
// put situations to sleep, wake them and delete them.
#include "app/TKestroForm.h"

#include "app/Forms.h"
#include "app/TAirStat.h"
#include "platform/ui/Dialogs.h"
#include "situations/SituationCatalogue.h"

#include <QLabel>

#include <string>
#include <unordered_set>
#include <vector>

using platform::ui::MessageBox;
using platform::ui::TListBox;
using situations::TSituation;

namespace {

void ShowCount(QLabel* label, const TListBox* list)
{
    label->setText(QString::number(list->Count()));
}

// Lists one folder's situations as the catalogue reads them. The list sorts once at
// the end; when a file cannot be read the error goes on to the caller and the list
// keeps the rows read before it.
void FillList(TKestroForm& form, TListBox* list, bool sleeping)
{
    struct Batch {
        TListBox* list;
        explicit Batch(TListBox* l) : list(l) { list->BeginUpdate(); }
        ~Batch() { list->EndUpdate(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    } batch(list);
    form.Situations.ReadFolder(sleeping, [list](TSituation& entry, const std::string& fileName) {
        AirStat->SetStatusText(fileName);
        list->AddObject(entry.Title, &entry);
    });
}

// The entries of the selected rows, in list order.
std::vector<TSituation*> SelectedEntries(const TListBox* list)
{
    std::vector<TSituation*> chosen;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Selected(i))
            chosen.push_back(list->ObjectAs<TSituation>(i));
    }
    return chosen;
}

// Removes the rows carrying the given entries, walking from the last row so the
// indexes still to visit do not shift.
void DeleteRows(TListBox* list, const std::vector<TSituation*>& handled)
{
    const std::unordered_set<const TSituation*> entries(handled.begin(), handled.end());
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

// Moves the selected situations of one list into the other. A row changes lists only
// when its file arrived; the catalogue's walk goes on after a refused move and ends
// at a failed one.
void MoveSelected(TKestroForm& form, TListBox* from, TListBox* to, bool toSleeping)
{
    std::vector<TSituation*> moved;
    const auto report = [&](TSituation& entry, situations::MoveResult result) {
        switch (result) {
        case situations::MoveResult::Moved:
            moved.push_back(&entry);
            to->AddObject(entry.Title, &entry);
            break;
        case situations::MoveResult::Refused:
            MessageBox(&form, entry.FileName + " is already in the target folder.", "Orvik Manager",
                       platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
            break;
        case situations::MoveResult::Failed:
            MessageBox(&form, "Can't move " + entry.Title, "Orvik Manager",
                       platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
            break;
        }
    };
    if (toSleeping)
        form.Situations.Sleep(SelectedEntries(from), report);
    else
        form.Situations.Wake(SelectedEntries(from), report);
    DeleteRows(from, moved);
    ShowCount(form.StnCount1, form.StnList1);
    ShowCount(form.StnCount2, form.StnList2);
}

} // namespace

void TKestroForm::LoadSituationLists()
{
    if (!SituationStale)
        return;
    StnList1->Clear();
    StnList2->Clear();
    Situations.Reset(Session.PilotsFolder(), Session.GarageFolder());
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
        FillList(*this, StnList1, false);
        repaint();
        FillList(*this, StnList2, true);
    }
    SituationStale = false;
}

void TKestroForm::StnBtn1Click()
{
    MoveSelected(*this, StnList1, StnList2, true);
}

void TKestroForm::StnBtn2Click()
{
    MoveSelected(*this, StnList2, StnList1, false);
}

void TKestroForm::StnBtn3Click()
{
    TListBox* list = SelectedList(StnList1, StnList2);
    if (!list)
        return;
    QLabel* count = list == StnList1 ? StnCount1 : StnCount2;
    if (MessageBox(this, "Do you want to delete selected files?", "OK?",
                   platform::ui::MB_YESNO | platform::ui::MB_ICONQUESTION) != platform::ui::IDYES)
        return;
    // A row goes only with its file: one that stays on disk keeps its row.
    std::vector<TSituation*> deleted;
    Situations.DeleteFiles(SelectedEntries(list), [&](TSituation& entry, situations::DeleteResult result) {
        if (result == situations::DeleteResult::Deleted)
            deleted.push_back(&entry);
        else
            MessageBox(this, "Can't delete " + entry.Title, "Error",
                       platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
    });
    DeleteRows(list, deleted);
    Situations.Remove(deleted);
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
