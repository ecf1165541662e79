// SPDX-License-Identifier: GPL-2.0-or-later
// What the program shows from its own resources: every page of the help window and
// the About box's icon. Linked as the program is, so resources that the program's
// link drops are missing here too.

#include "app/TAboutDialog.h"
#include "platform/ui/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The text a page's source shows once laid out, to compare with what the window shows.
QString PlainTextOfSource(const QString& fileName)
{
    QFile file(QStringLiteral(ORVIK_HELP_SOURCES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

TEST(ProgramResourcesTest, EveryHelpEntryShowsItsPage)
{
    auto* window = platform::ui::HelpWindow::Instance(nullptr);
    window->ShowContents();
    auto* index = window->findChild<QListWidget*>();
    auto* page = window->findChild<QTextBrowser*>();
    ASSERT_TRUE(index && page);
    ASSERT_EQ(index->count(), 7);
    for (int row = 0; row < index->count(); ++row) {
        index->setCurrentRow(row);
        const QString fileName = QUrl(index->item(row)->data(Qt::UserRole).toString()).fileName();
        const QString expected = PlainTextOfSource(fileName);
        SCOPED_TRACE(fileName.toStdString());
        ASSERT_FALSE(expected.trimmed().isEmpty());
        EXPECT_EQ(page->toPlainText(), expected);
    }
    window->hide();
}

TEST(ProgramResourcesTest, AboutBoxShowsTheIcon)
{
    TAboutDialog about(nullptr);
    const QPixmap icon = about.Image1->pixmap();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
}

} // namespace
