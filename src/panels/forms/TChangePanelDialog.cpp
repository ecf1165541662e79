// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TChangePanelDialog.h"

#include "forms/WriterGuard.h"
#include "panels/PanelMessages.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TPanelEditDialog.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/ui/Centre.h"
#include "platform/ui/DialogMessages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShownMessage.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <utility>

using namespace platform::ui;

namespace {

constexpr int EntryRole = Qt::UserRole;

// The panel character that selects the Panel Manager mode and pre-selects nothing: a
// panel line's first character is never a tab, so no entry has it.
constexpr uint8_t PanelManagerMark = 9;

QString Decode(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 75, 25);
    return button;
}

} // namespace

TChangePanelDialog::TChangePanelDialog(QWidget* owner)
    : TForm(owner)
{
    setObjectName(QStringLiteral("ChangePanelDialog"));
    setWindowTitle(tr("Change Panel "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(520, 340);

    selectLabel_ = new QLabel(tr("Select Aircraft's Panel"), this);
    selectLabel_->setObjectName(QStringLiteral("Label1"));
    selectLabel_->setGeometry(12, 10, 200, 20);
    name_ = new QLabel(tr("Name"), this);
    name_->setObjectName(tr("Name"));
    name_->setGeometry(12, 32, 400, 20);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setGeometry(12, 56, 410, 228);
    list_->setColumnCount(4);
    list_->setHeaderLabels({tr("Panel"), tr("Description"), tr("Info"),
                            tr("Char")});
    list_->setRootIsDecorated(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The four columns fit the list's width beside a vertical scroll bar; "Char" is as
    // wide as its heading and takes whatever room is left over.
    list_->header()->setStretchLastSection(true);
    list_->header()->resizeSection(0, 84);
    list_->header()->resizeSection(1, 146);
    list_->header()->resizeSection(2, 100);
    list_->header()->resizeSection(3, 50);
    // Only a change of the selection counts as touching the list: the current item
    // that the view sets by itself when it gets the focus selects nothing.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { ListChanged(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { EditClick(); }); });

    edit_ = MakeButton(this, "Button3", tr("Edit"), 432, 56);
    add_ = MakeButton(this, "Button4", tr("Add"), 432, 88);
    delete_ = MakeButton(this, "Button5", tr("Delete"), 432, 120);
    bevel_ = new QFrame(this);
    bevel_->setObjectName(QStringLiteral("Bevel1"));
    bevel_->setFrameShape(QFrame::HLine);
    bevel_->setFrameShadow(QFrame::Sunken);
    bevel_->setGeometry(12, 292, 496, 4);
    ok_ = MakeButton(this, "Button1", tr("OK"), 348, 304);
    cancel_ = MakeButton(this, "Button2", tr("Cancel"), 432, 304);

    connect(ok_, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Close(); });
    connect(edit_, &QPushButton::clicked, this, [this] { Guarded([this] { EditClick(); }); });
    connect(add_, &QPushButton::clicked, this, [this] { Guarded([this] { AddClick(); }); });
    connect(delete_, &QPushButton::clicked, this, [this] { Guarded([this] { DeleteClick(); }); });

    // Made after the dialog's own controls, so the tab order stays theirs.
    editDialog_ = new TPanelEditDialog(this);
}

std::optional<uint8_t> TChangePanelDialog::Choose(panels::TFSPanels& set, const std::string& panelFiles,
                                                  const std::string& aircraftTitle, uint8_t current)
{
    if (!Run(set, panelFiles, aircraftTitle, current))
        return std::nullopt;
    return panelChar_;
}

bool TChangePanelDialog::Manage(panels::TFSPanels& set, const std::string& panelFiles)
{
    return Run(set, panelFiles, "Panel Manager", PanelManagerMark);
}

bool TChangePanelDialog::Run(panels::TFSPanels& set, const std::string& panelFiles, const std::string& caption,
                             uint8_t panelChar)
{
    set_ = &set;
    panelFiles_ = panelFiles;
    caption_ = caption;
    panelChar_ = panelChar;
    ShowModal();
    // The rows point at entries of the set, which the caller keeps.
    list_->clear();
    set_ = nullptr;
    return accepted_;
}

panels::TFSPanel* TChangePanelDialog::EntryOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, EntryRole).value<panels::TFSPanel*>() : nullptr;
}

QTreeWidgetItem* TChangePanelDialog::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void TChangePanelDialog::ShowColumns(QTreeWidgetItem* item, const panels::TFSPanel& entry)
{
    item->setText(0, Decode(entry.PanelName));
    item->setText(1, Decode(entry.Description));
    // Info is the maker's name of a built-in panel or our own "User Defined".
    item->setText(2, entry.IsDefault ? Decode(entry.Info) : Shown(panels::texts::UserDefined));
    item->setText(3, entry.PanelChar ? Decode(std::string(1, entry.PanelChar)) : QString());
}

QTreeWidgetItem* TChangePanelDialog::AddItem(panels::TFSPanel* entry)
{
    auto* item = new QTreeWidgetItem(list_);
    item->setData(0, EntryRole, QVariant::fromValue(entry));
    ShowColumns(item, *entry);
    return item;
}

void TChangePanelDialog::FormShow()
{
    accepted_ = false;
    CentreOverOwner(this, parentWidget());
    list_->clear();
    list_->setFocus();
    // The aircraft's title is its file's text; only the manager's own caption is ours.
    name_->setText(panelChar_ == PanelManagerMark ? tr("Panel Manager") : Decode(caption_));
    // When several entries share the aircraft's character, the first one is chosen:
    // the list holds one selected item at most.
    QTreeWidgetItem* current = nullptr;
    for (const auto& entry : set_->Entries) {
        QTreeWidgetItem* item = AddItem(entry.get());
        if (!current && static_cast<uint8_t>(entry->PanelChar) == panelChar_)
            current = item;
    }
    if (current) {
        list_->setCurrentItem(current);
        list_->scrollToItem(current);
    }
    // Last, so the notifications of the fill do not count as touching the list.
    modified_ = false;
}

void TChangePanelDialog::ListChanged()
{
    modified_ = true;
}

void TChangePanelDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter in the list does what a double-click does.
    if (IsPlainEnter(event) && focusWidget() == list_) {
        Guarded([this] { EditClick(); });
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void TChangePanelDialog::OkClick()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected && panelChar_ != PanelManagerMark) {
        MessageBox(this, panels::texts::SelectAPanel, panels::texts::ChangePanelCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!modified_) {
        Close();
        return;
    }
    if (MessageBox(this, panels::texts::SaveToSimulator, panels::texts::ChangePanelCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        Close();
        return;
    }
    // Refused, the dialog stays open with the changes, as after a failed save.
    const forms::WriterGuard writing(this, set_->Folder, tr("Saving the panel set"));
    // Another program may have written the panel set since it was loaded. A file that
    // cannot be read now is left to the save, which reports why it cannot be written.
    platform::DiskChange change = platform::DiskChange::Unchanged;
    try {
        change = set_->DiskChangeSinceLoad();
    } catch (const platform::FileOpenError&) {
    }
    if (change == platform::DiskChange::Changed || change == platform::DiskChange::Gone) {
        const int answer = AskSaveOverChangedFile(this, set_->FileName());
        if (answer == IDRELOAD) {
            // The set as the other program left it; the changes made here are gone,
            // and the list shows the set anew for the user to choose again.
            set_->Load(set_->Folder);
            FormShow();
            return;
        }
        if (answer != IDYES) {
            Close(); // nothing saved, nothing written into the aircraft; the changes stay in memory
            return;
        }
    }
    try {
        set_->Save();
    } catch (const platform::PlatformError& error) {
        // Not a confirmed save: nothing goes into the aircraft's file, the changes stay
        // in memory, and the dialog stays open to try again or cancel.
        ShowErrorBox(error);
        return;
    }
    if (panelChar_ != PanelManagerMark)
        panelChar_ = static_cast<uint8_t>(EntryOf(selected)->PanelChar);
    accepted_ = true;
    Close();
}

void TChangePanelDialog::EditClick()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected)
        return;
    panels::TFSPanel* entry = EntryOf(selected);
    if (!editDialog_->Edit(*entry, *set_, panelFiles_))
        return;
    ShowColumns(selected, *entry);
    modified_ = true;
}

void TChangePanelDialog::AddClick()
{
    std::unique_ptr<panels::TFSPanel> added = editDialog_->Create(*set_, panelFiles_);
    if (!added)
        return;
    set_->Entries.push_back(std::move(added));
    AddItem(set_->Entries.back().get());
    modified_ = true;
}

void TChangePanelDialog::DeleteClick()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected)
        return;
    if (MessageBox(this, panels::texts::DeletePanel, platform::ui::texts::Caution, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    panels::TFSPanel* entry = EntryOf(selected);
    if (entry->IsDefault
        && MessageBox(this, panels::texts::DeleteDefaultPanel, platform::ui::texts::Caution,
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The item goes first: it must not outlive the entry it points at.
    delete selected;
    set_->Remove(entry);
    modified_ = true;
}
