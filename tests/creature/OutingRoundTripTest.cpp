// An outing kept by the local game server: a water trip ordered on one device comes down at
// the next log-in on another device after a long absence, returns on that device's first farm
// frame, is deleted on the server and is gone at the log-in after that.
#include <gtest/gtest.h>

#include "creature/nubu_go_out_manager.h"
#include "model/Member_Mascot_Event.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class OutingRoundTrip : public farmtest::RoundTripTest {
protected:
    nubu_go_out_manager* errands() {
        engine::GameObject* body = engine::GameObject::find("elf_v7_3d");
        return body ? body->getComponent<nubu_go_out_manager>() : nullptr;
    }
};

TEST_F(OutingRoundTrip, AnOutingStartedOnOneDeviceReturnsAfterALogInOnAnother) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(HubContext::creature(), nullptr);
    ASSERT_NE(errands(), nullptr);

    reports.clear();
    ASSERT_TRUE(earth_sql_creature::order_go_find_water());
    waitForUploads({E::WriteMemberMascotEventToSQLite});
    ASSERT_FALSE(HasFatalFailure());
    eng.step();
    EXPECT_TRUE(errands()->HaveMission());
    const Member_Mascot_Event trip = earth_sql::pubMemberMascotEvent.front();

    // Twenty hours away (the trip lasts at most 75 minutes; the first free-outing chance is a
    // day after the first start); the outing comes down on the new device and is over on its
    // first farm frame.
    eng.manualDeviceClock()->advance(20 * 3600.0);
    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(errands(), nullptr);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_EQ(errands()->mission, 1) << "it was the ordered trip";
    EXPECT_EQ(errands()->back_time, trip.mme_back_time);
    pump([] { return false; }, 60);

    // The deletion reached the server: the next device finds no outing.
    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_FALSE(errands()->HaveMission());
}

}  // namespace
