// SPDX-License-Identifier: GPL-2.0-or-later
// The Scenery page and the File menu: the two lists of areas of the library in memory,
// sleeping, waking and deleting areas, and opening and saving the library file.

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "platform/CodePage.h"
#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"
#include "scenery/TScenery.h"
#include "scenery/TVis.h"
#include "scenery/forms/TVisInfoDialog.h"

#include <QLabel>
#include <QPushButton>

#include <unordered_set>
#include <vector>

using namespace platform::ui;

namespace {

void SetCaption(QPushButton* button, const std::string& bytes)
{
    // A file name may hold "&", which a button would take for a mnemonic.
    QString text = QString::fromStdString(platform::Cp932ToUtf8(bytes));
    button->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void SetCount(QLabel* label, const TListBox* list)
{
    label->setText(QString::number(list->Count()));
}

// Removes the rows that carry the handled entries. Each entry has exactly one row, so
// this is the same as removing the first row of each, in one pass.
void RemoveRows(TListBox* list, const std::vector<TScenery*>& handled)
{
    const std::unordered_set<const void*> gone(handled.begin(), handled.end());
    for (int i = list->Count() - 1; i >= 0; --i) {
        if (gone.count(list->Objects(i)))
            list->Delete(i);
    }
}

bool IsDefaultScenery(const TScenery* entry)
{
    return entry->GetState() == 3;
}

// Sleeps or wakes the entries of the selected rows of `from` and moves their rows to
// `to`. Putting default scenery to sleep needs a Yes; a No leaves its row selected.
void MoveRows(TKestroForm& form, TListBox* from, TListBox* to, bool toSleeping)
{
    std::vector<TScenery*> moved;
    moved.reserve(static_cast<std::size_t>(from->SelCount()));
    for (int i = 0; i < from->Count(); ++i) {
        if (!from->Selected(i))
            continue;
        auto* entry = from->ObjectAs<TScenery>(i);
        if (toSleeping && IsDefaultScenery(entry) &&
            MessageBox(&form, entry->Title + " is default scenery!! Sleep ?", "Caution",
                       MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        if (toSleeping)
            entry->Sleep();
        else
            entry->Wake();
        moved.push_back(entry);
        to->AddObject(from->Strings(i), entry);
    }
    RemoveRows(from, moved);
    SetCount(form.ScnCount1, form.SceneryList1);
    SetCount(form.ScnCount2, form.SceneryList2);
}

} // namespace

void TKestroForm::LoadSceneryLists()
{
    if (!SceneryStale)
        return;
    // The rows point at the entries that the load is about to destroy.
    SceneryList1->Clear();
    SceneryList2->Clear();
    const TVis::LoadResult result = Vis->Load(VisFileName);
    if (result != TVis::LoadResult::Ok) {
        SetCaption(VisFileNameLabel, "Can't Load.");
        ScnCount1->setText(QStringLiteral("0"));
        ScnCount2->setText(QStringLiteral("0"));
        if (result == TVis::LoadResult::Refused)
            MessageBox(this, Vis->LoadFailure(), "Can't Load.", MB_OK | MB_ICONSTOP);
        return;
    }
    SetCaption(VisFileNameLabel, platform::AnsiUpperCase(platform::ExtractFileName(VisFileName)));

    SceneryList1->BeginUpdate();
    SceneryList2->BeginUpdate();
    for (const auto& entry : Vis->Entries()) {
        TListBox* list = entry->GetState() != 0 ? SceneryList1 : SceneryList2;
        list->AddObject(entry->Title, entry.get());
    }
    SceneryList1->EndUpdate();
    SceneryList2->EndUpdate();
    SetCount(ScnCount1, SceneryList1);
    SetCount(ScnCount2, SceneryList2);
    SceneryStale = false;
}

void TKestroForm::SceneryBtn1Click()
{
    MoveRows(*this, SceneryList1, SceneryList2, true);
}

void TKestroForm::SceneryBtn2Click()
{
    MoveRows(*this, SceneryList2, SceneryList1, false);
}

void TKestroForm::SceneryBtn3Click()
{
    TListBox* list = SceneryList1;
    QLabel* count = ScnCount1;
    if (SceneryList1->SelCount() == 0) {
        if (SceneryList2->SelCount() == 0)
            return;
        list = SceneryList2;
        count = ScnCount2;
    }
    if (MessageBox(this, "Do you want to delete selected scenery?", "OK?",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // The questions come first and the entries go last, after their rows: no row ever
    // points at an entry that is gone, even while a question is on screen.
    std::vector<TScenery*> doomed;
    doomed.reserve(static_cast<std::size_t>(list->SelCount()));
    for (int i = 0; i < list->Count(); ++i) {
        if (!list->Selected(i))
            continue;
        auto* entry = list->ObjectAs<TScenery>(i);
        if (IsDefaultScenery(entry) &&
            MessageBox(this, entry->Title + " is default scenery!! Delete ?", "Caution",
                       MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        doomed.push_back(entry);
    }
    RemoveRows(list, doomed);
    for (TScenery* entry : doomed)
        Vis->Remove(entry);
    SetCount(count, list);
}

void TKestroForm::QuerySaveScenery()
{
    if (!Vis->Modified)
        return;
    const std::string text = "Save changes to " + platform::ExtractFileName(VisFileName) + " ?";
    if (MessageBox(this, text, "Orvik Manager", MB_YESNO | MB_ICONWARNING) == IDYES)
        Save1Click();
}

void TKestroForm::OpenO1Click()
{
    QuerySaveScenery();
    OpenDialog1->InitialDir = Session.SceneryFolder() + "\\";
    if (!OpenDialog1->Execute())
        return;
    VisFileName = OpenDialog1->FileName;
    SceneryStale = true;
    LoadSceneryLists();
}

void TKestroForm::Save1Click()
{
    if (Vis->Loaded)
        Vis->Save();
}

void TKestroForm::SaveAs1Click()
{
    if (!Vis->Loaded)
        return;
    SaveDialog1->FileName = "untitled.vis";
    SaveDialog1->InitialDir = Session.SceneryFolder() + "\\";
    if (!SaveDialog1->Execute())
        return;
    Vis->SaveAs(SaveDialog1->FileName);
    VisFileName = SaveDialog1->FileName;
    SetCaption(VisFileNameLabel, platform::ExtractFileName(VisFileName));
}

void TKestroForm::VisFileNameLabelClick()
{
    VisInfoDialog->ShowModal();
}
