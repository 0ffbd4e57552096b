// A new creature kept by the local game server: a player's creature dies, three hours later the
// search panel finds a new one, and a log-in on a device whose local database is gone finds
// the new creature, not the dead one.
#include <gtest/gtest.h>

#include "creature/TimeToGetNewNuru.h"
#include "model/QelShare.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class DeathRoundTrip : public farmtest::RoundTripTest {
protected:
    static Member_Mascot& mascot() { return earth_sql::pubMemberMascot.front(); }
};

TEST_F(DeathRoundTrip, ADeadCreatureIsReplacedAfterTheWaitAndTheNewOneComesBackElsewhere) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    const Guid record = mascot().gu_id;

    // Dead now, with capacity bought earlier (with gold the server knows of), sent to the server.
    earnedBefore(6, HubContext::member().mbr_farm_coin);
    ASSERT_FALSE(HasFatalFailure());
    mascot().mm_hp = Decimal::fromInt(0);
    mascot().mm_dead_time = HubContext::now();
    mascot().mm_capacity = 530;
    mascot().mm_exe = 70;
    reports.clear();
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
    waitForUploads({E::WriteMemberMascotToSQLite});
    ASSERT_FALSE(HasFatalFailure());
    pump([] { return false; }, 30);
    EXPECT_FALSE(engine::GameObject::find("TimeToGetNewNuru(Clone)")) << "the wait has just begun";

    eng.manualDeviceClock()->advance(3 * 3600.0 + 60);
    ASSERT_TRUE(pump([] { return engine::GameObject::find("TimeToGetNewNuru(Clone)") != nullptr; }, 600));
    reports.clear();
    engine::GameObject::find("TimeToGetNewNuru(Clone)")->getComponent<TimeToGetNewNuru>()->ButtonPress();
    ASSERT_TRUE(pump([] { return mascot().mm_dead_time == QelShare::DefaultTime; }, 600));
    // Uploads of the dead creature may still be on their way. The server answers a session in
    // order, so the answer to a member upload sent now follows the new creature's.
    reports.clear();
    HubContext::link().WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reported(E::WriteMemberMascotToSQLite, S::Success)) << "the new creature is sent at once";
    const Member_Mascot made = mascot();
    EXPECT_EQ(made.gu_id, record) << "the same record takes the new creature";
    EXPECT_EQ(made.mm_exe, 0);
    EXPECT_NE(made.mm_capacity, 530);
    EXPECT_TRUE(engine::GameObject::find("UI_NewNubuTip(Clone)"));

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    const Member_Mascot& found = mascot();
    EXPECT_EQ(found.gu_id, record);
    EXPECT_EQ(found.mm_code, made.mm_code);
    EXPECT_EQ(found.mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(found.mm_hp, Decimal::fromInt(100));
    EXPECT_EQ(found.mm_capacity, made.mm_capacity);
    EXPECT_EQ(found.mm_vit, made.mm_vit);
    EXPECT_EQ(found.mm_mp, made.mm_mp);
    EXPECT_EQ(found.mm_exe, 0);
    pump([] { return false; }, 30);
    EXPECT_FALSE(engine::GameObject::find("TimeToGetNewNuru(Clone)")) << "no search for a living creature";
}

}  // namespace
