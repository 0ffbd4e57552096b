// A timed prop kept by the local game server: a player with two rain covers starts one on
// "tpe_1", logs out and logs in again on a device whose local database is gone, and finds one
// cover left in the bag and the running one over the field with its countdown.
#include <gtest/gtest.h>

#include "economy/s_prop_open.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "model/Sys_Tool.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;

class TimedPropRoundTripTest : public farmtest::RoundTripTest {
protected:
    static std::int32_t covers(const Guid& prop) {
        std::int32_t n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id == prop) n += t.mt_count;
        return n;
    }
};

TEST_F(TimedPropRoundTripTest, AStartedRainCoverAndTheStockComeBackAfterLoggingInElsewhere) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<Sys_Tool> tools;
    ASSERT_TRUE(HubContext::sysTools(tools));
    Guid cover;
    for (const Sys_Tool& t : tools)
        if (t.st_code == "prop_7_48") cover = t.gu_id;
    ASSERT_FALSE(cover.isEmpty());

    // Two covers in the stock, as a purchase leaves them.
    Member_Tool bought;
    bought.gu_id = NewGuid::make();
    bought.mbr_gu_id = HubContext::member().gu_id;
    bought.st_gu_id = cover;
    bought.mt_count = 2;
    bought.mt_source = 5;
    earth_sql::pubMemberTool.push_back(bought);
    reports.clear();
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    waitForUploads({E::WriteMemberToolToSQLite});
    ASSERT_FALSE(HasFatalFailure());

    auto* slots = engine::GameObject::find("Game_manager")->getComponent<s_prop_open>();
    reports.clear();
    ASSERT_TRUE(slots->start_prop("prop_7_48"));
    EXPECT_EQ(covers(cover), 1);
    waitForUploads({E::WriteMemberFarmToolToSQLite, E::WriteMemberToolToSQLite});
    ASSERT_FALSE(HasFatalFailure()) << "the placed cover and the stock are sent at once";
    const DateTime end = earth_sql::pubMemberFarmTool.back().mft_end_time;

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(covers(cover), 1);
    ASSERT_EQ(earth_sql::pubMemberFarmTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarmTool[0].st_gu_id, cover);
    EXPECT_EQ(earth_sql::pubMemberFarmTool[0].mft_end_time, end);
    eng.step(2);
    EXPECT_TRUE(engine::GameObject::find("earth_pos/s_prop_7")) << "the cover over the new device's field";
    engine::GameObject* text = engine::GameObject::find("prop_time_7/frame/time");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getComponent<engine::Text>()->text, s_prop_open::timeLeft(end - HubContext::now()));
    EXPECT_EQ(text->getComponent<engine::Text>()->text.size(), 8u);
}

}  // namespace
