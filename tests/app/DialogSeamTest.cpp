// SPDX-License-Identifier: GPL-2.0-or-later
// The seam itself: tests of every form rely on it noticing what they did not expect.

#include "platform/ui/DialogSeam.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TForm.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::ui;

namespace {

// Counts how often ShowModal runs FormShow and FormClose.
class CountingForm : public TForm {
public:
    int shows = 0;
    int closes = 0;
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
};

TEST(DialogSeam, AnswersInOrderAndRecordsMismatches)
{
    DialogSeam seam;
    seam.Answer("first", "A", MB_YESNO, IDYES);
    seam.Answer("second", "B", MB_OK, IDOK);
    // Answers are used in queue order even when the text differs. The second call takes "second"'s
    // answer and records a mismatch naming "other". With the queue empty, the YESNO box gets IDNO
    // and an unexpected call is recorded.
    EXPECT_EQ(MessageBox(nullptr, "first", "A", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "other", "B", MB_OK), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "unqueued", "C", MB_YESNO), IDNO);
    const auto failures = seam.Failures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("other"), std::string::npos);
    EXPECT_NE(failures[1].find("unexpected"), std::string::npos);
}

TEST(DialogSeam, UnusedAnswersAndDriversAreFailures)
{
    DialogSeam seam;
    seam.Answer("never asked", "X", MB_OK, IDOK);
    // The answer never asked for and the driver for a form never shown each count as one failure.
    seam.OnModal("NoSuchForm", [](TForm&) {});
    EXPECT_EQ(seam.Failures().size(), 2u);
}

TEST(DialogSeam, ModalFormRunsShowAndCloseOnce)
{
    DialogSeam seam;
    CountingForm form;
    form.setObjectName("CountingForm");
    seam.OnModal("CountingForm", [](TForm& f) { f.Close(); });
    form.ShowModal();
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.IsOpen());
    EXPECT_TRUE(seam.Failures().empty());
}

TEST(DialogSeam, FormLeftOpenIsClosedAndReported)
{
    DialogSeam seam;
    CountingForm form;
    form.setObjectName("CountingForm");
    // A driver that leaves the form open makes the seam close it, running FormClose once, and
    // record one failure.
    seam.OnModal("CountingForm", [](TForm&) {});
    form.ShowModal();
    EXPECT_EQ(form.closes, 1);
    EXPECT_EQ(seam.Failures().size(), 1u);
}

TEST(DialogSeam, GuardedShowsTheStandardErrorBox)
{
    DialogSeam seam;
    seam.Answer("Cannot open file \"x\"", ApplicationTitle, MB_OK | MB_ICONHAND, IDOK);
    // Guarded catches the exception and shows its message in the error box with the application
    // title and MB_OK | MB_ICONHAND, which the queued answer matches.
    Guarded([] { throw std::runtime_error("Cannot open file \"x\""); });
    EXPECT_TRUE(seam.Failures().empty());
}

} // namespace
