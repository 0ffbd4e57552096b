// A farm's plantings and harvest kept by the local game server: a player signs up, plants
// three plots of "tpe_1", lets them ripen, harvests one, logs out and logs in again on a
// device whose local database is gone, and finds the two growing plots and the belly store.
#include <gtest/gtest.h>

#include "model/Member_Farm_Land.h"
#include "model/Member_Harvest.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

constexpr const char* kSeed = "Seed_Oranges";
constexpr const char* kFruit = "Small_Oranges";

class FarmRoundTripTest : public farmtest::RoundTripTest {
protected:
    std::int32_t seedsLeft() const {
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
            if (s.ss_gu_id == oranges) return s.ms_count;
        return -1;
    }
    std::int32_t fruitInBelly() const {
        std::int32_t n = 0;
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest)
            if (h.mh_code == kFruit && h.mh_dead == 0) n += h.mh_count;
        return n;
    }
    Guid oranges;
};

TEST_F(FarmRoundTripTest, GrowingPlotsAndTheBellyStoreComeBackAfterLoggingOutAndIn) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    closeWindows();
    ASSERT_FALSE(HasFatalFailure());
    for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
        if (s.ms_count == 50) oranges = s.ss_gu_id;
    ASSERT_FALSE(oranges.isEmpty()) << "the first farm's gift of oranges";
    waitForUploads({E::WriteMemberSeedToSQLite});
    ASSERT_FALSE(HasFatalFailure()) << "the gift is sent at once";

    auto* controller = engine::GameObject::find("Main Camera")->getComponent<move>();
    ASSERT_NE(controller, nullptr);
    reports.clear();
    for (int n : {1, 2, 3}) controller->SinglePlantingForPoint(plot(n)->gameObject(), kSeed);
    EXPECT_EQ(seedsLeft(), 47);
    for (int n : {1, 2, 3}) EXPECT_EQ(plot(n)->seed_code, kSeed) << n;

    // The oranges ripen in an hour and stay ripe for four; pests come a while after ripening.
    eng.manualDeviceClock()->advance(61 * 60);
    eng.step(5);
    for (int n : {1, 2, 3}) ASSERT_EQ(plot(n)->crop_status, 5) << n;
    const std::int32_t yield = plot(1)->get_count;
    ASSERT_GT(yield, 0);
    harvest(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(plot(1)->seed_code.empty());
    EXPECT_EQ(plot(1)->crop_status, 0);
    EXPECT_EQ(fruitInBelly(), yield);

    // Each planting sends the seed stock; the delayed upload then carries the plots, the belly
    // store and the creature. The server acknowledges each kind.
    waitForUploads({E::WriteMemberSeedToSQLite, E::WriteMemberFarmLandToSQLite, E::WriteMemberHarvestToSQLite,
                    E::WriteMemberMascotToSQLite});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<DateTime> ripe;
    for (int n : {2, 3}) ripe.push_back(plot(n)->end_time);

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(plot(1)->seed_code.empty()) << "the harvested plot stays empty";
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        notian_info* p = plot(n);
        EXPECT_EQ(p->seed_code, kSeed);
        EXPECT_EQ(p->crop_status, 5);
        EXPECT_EQ(p->end_time, ripe[n - 2]);
    }
    EXPECT_EQ(fruitInBelly(), yield);
    EXPECT_EQ(seedsLeft(), 47);
}

}  // namespace
