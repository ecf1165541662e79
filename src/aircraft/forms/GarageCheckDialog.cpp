// SPDX-License-Identifier: GPL-2.0-or-later
#include "aircraft/forms/GarageCheckDialog.h"

#include "platform/CodePage.h"
#include "platform/ui/Centre.h"
#include "platform/ui/MessageText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Decode(const std::string& bytes)
{
    return QString::fromStdString(platform::Cp932ToUtf8(bytes));
}

std::string Counted(std::size_t count, const std::string& singular, const std::string& plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

void Section(std::string& text, const std::string& heading, const std::vector<std::string>& lines)
{
    text += heading + ": " + std::to_string(lines.size()) + "\n";
    for (const std::string& line : lines)
        text += "    " + line + "\n";
    text += "\n";
}

} // namespace

std::string GarageCheckDialog::SummaryText(const aircraft::GarageReport& report)
{
    std::string text = Counted(report.archives, "archive", "archives") + " tested, "
        + Counted(report.airFiles, ".air file", ".air files");
    if (report.cancelled)
        text += " (cancelled: not every archive was tested)";
    const std::size_t findings = report.damaged.size() + report.archivesWithoutAir.size()
        + report.airWithoutArchive.size() + report.archivesWithoutAircraft.size();
    return text + (findings == 0 ? ". Nothing to report." : ". " + Counted(findings, "finding", "findings") + ".");
}

std::string GarageCheckDialog::FindingsText(const aircraft::GarageReport& report)
{
    std::vector<std::string> damaged;
    for (const auto& d : report.damaged)
        damaged.push_back(d.archive + (d.member.empty() ? "" : " (" + d.member + ")") + ": " + d.reason);
    std::string text;
    Section(text, "Damaged archives", damaged);
    Section(text, "Archives without an .air file", report.archivesWithoutAir);
    Section(text, ".air files without an archive", report.airWithoutArchive);
    Section(text, "Archives holding neither the model nor a texture of their aircraft", report.archivesWithoutAircraft);
    return text;
}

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
    layout->addWidget(findings_, 1);
    layout->addWidget(okButton_, 0, Qt::AlignRight);
    connect(okButton_, &QPushButton::clicked, this, [this] { Close(); });
}

void GarageCheckDialog::Execute(const aircraft::GarageReport& report)
{
    // The texts are composed in English (what the tests compare) and shown
    // in the user's language line by line: a name from a file stands indented on a
    // line of its own, where no pattern matches it.
    summary_->setText(platform::ui::TranslateMessage(Decode(SummaryText(report))));
    QStringList lines = Decode(FindingsText(report)).split(u'\n');
    for (QString& line : lines)
        line = platform::ui::TranslateMessage(line);
    findings_->setPlainText(lines.join(u'\n'));
    ShowModal();
}

void GarageCheckDialog::FormShow()
{
    platform::ui::CentreOverOwner(this, parentWidget());
    okButton_->setFocus();
}
