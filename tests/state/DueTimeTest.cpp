// The hub's due-time records: sorted earliest first, with an absent record before any.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/nameAndTime.h"

namespace {

// The records are given out of order, 18:00, 9:30 and 12:00, and identified afterwards by their
// mode text. CompareTo follows the same order as the sort: 1 against an earlier or absent record
// and 0 against itself, so a null argument is allowed.
TEST(DueTimes, SortEarliestFirstAndAnyAfterNone) {
    std::vector<nameAndTime> due = {{DateTime(2024, 6, 1, 18, 0), "陽明山花田", "缺水時間"},
                                    {DateTime(2024, 6, 1, 9, 30), "陽明山花田", "收成時間"},
                                    {DateTime(2024, 6, 1, 12, 0), "臺北", "下雨時間"}};
    std::sort(due.begin(), due.end());
    EXPECT_EQ(due[0].mode, "收成時間");
    EXPECT_EQ(due[1].mode, "下雨時間");
    EXPECT_EQ(due[2].mode, "缺水時間");
    EXPECT_EQ(due[0].CompareTo(nullptr), 1);
    EXPECT_EQ(due[0].CompareTo(&due[0]), 0);
    EXPECT_EQ(due[2].CompareTo(&due[0]), 1);
    const RainEvEnt rain{DateTime(2024, 6, 1, 12, 0), "臺北"};
    EXPECT_EQ(rain.ChName, "臺北");
}

}  // namespace
