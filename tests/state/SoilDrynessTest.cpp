/*
 * Checks how long a plot has been dry, and the writers that store that time. A plot is found by
 * farm id and plot number together, in lists the caller passes in. The reading adds the seconds
 * since the plot's dry stamp to its stored total and changes nothing, while each writer edits the
 * matching record in place.
 */
#include "state/SoilDryness.h"

#include <gtest/gtest.h>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "state/DeviceTime.h"

namespace {

const char* kFarmA = "aaaaaaaa-0000-0000-0000-000000000001";
const char* kFarmB = "bbbbbbbb-0000-0000-0000-000000000002";

Member_Farm_Land land(const char* farm, int no, int total, DateTime dry) {
    Member_Farm_Land l;
    Guid::parse(farm, l.mf_gu_id);
    l.mfl_no = no;
    l.mfl_dmg_total = total;
    l.mfl_dry_time = dry;
    return l;
}

TEST(SoilDryness, DrynessIsReadFromTheCurrentFarmsPlot) {
    const DateTime now(2024, 2, 1, 12, 0, 0);
    std::vector<Member_Farm_Land> lands{land(kFarmA, 5, 7, DeviceTime::addSeconds(now, -1000)),
                                        land(kFarmB, 5, 100, DeviceTime::addSeconds(now, -90.5))};
    // Both farms have a plot 5, so the number alone would pick the wrong one. Here 100 + 90.5 =
    // 190.5 reads as 191, so the half second is not cut off.
    EXPECT_EQ(SoilDryness::dry_total_check(lands, kFarmB, 5, now), 191);
    EXPECT_EQ(SoilDryness::dry_total_check(lands, kFarmA, 5, now), 1007);
    // A plot that is not in the list reads as 0.
    EXPECT_EQ(SoilDryness::dry_total_check(lands, kFarmA, 6, now), 0);
    // A stretch never stamped adds nothing to the stored total; a far-off stamp saturates.
    std::vector<Member_Farm_Land> odd{land(kFarmA, 1, 40, QelShare::DefaultTime),
                                      land(kFarmA, 2, 0, DateTime(1, 1, 1))};
    EXPECT_EQ(SoilDryness::dry_total_check(odd, kFarmA, 1, now), 40);
    // Two thousand years are over 60 billion seconds, far past the int range, so the result stops
    // at the largest int.
    EXPECT_EQ(SoilDryness::dry_total_check(odd, kFarmA, 2, now), 2147483647);
}

TEST(SoilDryness, WritersChangeOnlyTheirFields) {
    const DateTime now(2024, 2, 1, 12, 0, 0);
    std::vector<Member_Farm_Land> lands{land(kFarmA, 2, 0, QelShare::DefaultTime)};
    struct Case {
        float seconds;
        // Halves go to the even neighbour when stored: 2.5 becomes 2, but 3.5 becomes 4.
        int stored;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {10.4f, 10}};
    for (const Case& c : cases) {
        SoilDryness::write_dry_total(lands, kFarmA, 2, c.seconds);
        EXPECT_EQ(lands[0].mfl_dmg_total, c.stored);
    }
    lands[0].mfl_weather_loss = 3;
    // The loss comes before the plot number here, whereas write_dry_total takes the plot number
    // first. The result tells whether the plot was found.
    EXPECT_TRUE(SoilDryness::write_wither_loss(lands, kFarmA, 1, 2, now));
    EXPECT_EQ(lands[0].mfl_weather_loss, 1);  // set, not added
    EXPECT_EQ(lands[0].mfl_dry_time, now);
    EXPECT_FALSE(SoilDryness::write_wither_loss(lands, kFarmB, 1, 2, now));
    SoilDryness::update_dry_time(lands, kFarmA, 2, DeviceTime::addSeconds(now, 5));
    EXPECT_EQ(lands[0].mfl_dry_time, DeviceTime::addSeconds(now, 5));

    std::vector<Member_Farm> farms(2);
    Guid::parse(kFarmA, farms[0].gu_id);
    Guid::parse(kFarmB, farms[1].gu_id);
    SoilDryness::write_dry_time(farms, kFarmB, now);
    EXPECT_EQ(farms[0].mf_dry_time, QelShare::DefaultTime);
    EXPECT_EQ(farms[1].mf_dry_time, now);
}

}  // namespace
