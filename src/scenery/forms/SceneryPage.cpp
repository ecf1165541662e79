// SPDX-License-Identifier: GPL-2.0-or-later
#include "scenery/forms/SceneryPage.h"

#include "scenery/forms/SceneryPageMessages.h"
#include "forms/PageMessages.h"
#include "forms/WriterGuard.h"
#include "history/UndoHistory.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/WinPath.h"
#include "platform/ui/Dialogs.h"
#include "scenery/LibraryMessages.h"
#include "scenery/SceneryUndo.h"
#include "scenery/TScenery.h"
#include "scenery/TVis.h"
#include "scenery/forms/TVisInfoDialog.h"
#include "session/Session.h"

#include <QPushButton>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace platform::ui;

namespace {

using namespace scenery::texts;

const forms::TwoListPage::Names PageNames{"ScenerySheet", "SceneryList1", "SceneryList2", "ScnCount1", "ScnCount2",
                                          "SceneryBtn1",  "SceneryBtn2",  "SceneryBtn3", "SceneryFilter"};

} // namespace

SceneryPage::SceneryPage(scenery::TVis& library, const session::Session& session, TVisInfoDialog& information,
                         history::UndoHistory& history, QWidget* parent)
    : TwoListPage(tr("Scenery"), PageNames, parent)
    , library_(library)
    , session_(session)
    , information_(information)
    , history_(history)
    , libraryName_(AddButton("VisFileNameLabel", QString(), 242))
    , openDialog_(std::make_unique<TFileDialog>(TFileDialog::Kind::Open, "OpenDialog1", this))
    , saveDialog_(std::make_unique<TFileDialog>(TFileDialog::Kind::Save, "SaveDialog1", this))
{
    openDialog_->Filter = std::string(QT_TRANSLATE_NOOP("FileDialog", "VIS File")) + "|*.VIS";
    saveDialog_->Filter = std::string(QT_TRANSLATE_NOOP("FileDialog", "VIS File")) + "|*.VIS";
    saveDialog_->DefaultExt = "vis";
    saveDialog_->FileName = "untitled.vis";
    FilterByTitleOnly(); // areas are no files
    // Lists first, then wake before sleep, the library's name, delete.
    setTabOrder(&Available(), &Sleeping());
    setTabOrder(&Sleeping(), &ToAvailableButton());
    setTabOrder(&ToAvailableButton(), &ToSleepingButton());
    setTabOrder(&ToSleepingButton(), libraryName_);
    setTabOrder(libraryName_, &DeleteButton());

    connect(&ToSleepingButton(), &QPushButton::clicked, this, [this] { Guarded([this] { SleepSelected(); }); });
    connect(&ToAvailableButton(), &QPushButton::clicked, this, [this] { Guarded([this] { WakeSelected(); }); });
    connect(&DeleteButton(), &QPushButton::clicked, this, [this] { Guarded([this] { DeleteSelected(); }); });
    connect(libraryName_, &QPushButton::clicked, this, [this] { Guarded([this] { ShowInformation(); }); });
}

SceneryPage::~SceneryPage() = default;

void SceneryPage::SetLibraryFile(const std::string& path)
{
    libraryFile_ = path;
    MarkStale();
}

void SceneryPage::ShowLibraryName(const std::string& text)
{
    // A file name may hold "&", which a button would take for a mnemonic.
    QString shown = QString::fromStdString(platform::Cp932ToUtf8(text));
    libraryName_->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void SceneryPage::Fill()
{
    // The rows point at the entries that the load is about to destroy.
    Available().Clear();
    Sleeping().Clear();
    const scenery::TVis::LoadResult result = library_.Load(libraryFile_);
    history_.Drop(history::StepKind::Scenery); // their entries are gone
    if (result != scenery::TVis::LoadResult::Ok) {
        libraryName_->setText(tr("Can't Load."));
        ShowCounts();
        if (result == scenery::TVis::LoadResult::Refused)
            MessageBox(this, library_.LoadFailure(), scenery::texts::CannotLoad, MB_OK | MB_ICONSTOP);
        return;
    }
    ShowLibraryName(platform::AnsiUpperCase(platform::ExtractFileName(libraryFile_)));
    ShowEntries();
    Filled();
}

void SceneryPage::ShowEntries()
{
    if (!library_.Loaded)
        return;
    Available().Clear();
    Sleeping().Clear();
    Available().BeginUpdate();
    Sleeping().BeginUpdate();
    ListModel();
    Available().EndUpdate();
    Sleeping().EndUpdate();
    ShowCounts();
}

void SceneryPage::ListModel()
{
    for (const auto& entry : library_.Entries()) {
        forms::AddonList& list = entry->GetState() != 0 ? Available() : Sleeping();
        AddRow(list, *entry);
    }
}

// Putting default scenery to sleep needs a Yes; a No leaves its row selected.
void SceneryPage::MoveSelected(forms::AddonList& from, forms::AddonList& to, bool toSleeping)
{
    std::vector<scenery::TScenery*> moved;
    std::vector<std::pair<scenery::TScenery*, std::uint8_t>> before;
    for (scenery::TScenery* entry : SelectedEntries<scenery::TScenery>(from)) {
        if (toSleeping && entry->IsDefault()
            && MessageBox(this, messages::Message(SleepDefault, {entry->Title}), messages::Message(CautionCaption),
                          MB_YESNO | MB_ICONWARNING)
                != IDYES)
            continue;
        before.emplace_back(entry, entry->State);
        if (toSleeping)
            entry->Sleep();
        else
            entry->Wake();
        moved.push_back(entry);
        AddRow(to, *entry);
    }
    RemoveRows(from, moved);
    ShowCounts();
    if (!before.empty())
        history_.Record(std::make_unique<scenery::SceneryStateStep>(std::move(before), toSleeping));
}

void SceneryPage::SleepSelected()
{
    MoveSelected(Available(), Sleeping(), true);
}

void SceneryPage::WakeSelected()
{
    MoveSelected(Sleeping(), Available(), false);
}

void SceneryPage::DeleteSelected()
{
    forms::AddonList* list = ListWithSelection();
    if (!list)
        return;
    if (MessageBox(this, messages::Message(AskDeleteScenery), messages::Message(forms::AskCaption),
                   MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;

    // The questions come first and the entries go last, after their rows: no row ever
    // points at an entry that is gone, even while a question is on screen.
    std::vector<scenery::TScenery*> doomed;
    for (scenery::TScenery* entry : SelectedEntries<scenery::TScenery>(*list)) {
        if (entry->IsDefault()
            && MessageBox(this, messages::Message(DeleteDefault, {entry->Title}), messages::Message(CautionCaption),
                          MB_YESNO | MB_ICONWARNING)
                != IDYES)
            continue;
        doomed.push_back(entry);
    }
    RemoveRows(*list, doomed);
    std::vector<scenery::TVis::Detached> deleted;
    for (scenery::TScenery* entry : doomed)
        deleted.push_back(library_.Detach(entry));
    ShowCount(*list);
    if (!deleted.empty())
        history_.Record(std::make_unique<scenery::SceneryDeleteStep>(library_, std::move(deleted)));
}

void SceneryPage::QuerySave()
{
    if (!library_.Modified)
        return;
    if (MessageBox(this, messages::Message(AskSave, {platform::ExtractFileName(libraryFile_)}),
                   messages::Message(forms::ProgramCaption), MB_YESNO | MB_ICONWARNING)
        == IDYES)
        SaveLibrary();
}

void SceneryPage::OpenLibrary()
{
    QuerySave();
    openDialog_->InitialDir = session_.SceneryFolder() + "\\";
    if (!openDialog_->Execute())
        return;
    SetLibraryFile(openDialog_->FileName);
    Refresh();
}

void SceneryPage::SaveLibrary()
{
    if (!library_.Loaded)
        return;
    // Taken before the check for another program's changes: another run of ours
    // cannot save between the check and the save.
    const forms::WriterGuard writing(this, session_.SimFolder(), tr("Saving the scenery library"));
    if (!MayOverwrite())
        return;
    library_.Save();
    history_.Drop(history::StepKind::Scenery);
}

// Another program (the simulator's own tools, an editor) may have written the library
// since it was loaded; its changes are not lost without the user's word. A file that
// cannot be read now is left to the save, which reports why it cannot be written.
bool SceneryPage::MayOverwrite()
{
    platform::DiskChange change = platform::DiskChange::Unchanged;
    try {
        change = library_.DiskChangeSinceLoad();
    } catch (const platform::FileOpenError&) {
    }
    if (change != platform::DiskChange::Changed && change != platform::DiskChange::Gone)
        return true;
    const int answer = AskSaveOverChangedFile(this, library_.FileName);
    if (answer == IDRELOAD) {
        SetLibraryFile(library_.FileName);
        Refresh();
    }
    return answer == IDYES; // No keeps the changes in memory and writes nothing
}

void SceneryPage::SaveLibraryAs()
{
    if (!library_.Loaded)
        return;
    saveDialog_->FileName = "untitled.vis";
    saveDialog_->InitialDir = session_.SceneryFolder() + "\\";
    if (!saveDialog_->Execute())
        return;
    const forms::WriterGuard writing(this, session_.SimFolder(), tr("Saving the scenery library"));
    library_.SaveAs(saveDialog_->FileName);
    history_.Drop(history::StepKind::Scenery);
    libraryFile_ = saveDialog_->FileName;
    ShowLibraryName(platform::ExtractFileName(libraryFile_));
}

void SceneryPage::ShowInformation()
{
    information_.Execute(library_);
}
