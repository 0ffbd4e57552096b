// A pest raid kept by the local game server: planned on one device, settled while the player
// was away at the next log-in on another device and uploaded, reported there until it is
// confirmed, deleted on the server by the confirm, and gone at the log-in after that.
#include <gtest/gtest.h>

#include "farm/BattleMessage.h"
#include "farm/FarmEventCheck.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class RaidRoundTripTest : public farmtest::RoundTripTest {
protected:
    BattleMessage* report() {
        engine::GameObject* panel = engine::GameObject::find(FarmEventCheck::kReportObject);
        return panel ? panel->getComponent<BattleMessage>() : nullptr;
    }
    const Member_Farm_Land* plotRow() const {
        for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
            if (land.mfl_no == 1) return &land;
        return nullptr;
    }
    // Pumps until the server has answered an upload or a request of that kind once more.
    void waitFor(E e) {
        reports.clear();
        ASSERT_TRUE(pump([&] { return reported(e, S::Success) || reported(e, S::Fail); }) && reported(e, S::Success))
            << static_cast<int>(e);
    }
};

TEST_F(RaidRoundTripTest, ARaidSettledWhileAwayIsUploadedReportedAndDeletedOnce) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());

    // Plot 1 ripe since an hour, ripe for four more; a pest on its way in half an hour.
    const DateTime now = HubContext::now();
    Member_Farm_Land land;
    land.gu_id = NewGuid::make();
    land.mf_gu_id = HubContext::currentFarm()->gu_id;
    land.mfl_no = 1;
    land.mfl_seed_code = "Seed_Oranges";
    land.mfl_seed_name = "柳丁";
    land.mfl_start_time = DeviceTime::addMinutes(now, -120);
    land.mfl_end_time = DeviceTime::addMinutes(now, -60);
    land.mfl_harvest_time = DeviceTime::addMinutes(now, 240);
    land.mfl_wither_time = DeviceTime::addMinutes(now, 480);
    land.mfl_harvest_count = 20;
    Member_Farm_Event raid;
    raid.gu_id = NewGuid::make();
    raid.mf_gu_id = land.mf_gu_id;
    raid.add_time = now;
    raid.mfe_bug_intrusion_time = DeviceTime::addMinutes(now, 30);
    raid.mfe_bug_leave_time = DeviceTime::addMinutes(now, 60);
    earth_sql::pubMemberFarmLand = {land};
    earth_sql::pubmemberFarmEvent = {raid};
    // The farm first: the server takes plots and raids of its member's farms only.
    link->WriteMemberFarm(earth_sql::pubMemberFarm);
    link->WriteMemberFarmLand(earth_sql::pubMemberFarmLand);
    waitFor(E::WriteMemberFarmLandToSQLite);
    ASSERT_FALSE(HasFatalFailure());
    link->WriteMemberFarmEvent(earth_sql::pubmemberFarmEvent);
    waitFor(E::WriteMemberFarmEventToSQLite);
    ASSERT_FALSE(HasFatalFailure());

    // An hour away; the next log-in is on another device, where the raid comes down unsettled
    // and the farm's check settles it, uploads it and reports it.
    eng.manualDeviceClock()->advance(3600);
    reports.clear();
    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(report(), nullptr);
    ASSERT_EQ(report()->BattleInfo.size(), 1u);
    const Member_Farm_Event settled = report()->BattleInfo[0];
    EXPECT_EQ(settled.gu_id, raid.gu_id);
    EXPECT_EQ(settled.mfe_over, FarmEventCheck::kFought);
    EXPECT_FALSE(settled.mfe_bug_name.empty());
    ASSERT_NE(plotRow(), nullptr);
    const std::int32_t lost = plotRow()->mfl_bug_loss;
    EXPECT_EQ(lost, settled.mfe_reduce_fruit);
    ASSERT_TRUE(pump([&] {
        return reported(E::WriteMemberFarmEventToSQLite, S::Success) &&
               reported(E::WriteMemberFarmLandToSQLite, S::Success);
    }));

    // Left unconfirmed, the report comes back on the next device with the same outcome: the
    // raid is not fought again.
    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(report(), nullptr);
    ASSERT_EQ(report()->BattleInfo.size(), 1u);
    const Member_Farm_Event& again = report()->BattleInfo[0];
    EXPECT_EQ(again.gu_id, settled.gu_id);
    EXPECT_EQ(again.mfe_over, settled.mfe_over);
    EXPECT_EQ(again.mfe_result, settled.mfe_result);
    EXPECT_EQ(again.mfe_reduce_hp, settled.mfe_reduce_hp);
    EXPECT_EQ(again.mfe_reduce_fruit, settled.mfe_reduce_fruit);
    EXPECT_EQ(again.mfe_bug_name, settled.mfe_bug_name);
    EXPECT_EQ(again.mfe_fruit_name, "柳丁");
    ASSERT_NE(plotRow(), nullptr);
    EXPECT_EQ(plotRow()->mfl_bug_loss, lost);

    // Confirmed, it is deleted on the server (the prizes' upload goes before the deletion, and
    // a later request's answer after it).
    report()->ButtonClickV2();
    link->WriteMemberSeed(*earth_sql::pubMemberSeeds);
    waitFor(E::WriteMemberSeedToSQLite);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty());

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty()) << "the raid is gone from the server";
    eng.step(30);
    EXPECT_EQ(report(), nullptr) << "and is not reported again";
    ASSERT_NE(plotRow(), nullptr);
    EXPECT_EQ(plotRow()->mfl_bug_loss, lost);
}

}  // namespace
