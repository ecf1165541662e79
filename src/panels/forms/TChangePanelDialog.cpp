// SPDX-License-Identifier: GPL-2.0-or-later
#include "panels/forms/TChangePanelDialog.h"

#include "app/Forms.h"
#include "app/TKestroForm.h"
#include "panels/TFSPanels.h"
#include "panels/forms/TPanelEditDialog.h"
#include "platform/CodePage.h"
#include "platform/Errors.h"
#include "platform/ui/Centre.h"
#include "platform/ui/Dialogs.h"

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
    setWindowTitle(QStringLiteral("Change Panel "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(520, 340);

    Label1 = new QLabel(QStringLiteral("Select Aircraft's Panel"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 200, 20);
    Name = new QLabel(QStringLiteral("Name"), this);
    Name->setObjectName(QStringLiteral("Name"));
    Name->setGeometry(12, 32, 400, 20);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(12, 56, 410, 228);
    ListView1->setColumnCount(4);
    ListView1->setHeaderLabels({QStringLiteral("Panel"), QStringLiteral("Description"), QStringLiteral("Info"),
                                QStringLiteral("Char")});
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The four columns fit the list's width beside a vertical scroll bar; "Char" is as
    // wide as its heading and takes whatever room is left over.
    ListView1->header()->setStretchLastSection(true);
    ListView1->header()->resizeSection(0, 84);
    ListView1->header()->resizeSection(1, 146);
    ListView1->header()->resizeSection(2, 100);
    ListView1->header()->resizeSection(3, 50);
    // Only a change of the selection counts as touching the list: the current item
    // that the view sets by itself when it gets the focus selects nothing.
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { ListView1Change(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded([this] { ListView1DblClick(); }); });

    Button3 = MakeButton(this, "Button3", QStringLiteral("Edit"), 432, 56);
    Button4 = MakeButton(this, "Button4", QStringLiteral("Add"), 432, 88);
    Button5 = MakeButton(this, "Button5", QStringLiteral("Delete"), 432, 120);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(12, 292, 496, 4);
    Button1 = MakeButton(this, "Button1", QStringLiteral("OK"), 348, 304);
    Button2 = MakeButton(this, "Button2", QStringLiteral("Cancel"), 432, 304);

    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
    connect(Button5, &QPushButton::clicked, this, [this] { Guarded([this] { Button5Click(); }); });
}

TFSPanel* TChangePanelDialog::EntryOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TFSPanel*>(item->data(0, EntryRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TChangePanelDialog::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void TChangePanelDialog::ShowColumns(QTreeWidgetItem* item, const TFSPanel& entry)
{
    item->setText(0, Decode(entry.PanelName));
    item->setText(1, Decode(entry.Description));
    item->setText(2, Decode(entry.Info));
    item->setText(3, entry.PanelChar ? Decode(std::string(1, entry.PanelChar)) : QString());
}

QTreeWidgetItem* TChangePanelDialog::AddItem(TFSPanel* entry)
{
    auto* item = new QTreeWidgetItem(ListView1);
    item->setData(0, EntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(entry)));
    ShowColumns(item, *entry);
    return item;
}

void TChangePanelDialog::FormShow()
{
    Accepted = 0;
    CentreOverOwner(this, KestroForm);
    ListView1->clear();
    ListView1->setFocus();
    Name->setText(Decode(NameCaption));
    // When several entries share the aircraft's character, the first one is chosen:
    // the list holds one selected item at most.
    QTreeWidgetItem* current = nullptr;
    for (const auto& entry : KestroForm->Panels->Entries) {
        QTreeWidgetItem* item = AddItem(entry.get());
        if (!current && static_cast<uint8_t>(entry->PanelChar) == PanelChar)
            current = item;
    }
    if (current) {
        ListView1->setCurrentItem(current);
        ListView1->scrollToItem(current);
    }
    // Last, so the notifications of the fill do not count as touching the list.
    Modified = false;
}

void TChangePanelDialog::FormClose()
{
    if (Accepted == 0)
        PanelChar = 0;
}

void TChangePanelDialog::ListView1Change()
{
    Modified = true;
}

void TChangePanelDialog::ListView1DblClick()
{
    Button3Click();
}

void TChangePanelDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainEnter(event) && focusWidget() == ListView1) {
        Guarded([this] { ListView1DblClick(); });
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

void TChangePanelDialog::Button1Click()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected && PanelChar != PanelManagerMark) {
        MessageBox(this, "You must select any panel.", "Orvik Manger", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!Modified) {
        Close();
        return;
    }
    if (MessageBox(this, "Save changes to simulator?", "Orvik Manger", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        Close();
        return;
    }
    try {
        KestroForm->Panels->Save();
    } catch (const platform::PlatformError& error) {
        // Not a confirmed save: nothing goes into the aircraft's file, the changes stay
        // in memory, and the dialog stays open to try again or cancel.
        ShowErrorBox(error);
        return;
    }
    if (PanelChar != PanelManagerMark)
        PanelChar = static_cast<uint8_t>(EntryOf(selected)->PanelChar);
    Accepted = 1;
    Close();
}

void TChangePanelDialog::Button2Click()
{
    Close();
}

void TChangePanelDialog::Button3Click()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected)
        return;
    PanelEditDialog->EditPanel = EntryOf(selected);
    PanelEditDialog->ShowModal();
    if (!PanelEditDialog->EditPanel)
        return;
    ShowColumns(selected, *PanelEditDialog->EditPanel);
    Modified = true;
}

void TChangePanelDialog::Button4Click()
{
    PanelEditDialog->EditPanel = nullptr;
    PanelEditDialog->ShowModal();
    if (!PanelEditDialog->EditPanel)
        return;
    std::unique_ptr<TFSPanel> added = PanelEditDialog->TakeNewPanel();
    if (!added)
        return;
    auto& entries = KestroForm->Panels->Entries;
    entries.push_back(std::move(added));
    AddItem(entries.back().get());
    Modified = true;
}

void TChangePanelDialog::Button5Click()
{
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected)
        return;
    if (MessageBox(this, "Delete this panel?", "Caution", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    TFSPanel* entry = EntryOf(selected);
    if (entry->IsDefault
        && MessageBox(this, "This Panel is default! Delete?", "Caution", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // The item goes first: it must not outlive the entry it points at.
    delete selected;
    KestroForm->Panels->Remove(entry);
    Modified = true;
}
