// SPDX-License-Identifier: GPL-2.0-or-later
// The progress window of batches: hidden for a quick batch, "n of N" and the add-on's
// name once shown, and a Cancel that the batch learns of after the add-on in hand.
#include "fileops/forms/ProgressWindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using fileops::forms::ProgressWindow;
using namespace std::chrono_literals;

namespace {

TEST(ProgressWindowTest, QuickBatchShowsNoWindow)
{
    ProgressWindow progress(nullptr, QStringLiteral("Sleeping Aircraft"), 60s);
    for (std::size_t i = 0; i < 3; ++i) {
        progress.Begin(i, 3, "a.air");
        EXPECT_FALSE(progress.Cancelled());
    }
    EXPECT_EQ(progress.Window(), nullptr);
}

TEST(ProgressWindowTest, OneAddOnShowsNoWindowHoweverLongItTakes)
{
    ProgressWindow progress(nullptr, QStringLiteral("Sleeping Aircraft"), 0ms);
    progress.Begin(0, 1, "a.air");
    EXPECT_FALSE(progress.Cancelled());
    EXPECT_EQ(progress.Window(), nullptr);
}

TEST(ProgressWindowTest, LongBatchShowsCountAndNameAndCancelStopsAfterTheAddOnInHand)
{
    ProgressWindow progress(nullptr, QStringLiteral("Sleeping Aircraft"), 0ms);
    progress.Begin(0, 3, "cub.air");
    QDialog* window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("ProgressCount"))->text(), QStringLiteral("1 of 3"));
    EXPECT_FALSE(progress.Cancelled());

    // Shift-JIS "Tokyo" in katakana as the file holds it, shown decoded.
    progress.Begin(1, 3, "\x83\x67\x81\x5B\x83\x4C\x83\x87\x81\x5B.stn");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("ProgressCount"))->text(), QStringLiteral("2 of 3"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("ProgressName"))->text(),
              QString::fromUtf8("\xE3\x83\x88\xE3\x83\xBC\xE3\x82\xAD\xE3\x83\xA7\xE3\x83\xBC.stn"));
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("ProgressCancel"));
    cancel->click();
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(progress.Cancelled());
}

TEST(ProgressWindowTest, ClosingTheWindowCountsAsCancel)
{
    ProgressWindow progress(nullptr, QStringLiteral("Waking Situations"), 0ms);
    progress.Begin(0, 2, "a.stn");
    ASSERT_NE(progress.Window(), nullptr);
    progress.Window()->reject();
    EXPECT_TRUE(progress.Cancelled());
}

} // namespace
