// SPDX-License-Identifier: GPL-2.0-or-later
// The Aircraft page: the two lists of available and sleeping aircraft, filled from
// the ".air" files of the pilots and garage folders, and the commands that put
// aircraft to sleep, wake them and delete them.
#include "app/Forms.h"
#include "app/TAirStat.h"
#include "app/TKestroForm.h"
#include "aircraft/AirFileReader.h"
#include "aircraft/TAircraft.h"
#include "fileops/Archiver.h"
#include "platform/FileHeads.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>

#include <memory>
#include <vector>

using aircraft::TAircraft;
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

std::string MoveFailureText(const TAircraft& a, int32_t result, const MoveWords& words)
{
    switch (result) {
    case aircraft::TransferArchiverFailed:
        return words.canceled;
    case aircraft::TransferFileError:
        return words.cannot + a.Title;
    case aircraft::TransferNameClash:
        return words.cannot + a.Title + ": " + a.ClashFile + words.clash;
    case aircraft::TransferNothingToPack:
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

// Adds one entry per ".air" file of the folder, each owning its TAircraft. An error
// (a file that cannot be read) ends the fill; the entries read so far stay listed.
void FillAircraftList(TKestroForm& form, TListBox* list, const std::string& folder, bool sleeping)
{
    list->BeginUpdate();
    try {
        platform::ReadFileHeads(folder + "\\*.air", aircraft::Fs5LayoutSize, [&](const platform::FoundFileHead& found) {
            auto a = std::make_unique<TAircraft>();
            a->LoadHead(folder, found.name, form.SimFolder, form.GarageFolder, sleeping, fileops::RunArchiver,
                        fileops::RunArchiverWithOutput, found.head);
            AirStat->SetStatusText(found.name);
            list->AddObject(a->Title, a.get());
            a.release();
        });
    } catch (...) {
        list->EndUpdate();
        throw;
    }
    list->EndUpdate();
}

// Moves the selected entries of `from` into `to` through `operation`, in list order,
// stopping at the first that fails.
void MoveAircraft(TKestroForm& form, TListBox* from, TListBox* to, int32_t (TAircraft::*operation)(),
                  const MoveWords& words)
{
    std::vector<TAircraft*> moved;
    moved.reserve(static_cast<std::size_t>(from->SelCount()));
    // The rows of the handled entries go after the walk, also when it ends in an
    // error: an entry must never be listed twice, or it would be destroyed twice.
    auto finish = [&] {
        for (TAircraft* a : moved)
            from->Delete(from->IndexOfObject(a));
        ShowCount(form.AirCount1, form.AircraftList1);
        ShowCount(form.AirCount2, form.AircraftList2);
    };
    try {
        for (int i = 0; i < from->Count(); ++i) {
            if (!from->Selected(i))
                continue;
            TAircraft* a = from->ObjectAs<TAircraft>(i);
            const int32_t result = (a->*operation)();
            if (result != aircraft::TransferOk) {
                MessageBox(&form, MoveFailureText(*a, result, words), MoveCaption, MB_OK | MB_ICONEXCLAMATION);
                break;
            }
            moved.push_back(a);
            to->AddObject(from->Strings(i), a);
        }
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
    FreeAircraftEntries();
    AirStat->Show();
    // Whatever ends the fill, the status window goes and the counts tell what is
    // listed; AircraftStale stays set after an error, so the next showing reads again.
    auto finish = [this] {
        AirStat->Close();
        ShowCount(AirCount1, AircraftList1);
        ShowCount(AirCount2, AircraftList2);
    };
    try {
        FillAircraftList(*this, AircraftList1, SimFolder + "\\pilots", false);
        repaint();
        FillAircraftList(*this, AircraftList2, GarageFolder, true);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    AircraftStale = 0;
}

void TKestroForm::AircraftBtn1Click()
{
    MoveAircraft(*this, AircraftList1, AircraftList2, &TAircraft::Pack, PackWords);
}

void TKestroForm::AircraftBtn2Click()
{
    MoveAircraft(*this, AircraftList2, AircraftList1, &TAircraft::Unpack, UnpackWords);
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

    std::vector<TAircraft*> deleted;
    auto finish = [&] {
        for (TAircraft* a : deleted) {
            list->Delete(list->IndexOfObject(a));
            delete a;
        }
        ShowCount(count, list);
    };
    try {
        for (int i = 0; i < list->Count(); ++i) {
            if (!list->Selected(i))
                continue;
            TAircraft* a = list->ObjectAs<TAircraft>(i);
            if (a->DeleteFiles() == aircraft::TransferOk)
                deleted.push_back(a);
            else
                MessageBox(this, "Can't delete " + a->Title, "Error", MB_OK | MB_ICONEXCLAMATION);
        }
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

void TKestroForm::FreeAircraftEntries()
{
    for (TListBox* list : {AircraftList1, AircraftList2}) {
        for (int i = 0; i < list->Count(); ++i)
            delete list->ObjectAs<TAircraft>(i);
    }
    AircraftList1->Clear();
    AircraftList2->Clear();
}
