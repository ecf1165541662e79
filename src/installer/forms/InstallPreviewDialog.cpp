// SPDX-License-Identifier: GPL-2.0-or-later
#include "installer/forms/InstallPreviewDialog.h"

#include "installer/Source.h"
#include "installer/SourceWalker.h"
#include "platform/CodePage.h"
#include "platform/ui/ShownMessage.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using installer::FileStatus;
using installer::PlanRow;
using installer::RowKind;

namespace {

// What is shown of a document: enough to read it, not a whole book.
constexpr std::size_t DocumentShownBytes = 256 * 1024;

// The item data role that holds a top item's index into the plan's rows.
constexpr int RowRole = Qt::UserRole + 1;

// Plan titles, paths and document bytes are CP932; they are converted to UTF-8, then to a QString.
QString Decode(const std::string& cp932)
{
    return QString::fromStdString(platform::Cp932ToUtf8(cp932));
}

// Other, and any value the switch does not list, falls through to the "Other" label after it.
QString KindName(RowKind kind)
{
    switch (kind) {
    case RowKind::Aircraft:
        return InstallPreviewDialog::tr("Aircraft");
    case RowKind::Situation:
        return InstallPreviewDialog::tr("Situation");
    case RowKind::Panel:
        return InstallPreviewDialog::tr("Panel");
    case RowKind::Document:
        return InstallPreviewDialog::tr("Document");
    case RowKind::Scenery:
        return InstallPreviewDialog::tr("Scenery");
    case RowKind::Other:
        break;
    }
    return InstallPreviewDialog::tr("Other");
}

// NotInstalled, and any value the switch does not list, falls through to "Not installed".
QString StatusName(FileStatus status)
{
    switch (status) {
    case FileStatus::New:
        return InstallPreviewDialog::tr("New");
    case FileStatus::Same:
        return InstallPreviewDialog::tr("Same bytes: skipped");
    case FileStatus::Differs:
        return InstallPreviewDialog::tr("Differs: tick to replace");
    case FileStatus::Clash:
        return InstallPreviewDialog::tr("Another add-on's: refused unless ticked");
    case FileStatus::NotInstalled:
        break;
    }
    return InstallPreviewDialog::tr("Not installed");
}

// Where a file goes: "PILOTS\C172.AIR", or into the garage's archive when asleep.
QString Target(const installer::PlannedFile& file)
{
    // An empty folder means no target; Fill then shows the member alone.
    if (file.folder.empty())
        return {};
    // Folder "PILOTS" and name "C172.AIR" join as "PILOTS\C172.AIR" before decoding.
    const QString path = Decode(file.folder + "\\" + file.name);
    return file.packed ? InstallPreviewDialog::tr("packed into %1").arg(path) : path;
}

// A row whose ticked box also allows replacing what is in the way.
bool NeedsReplace(const PlanRow& row)
{
    return row.status == FileStatus::Differs || row.status == FileStatus::Clash;
}

// Whether the row's box shows ticked: ticked, and allowed to replace what it must.
bool ShownTicked(const PlanRow& row)
{
    // A Differs or Clash row ticked without replace shows unticked, so the box never claims a
    // replace the plan does not hold.
    return row.ticked && (!NeedsReplace(row) || row.replace);
}

// The note is added as a child of `parent`, which owns it; it spans both columns.
QTreeWidgetItem* NoteItem(QTreeWidgetItem& parent, const QString& text)
{
    auto* item = new QTreeWidgetItem(&parent, {text});
    item->setToolTip(0, text); // a long note is cut at the window's edge
    QFont italic = item->font(0);
    italic.setItalic(true);
    item->setFont(0, italic);
    item->setFirstColumnSpanned(true);
    return item;
}

} // namespace

// Every widget is parented to the dialog. The document pane stays hidden until a document is
// shown, and Show Document stays disabled until a document row is current.
InstallPreviewDialog::InstallPreviewDialog(QWidget* owner)
    : TForm(owner)
    , source_(new QLabel(this))
    , rows_(new QTreeWidget(this))
    , asleep_(new QCheckBox(tr("Install aircraft and situations asleep (packed into the garage)"), this))
    , show_(new QPushButton(tr("Show Document"), this))
    , document_(new QPlainTextEdit(this))
    , install_(new QPushButton(tr("Install"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("InstallPreviewDialog"));
    setWindowTitle(tr("Install Add-ons"));
    resize(720, 520);
    source_->setObjectName(QStringLiteral("Source"));
    source_->setWordWrap(true);
    rows_->setObjectName(QStringLiteral("Rows"));
    rows_->setColumnCount(2);
    rows_->setHeaderLabels({tr("Add-on and its files"), tr("Status")});
    rows_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    rows_->header()->setStretchLastSection(false);
    rows_->header()->resizeSection(1, 240);
    asleep_->setObjectName(QStringLiteral("AsleepCheck"));
    show_->setObjectName(QStringLiteral("ShowDocumentButton"));
    show_->setEnabled(false);
    document_->setObjectName(QStringLiteral("DocumentText"));
    document_->setReadOnly(true);
    document_->setVisible(false);
    install_->setObjectName(QStringLiteral("InstallButton"));
    install_->setDefault(true);
    cancel_->setObjectName(QStringLiteral("CancelButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source_);
    layout->addWidget(rows_, 3);
    layout->addWidget(document_, 2);
    layout->addWidget(asleep_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(show_);
    buttons->addStretch(1);
    buttons->addWidget(install_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(rows_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { ItemChanged(item); });
    // File and note items carry no RowRole, so the handler climbs to the top item before reading
    // the row index.
    connect(rows_, &QTreeWidget::currentItemChanged, this, [this] {
        const QTreeWidgetItem* item = rows_->currentItem();
        while (item && item->parent())
            item = item->parent();
        show_->setEnabled(item && plan_
                          && plan_->rows[item->data(0, RowRole).toULongLong()].kind == RowKind::Document);
    });
    connect(show_, &QPushButton::clicked, this, [this] { ShowSelectedDocument(); });
    connect(asleep_, &QCheckBox::toggled, this, [this](bool on) { SetAsleep(on); });
    connect(install_, &QPushButton::clicked, this, [this] { InstallButtonClick(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

// The plan, the replanner and the archiver are held only while ShowModal runs and are reset after
// it returns; SetAsleep checks plan_ for null.
bool InstallPreviewDialog::Execute(installer::Plan& plan, const Replanner& replan, archiver::ArchiverLink* archiver)
{
    plan_ = &plan;
    replan_ = &replan;
    archiver_ = archiver;
    accepted_ = false;
    QStringList sources;
    for (const auto& source : plan.sources)
        sources << QString::fromStdString(source.string());
    source_->setText(tr("Installing from %1").arg(sources.join(QStringLiteral(", "))));
    {
        // Keeps the toggled signal from reaching SetAsleep while the box is set to the plan's own
        // value.
        const QSignalBlocker quiet(asleep_);
        asleep_->setChecked(plan.asleep);
    }
    // Clears the text and hides the pane, so a document from an earlier Execute is not shown.
    document_->clear();
    document_->setVisible(false);
    Fill();
    ShowModal();
    plan_ = nullptr;
    replan_ = nullptr;
    archiver_ = nullptr;
    return accepted_;
}

void InstallPreviewDialog::Fill()
{
    // Setting check states below emits itemChanged; filling_ makes ItemChanged ignore those
    // signals, so the fill cannot write back into the plan.
    filling_ = true;
    rows_->clear();
    for (std::size_t i = 0; i < plan_->rows.size(); ++i) {
        const PlanRow& row = plan_->rows[i];
        auto* item = new QTreeWidgetItem(rows_);
        // Only top items store their plan index; every handler maps an item back to plan_->rows
        // through it.
        item->setData(0, RowRole, QVariant::fromValue<qulonglong>(i));
        item->setText(0, tr("%1: %2").arg(KindName(row.kind), Decode(row.title)));
        item->setText(1, StatusName(row.status));
        // A row with nothing to write has no box.
        if (row.Installable() && row.status != FileStatus::Same)
            item->setCheckState(0, ShownTicked(row) ? Qt::Checked : Qt::Unchecked);
        else
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        // Each file becomes a child showing "member → target", or only the member when Target is
        // empty.
        for (const installer::PlannedFile& file : row.files) {
            const QString target = Target(file);
            const QString member = QString::fromStdString(file.member);
            new QTreeWidgetItem(item, {target.isEmpty() ? member : tr("%1 → %2").arg(member, target),
                                       StatusName(file.status)});
        }
        if (!row.note.Empty())
            NoteItem(*item, platform::ui::Shown(row.note));
        if (row.panel)
            NoteItem(*item, platform::ui::Shown(row.panel->note));
        // Installable rows open to show their files, except documents, which stay folded.
        item->setExpanded(row.Installable() && row.kind != RowKind::Document);
    }
    // The refusals item has no RowRole and no box, and UpdateInstallButton keeps Install disabled
    // while any refusal exists.
    if (!plan_->refusals.empty()) {
        auto* refused = new QTreeWidgetItem(rows_, {tr("Refused members: nothing can be installed from here")});
        refused->setFirstColumnSpanned(true);
        for (const messages::Message& refusal : plan_->refusals)
            NoteItem(*refused, platform::ui::Shown(refusal));
        refused->setExpanded(true);
    }
    // Cleared before UpdateInstallButton, so later box changes reach ItemChanged again.
    filling_ = false;
    UpdateInstallButton();
}

void InstallPreviewDialog::ItemChanged(QTreeWidgetItem* item)
{
    // itemChanged also fires for text changes, so the row is always reread from the check state.
    // Children and boxless rows are skipped.
    if (filling_ || item->parent() || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    PlanRow& row = plan_->rows[item->data(0, RowRole).toULongLong()];
    row.ticked = item->checkState(0) == Qt::Checked;
    // Ticking a Differs or Clash row also allows the replace, and unticking withdraws it; other
    // rows never get replace.
    row.replace = row.ticked && NeedsReplace(row);
    UpdateInstallButton();
}

void InstallPreviewDialog::UpdateInstallButton()
{
    bool any = false;
    for (const PlanRow& row : plan_->rows)
        any = any || row.Goes();
    // Install needs at least one row that Goes and no refused member at all.
    install_->setEnabled(any && plan_->refusals.empty());
}

// Setting the check state emits itemChanged, so ItemChanged updates the plan just as a click
// would. A row without a box is left as it is.
void InstallPreviewDialog::SetTicked(std::size_t row, bool ticked)
{
    for (int i = 0; i < rows_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = rows_->topLevelItem(i);
        if (item->data(0, RowRole).toULongLong() == row && (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Reached from tests and from the box's toggled signal. When the box differs, setting it emits
// toggled and re-enters here with the box already matching.
void InstallPreviewDialog::SetAsleep(bool asleep)
{
    if (asleep_->isChecked() != asleep) {
        asleep_->setChecked(asleep); // comes back here through its signal
        return;
    }
    // Does nothing outside Execute or when the plan already has this setting.
    if (!plan_ || plan_->asleep == asleep)
        return;
    // The plan is made again, since the targets change; the user's ticks stay.
    installer::Plan again = (*replan_)(asleep);
    // Ticks carry over by position, only where the title and kind at the same index match. Other
    // rows keep the new plan's ticks.
    for (std::size_t i = 0; i < again.rows.size() && i < plan_->rows.size(); ++i) {
        if (again.rows[i].title == plan_->rows[i].title && again.rows[i].kind == plan_->rows[i].kind) {
            again.rows[i].ticked = plan_->rows[i].ticked;
            again.rows[i].replace = plan_->rows[i].replace;
        }
    }
    *plan_ = std::move(again);
    // Rebuilds the tree from the new plan. The new targets are shown, and so are the restored
    // ticks through ShownTicked.
    Fill();
}

// Climbs to the top item, as the currentItemChanged handler does, to find the row index.
void InstallPreviewDialog::ShowSelectedDocument()
{
    const QTreeWidgetItem* item = rows_->currentItem();
    while (item && item->parent())
        item = item->parent();
    if (item)
        ShowDocument(item->data(0, RowRole).toULongLong());
}

void InstallPreviewDialog::ShowDocument(std::size_t row)
{
    // The document row's first file is the one shown.
    const installer::PlannedFile& file = plan_->rows.at(row).files.at(0);
    std::string bytes;
    QString text;
    try {
        // A new walker reads the source afresh on each showing.
        installer::SourceWalker walker(archiver_);
        walker.Walk(plan_->sources.at(file.source), [&](const installer::Entry& entry, installer::Content& content) {
            // Matches by member name and file type. If none matches, bytes stays empty and the
            // pane shows empty text.
            if (entry.name == file.member && entry.type == installer::EntryType::File)
                bytes = content.Head(DocumentShownBytes);
        });
        text = Decode(bytes);
        // Dropping CR keeps CRLF line ends from showing as doubled breaks.
        text.remove(u'\r');
    } catch (const installer::SourceError& error) {
        // A source that cannot be read shows its reason in the pane in place of the text.
        text = platform::ui::Shown(error.Reason());
    }
    document_->setPlainText(text);
    document_->setVisible(true);
}

QString InstallPreviewDialog::DocumentText() const
{
    return document_->toPlainText();
}

void InstallPreviewDialog::InstallButtonClick()
{
    // Execute returns accepted_ once the dialog has closed.
    accepted_ = true;
    Close();
}

void InstallPreviewDialog::CancelButtonClick()
{
    accepted_ = false;
    Close();
}
