// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page: the two lists of available and sleeping aircraft, filled from
// the ".air" files of the pilots and garage folders, and the commands that put
// aircraft to sleep, wake them and delete them.
#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "aircraft/TAircraft.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>

#include <vector>

using aircraft::TAircraft;
using aircraft::TransferResult;
using platform::ui::TListBox;
using namespace platform::ui;

namespace {

constexpr const char* MoveCaption = "Orvik Manager";

// What a move command says about a result other than success.
struct MoveWords {
    const char* canceled; // result 6
    const char* cannot;   // "Can't Pack " / "Can't Unpack ", followed by the title
    const char* clash;    // after the clashing file's path
};

const MoveWords PackWords{"Packing was canceled", "Can't Pack ",
                          " has the same name and belongs to another aircraft. Rename one of them first."};
const MoveWords UnpackWords{"Unpacking was canceled", "Can't Unpack ",
                            " is already there and belongs to another aircraft. Rename one of them first."};

std::string MoveFailureText(const TAircraft& a, TransferResult result, const MoveWords& words)
{
    switch (result) {
    case TransferResult::ArchiverFailed:
        return words.canceled;
    case TransferResult::FileError:
        return words.cannot + a.Title;
    case TransferResult::NameClash:
        return words.cannot + a.Title + ": " + a.ClashFile + words.clash;
    case TransferResult::NothingToPack:
        return words.cannot + a.Title + ": it has no model (" + a.Name + ".mdl) and no textures (" + a.Name
            + ".?af), and an archive cannot be empty.";
    default:
        return "Unknown Error";
    }
}

void ShowCount(QLabel* label, const TListBox* list)
{
    label->setText(QString::number(list->Count()));
}

// The entries of the selected rows, in list order.
std::vector<TAircraft*> SelectedEntries(const TListBox* list)
{
    std::vector<TAircraft*> chosen;
    for (int i = 0; i < list->Count(); ++i) {
        if (list->Selected(i))
            chosen.push_back(list->ObjectAs<TAircraft>(i));
    }
    return chosen;
}

void RemoveRows(TListBox* list, const std::vector<TAircraft*>& handled)
{
    for (TAircraft* a : handled)
        list->Delete(list->IndexOfObject(a));
}

// Lists one folder's aircraft as the catalogue reads them. An error (a file that
// cannot be read) ends the fill; the entries read so far stay listed.
void FillAircraftList(TKestroForm& form, TListBox* list, bool sleeping)
{
    list->BeginUpdate();
    try {
        form.Aircraft->ReadFolder(
            {form.Session.PilotsFolder(), form.Session.TextureFolder(), form.Session.GarageFolder()}, sleeping,
            [list](TAircraft& a, const std::string& fileName) {
                AirStat->SetStatusText(fileName);
                list->AddObject(a.Title, &a);
            });
    } catch (...) {
        list->EndUpdate();
        throw;
    }
    list->EndUpdate();
}

// Moves the selected entries of `from` into `to` through the catalogue's walk, which
// stops at the first that fails.
void MoveAircraft(TKestroForm& form, TListBox* from, TListBox* to, bool toSleeping, const MoveWords& words)
{
    std::vector<TAircraft*> moved;
    // The rows of the handled entries go after the walk, also when it ends in an
    // error: an entry must never be listed twice.
    auto finish = [&] {
        RemoveRows(from, moved);
        ShowCount(form.AirCount1, form.AircraftList1);
        ShowCount(form.AirCount2, form.AircraftList2);
    };
    const auto report = [&](TAircraft& a, TransferResult result) {
        if (result != TransferResult::Ok) {
            MessageBox(&form, MoveFailureText(a, result, words), MoveCaption, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        moved.push_back(&a);
        to->AddObject(a.Title, &a);
    };
    try {
        if (toSleeping)
            form.Aircraft->Sleep(SelectedEntries(from), report);
        else
            form.Aircraft->Wake(SelectedEntries(from), report);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace

void TKestroForm::LoadAircraftLists()
{
    if (!AircraftStale)
        return;
    AircraftList1->Clear();
    AircraftList2->Clear();
    Aircraft->Clear();
    AirStat->Show();
    // Whatever ends the fill, the status window goes and the counts tell what is
    // listed; AircraftStale stays set after an error, so the next showing reads again.
    auto finish = [this] {
        AirStat->Close();
        ShowCount(AirCount1, AircraftList1);
        ShowCount(AirCount2, AircraftList2);
    };
    try {
        FillAircraftList(*this, AircraftList1, false);
        repaint();
        FillAircraftList(*this, AircraftList2, true);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    AircraftStale = false;
}

void TKestroForm::AircraftBtn1Click()
{
    MoveAircraft(*this, AircraftList1, AircraftList2, true, PackWords);
}

void TKestroForm::AircraftBtn2Click()
{
    MoveAircraft(*this, AircraftList2, AircraftList1, false, UnpackWords);
}

void TKestroForm::AircraftBtn3Click()
{
    TListBox* list = AircraftList1;
    QLabel* count = AirCount1;
    if (AircraftList1->SelCount() == 0) {
        if (AircraftList2->SelCount() == 0)
            return;
        list = AircraftList2;
        count = AirCount2;
    }
    if (MessageBox(this, "Do you want to delete selected files?", "OK?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // The rows go before their entries: no row ever points at an entry that is gone.
    std::vector<TAircraft*> deleted;
    auto finish = [&] {
        RemoveRows(list, deleted);
        Aircraft->Remove(deleted);
        ShowCount(count, list);
    };
    try {
        Aircraft->DeleteFiles(SelectedEntries(list), [&](TAircraft& a, TransferResult result) {
            if (result == TransferResult::Ok)
                deleted.push_back(&a);
            else
                MessageBox(this, "Can't delete " + a.Title, "Error", MB_OK | MB_ICONEXCLAMATION);
        });
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TKestroForm::Button2Click()
{
    TListBox* list = AircraftList1->SelCount() > 0 ? AircraftList1
        : AircraftList2->SelCount() > 0            ? AircraftList2
                                                   : nullptr;
    if (!list || list->ItemIndex() < 0)
        return;
    const TAircraft* a = list->ObjectAs<TAircraft>(list->ItemIndex());
    MessageBox(this, "File Name : " + a->FileName, a->Title, MB_OK);
}
