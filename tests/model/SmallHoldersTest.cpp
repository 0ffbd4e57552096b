/*
 * Checks three small helpers: the choice of a network address, the sleep windows worked out from a
 * moment, and the reset of static per-run values. The tests share no data with one another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ImeiGet.h"
#include "model/NameAndTime.h"
#include "model/OrderUse.h"
#include "model/SaveBattleProp.h"
#include "model/SeedDataTemp.h"
#include "model/SleepTime.h"
#include "model/user_temp_Info.h"

namespace {

TEST(ImeiGet, FirstInterfaceWithAnAddress) {
    std::vector<NetworkInterfaceInfo> none;
    EXPECT_EQ(ImeiGet::GetMacAddress(none), "");
    std::vector<NetworkInterfaceInfo> two = {{"lo", ""}, {"eth0", "A1B2C3D4E5F6"}};
    EXPECT_EQ(ImeiGet::GetMacAddress(two), "A1B2C3D4E5F6");
    // An interface without an address is normally passed over, as "lo" is above, but an en0 entry
    // ends the search even when empty, so eth0 is not reached.
    std::vector<NetworkInterfaceInfo> en0 = {{"en0", ""}, {"eth0", "A1B2C3D4E5F6"}};
    EXPECT_EQ(ImeiGet::GetMacAddress(en0), "");
}

TEST(SleepTime, TodaysWindowsAndTheNightAroundNow) {
    SleepTime s(DateTime(2024, 5, 6, 22, 30, 0));
    EXPECT_EQ(s.PMStart, DateTime(2024, 5, 6, 23, 0, 0));
    EXPECT_EQ(s.AMStart, DateTime(2024, 5, 6, 13, 0, 0));
    EXPECT_EQ(s.AMEnd, DateTime(2024, 5, 6, 15, 0, 0));
    EXPECT_EQ(s.AMRandom, DateTime(2024, 5, 6, 18, 0, 0));
    // Here start is the expected PMStart and end the expected PMEnd. The night turns over at
    // 05:00: at 04:59:59 the start is still 23:00 of the day before, and at 05:00:00 it is 23:00
    // of the same day. The year-end rows show both directions crossing into another year.
    struct Case {
        DateTime now, start, end;
    } cases[] = {
        {DateTime(2024, 5, 6, 22, 30, 0), DateTime(2024, 5, 6, 23, 0, 0), DateTime(2024, 5, 7, 5, 0, 0)},
        {DateTime(2024, 12, 31, 23, 59, 0), DateTime(2024, 12, 31, 23, 0, 0), DateTime(2025, 1, 1, 5, 0, 0)},
        // After midnight the creature is inside the night that began yesterday.
        {DateTime(2024, 5, 7, 0, 30, 0), DateTime(2024, 5, 6, 23, 0, 0), DateTime(2024, 5, 7, 5, 0, 0)},
        {DateTime(2025, 1, 1, 4, 59, 59), DateTime(2024, 12, 31, 23, 0, 0), DateTime(2025, 1, 1, 5, 0, 0)},
        {DateTime(2024, 5, 7, 5, 0, 0), DateTime(2024, 5, 7, 23, 0, 0), DateTime(2024, 5, 8, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SleepTime(c.now).PMStart, c.start) << c.now.toString();
        EXPECT_EQ(SleepTime::PMEnd(c.now), c.end) << c.now.toString();
    }
}

TEST(user_temp_Info, ResetClearsTheRunValues) {
    // These members are static and outlast a test, so they are first given values that differ from
    // the defaults.
    user_temp_Info::fb_id = "x";
    user_temp_Info::login_mode = 1;
    user_temp_Info::reset();
    EXPECT_EQ(user_temp_Info::fb_id, "");
    EXPECT_EQ(user_temp_Info::login_mode, 0);
}

}  // namespace
