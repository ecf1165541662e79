// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/FileDialogs.h"

#include "platform/CodePage.h"
#include "platform/WinPath.h"
#include "platform/ui/DialogSeam.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace platform::ui {
namespace {

// "*.VIS" -> "*.[vV][iI][sS]", so the pattern matches whatever the case on disk.
QString CaseBlindPattern(const QString& pattern)
{
    // Every letter is bracketed, not only the extension, so "a*.Txt" becomes "[aA]*.[tT][xX][tT]";
    // other characters pass unchanged.
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter())
            out += QStringLiteral("[%1%2]").arg(c.toLower()).arg(c.toUpper());
        else
            out += c;
    }
    return out;
}

} // namespace

TFileDialog::TFileDialog(Kind kind, std::string objectName, QWidget* owner)
    : kind_(kind)
    , objectName_(std::move(objectName))
    , owner_(owner)
{
}

QString TFileDialog::QtFilter() const
{
    // Filter alternates names and patterns split by '|': "Sit files|*.STN;*.sit" becomes "Sit
    // files (*.[sS][tT][nN] *.[sS][iI][tT])", and several such filters are joined by ";;".
    const QString filter = QString::fromStdString(Cp932ToUtf8(Filter));
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Names and patterns go in pairs; a trailing name with no patterns after it is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << CaseBlindPattern(p.trimmed());
        // The filter's name is marked in context "FileDialog" where it is set.
        const QString name = QCoreApplication::translate("FileDialog", parts[i].toUtf8().constData());
        filters << QStringLiteral("%1 (%2)").arg(name, patterns.join(' '));
    }
    return filters.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute()
{
    // Under a seam nothing is resolved to the host: the chosen path is stored in FileName as
    // given, Windows-style, and Cancel leaves FileName as it was.
    if (DialogSeam* seam = DialogSeam::Active()) {
        std::optional<std::string> chosen = seam->TakeFileDialog({objectName_, InitialDir, FileName});
        if (!chosen)
            return false;
        FileName = *chosen;
        return true;
    }
    QString start;
    // start is FileName resolved to a host path; it stays empty when FileName is empty or cannot
    // be resolved.
    if (!FileName.empty()) {
        if (auto host = ResolvePath(FileName))
            start = QString::fromStdString(host->string());
    }
    QFileDialog dialog(owner_);
    dialog.setObjectName(QString::fromStdString(objectName_));
    dialog.setNameFilter(QtFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (kind_ == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromStdString(DefaultExt));
    }
    // As on Windows, a folder in FileName wins over InitialDir.
    if (!InitialDir.empty() && ExtractFileDir(FileName).empty()) {
        if (auto folder = ResolvePath(InitialDir))
            dialog.setDirectory(QString::fromStdString(folder->string()));
        // The name is offered only when ProgramNameToHost gives a non-empty one.
        if (auto name = ProgramNameToHost(FileName); name && !name->empty())
            dialog.selectFile(QString::fromStdString(*name));
    } else if (!start.isEmpty()) {
        dialog.selectFile(start);
    }
    // Cancel, or acceptance with no file selected, leaves FileName unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The host path chosen is turned back into a Windows-style path, the form FileName holds
    // everywhere else.
    FileName = ToWinPath(std::filesystem::path(dialog.selectedFiles().first().toStdString()));
    return true;
}

} // namespace platform::ui
