// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ui/Centre.h"

#include <gtest/gtest.h>

namespace {

struct CentreCase {
    int ownerStart, ownerSize, windowSize, expected;
};

// CentredPosition is ownerStart + (ownerSize - windowSize) / 2 with C++ integer division, which
// truncates toward zero. For example, 120 + (100 - 131) / 2 = 120 - 15 = 105, where flooring would
// give 104.
TEST(CentreOverOwner, TruncatesTowardZero)
{
    const CentreCase cases[] = {
        {120, 547, 133, 327}, // (547 - 133) / 2 = 207
        {366, 633, 266, 549}, // 367 / 2 truncates to 183
        {120, 100, 131, 105}, // a taller window: -31 / 2 is -15, not -16
        {10, 100, 97, 11},    // 3 / 2 is 1
        {10, 100, 103, 9},    // -3 / 2 is -1
    };
    for (const CentreCase& c : cases)
        EXPECT_EQ(platform::ui::CentredPosition(c.ownerStart, c.ownerSize, c.windowSize), c.expected)
            << c.ownerStart << " " << c.ownerSize << " " << c.windowSize;
}

} // namespace
