// The creature's errands as the farm sees them: away while an outing record runs, back and
// walking home once its return time has passed, and every errand ended by a death.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "model/Member_Mascot_Event.h"

namespace creaturetest {
namespace {

class Outing : public CreatureTest {
protected:
    Member_Mascot_Event& outing(double minutesLeft, const char* id = "eeeeeeee-0000-0000-0000-000000000001") {
        Member_Mascot_Event e;
        e.gu_id = guid(id);
        e.mme_mission = 1;
        e.mme_out_time = DeviceTime::addMinutes(HubContext::now(), -5);
        e.mme_back_time = DeviceTime::addMinutes(HubContext::now(), minutesLeft);
        earth_sql::pubMemberMascotEvent.push_back(e);
        return earth_sql::pubMemberMascotEvent.back();
    }
    nubu_go_out_manager* errands() { return object("elf_v7_3d")->getComponent<nubu_go_out_manager>(); }
};

TEST_F(Outing, AnAwayCreatureIsNotSeenAndDoesNothing) {
    outing(20);
    build();
    gauge->water = 10;
    play(120);
    EXPECT_TRUE(errands()->HaveMission());
    EXPECT_FALSE(plain()->enabled());
    EXPECT_TRUE(shownRestSprites().empty());
    EXPECT_FALSE(ai->order_water) << "no field check while away";
    EXPECT_FALSE(earth_sql_creature::order_go_find_muck()) << "no second errand";
}

TEST_F(Outing, BackFromAnOutingItWalksHome) {
    const Guid id = outing(1).gu_id;
    build();
    ai->checkTime = 1e9f;
    play(30);
    play(1, 61);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_EQ(link.deletedOutings, std::vector<Guid>{id});
    EXPECT_TRUE(plain()->enabled());
    EXPECT_TRUE(ai->ChangeMap);
    EXPECT_LT(positionOf("elf_v7_3d").x, -20) << "it comes back from the left";
    play(300);
    EXPECT_LT(engine::Vector3::distance(positionOf("s_elf_rig_target_MX"), ai->o_elf_pos), 0.05f);
    EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), ai->o_elf_pos), 0.1f);
}

TEST_F(Outing, AnErrandOrderedDuringPlayIsTakenUpNextFrame) {
    build();
    ASSERT_TRUE(earth_sql_creature::order_go_find_water());
    EXPECT_FALSE(errands()->HaveMission());
    play(1);
    EXPECT_TRUE(errands()->HaveMission());
    EXPECT_EQ(errands()->mission, 1);
    EXPECT_TRUE(nubu_go_out_manager::s_CheckNubuEvent());
}

TEST_F(Outing, DeathEndsEveryErrand) {
    outing(20, "eeeeeeee-0000-0000-0000-000000000001");
    outing(40, "eeeeeeee-0000-0000-0000-000000000002");
    build();
    creature().mm_hp = Decimal();
    play(1);
    EXPECT_FALSE(errands()->HaveMission());
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
    EXPECT_EQ(link.deletedOutings.size(), 2u);
    EXPECT_FALSE(plain()->enabled());
}

}  // namespace
}  // namespace creaturetest
