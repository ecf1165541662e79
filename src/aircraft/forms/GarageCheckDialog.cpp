// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/forms/GarageCheckDialog.h"

#include "aircraft/GarageMessages.h"
#include "platform/CodePage.h"
#include "platform/ui/Centre.h"
#include "platform/ui/ShownMessage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns the bytes of an archive or file name into a QString: Cp932ToUtf8 gives UTF-8, which
// QString::fromStdString then reads.
QString Decode(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

// A heading with its count, then one name a line, indented.
void Section(QString& text, const messages::Text& heading, const std::vector<std::string>& lines)
{
    // The heading's one argument is the number of lines, so an empty list still gets its heading,
    // with a count of 0.
    text += platform::ui::Shown(messages::Message(heading, {lines.size()})) + u'\n';
    for (const std::string& line : lines)
        text += QStringLiteral("    ") + Decode(line) + u'\n';
    // A blank line parts this section from the next.
    text += u'\n';
}

} // namespace

// Both branches pass the archive count and the .air file count as the first two arguments;
// report.cancelled chooses the variant of the text in each.
messages::Message GarageCheckDialog::Summary(const aircraft::GarageReport& report)
{
    using messages::Message;
    namespace texts = aircraft::texts;
    // Each entry of each of the four lists counts once: 2 damaged entries and 1 archive without
    // aircraft make 3 findings. The cast suits Message::Counted.
    const auto findings = static_cast<long long>(report.damaged.size() + report.archivesWithoutAir.size()
                                                 + report.airWithoutArchive.size()
                                                 + report.archivesWithoutAircraft.size());
    const Message archives = Message::Counted(texts::ArchivesCount, static_cast<long long>(report.archives));
    const Message airFiles = Message::Counted(texts::AirFilesCount, static_cast<long long>(report.airFiles));
    // With nothing found the total is not passed, and the clean text stands without a count.
    if (findings == 0)
        return Message(report.cancelled ? texts::GarageCancelledClean : texts::GarageClean, {archives, airFiles});
    return Message::Counted(report.cancelled ? texts::GarageCancelledFindings : texts::GarageFindings, findings,
                            {archives, airFiles});
}

QString GarageCheckDialog::Findings(const aircraft::GarageReport& report)
{
    std::vector<std::string> damaged;
    // A damaged entry reads archive, then the member in parentheses when one is named, then the
    // reason, as in "x.lzh (y.air): reason"; with no member it is "x.lzh: reason".
    for (const auto& d : report.damaged)
        damaged.push_back(d.archive + (d.member.empty() ? "" : " (" + d.member + ")") + ": " + d.reason);
    QString text;
    // The sections keep a fixed order, damaged archives first, and each is written even when its
    // list is empty.
    Section(text, aircraft::texts::DamagedArchives, damaged);
    Section(text, aircraft::texts::ArchivesWithoutAir, report.archivesWithoutAir);
    Section(text, aircraft::texts::AirWithoutArchive, report.airWithoutArchive);
    Section(text, aircraft::texts::ArchivesWithoutAircraft, report.archivesWithoutAircraft);
    return text;
}

// The three widgets are children of the dialog, so they are deleted with it.
GarageCheckDialog::GarageCheckDialog(QWidget* owner)
    : TForm(owner)
    , summary_(new QLabel(this))
    , findings_(new QPlainTextEdit(this))
    , okButton_(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("GarageCheckDialog"));
    setWindowTitle(tr("Check Garage"));
    resize(520, 400);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setReadOnly(true);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    // Stretch 1 gives the findings box all extra height; the summary and the button keep their
    // own.
    layout->addWidget(findings_, 1);
    layout->addWidget(okButton_, 0, Qt::AlignRight);
    connect(okButton_, &QPushButton::clicked, this, [this] { Close(); });
}

// Both texts are set before ShowModal, so the window opens filled, and each call replaces what an
// earlier report left.
void GarageCheckDialog::Execute(const aircraft::GarageReport& report)
{
    summary_->setText(platform::ui::Shown(Summary(report)));
    findings_->setPlainText(Findings(report));
    ShowModal();
}

void GarageCheckDialog::FormShow()
{
    // Centred over its parent each time it is shown, with focus on OK, which is also the default
    // button.
    platform::ui::CentreOverOwner(this, parentWidget());
    okButton_->setFocus();
}
