// A meal and a belly expansion kept by the local game server: a player signs up, harvests a
// plot of "tpe_1", feeds the creature from the stage's feeding tab, enlarges the belly with
// gold, logs out and logs in again on a device whose local database is gone, and finds the
// belly, the creature's values and the gold as they were.
#include <gtest/gtest.h>

#include "creature/NuruStage_manager.h"
#include "creature/UI_BellyExpand.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/s_elf_touch.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "farm/fruit_touch.h"
#include "model/Member_Harvest.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "model/QelShare.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class FeedingRoundTripTest : public farmtest::RoundTripTest {
protected:
    static Member_Mascot& mascot() { return earth_sql::pubMemberMascot.front(); }
    static std::int32_t oranges() { return earth_sql_creature::living_fruit_count("Small_Oranges"); }
    // The stage opened on the feeding tab, as a tap on the creature and on the tab open it.
    elf_eat_managerV2* feedingTab() {
        engine::GameObject::find("s_elf")->getComponent<s_elf_touch>()->s_elf_touch__();
        eng.step(2);
        NuruStage_manager::NewSript->but_ui_belly();
        eng.step(60);
        engine::GameObject* g = engine::GameObject::find("elf_eat_managerV2");
        return g ? g->getComponent<elf_eat_managerV2>() : nullptr;
    }
};

TEST_F(FeedingRoundTripTest, AMealAndABellyExpansionComeBackAfterLoggingInElsewhere) {
    earth_sql::AutoSize = 1;
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    closeWindows();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty()) << "a new player's creature";

    auto* controller = engine::GameObject::find("Main Camera")->getComponent<move>();
    controller->SinglePlantingForPoint(plot(1)->gameObject(), "Seed_Oranges");
    eng.manualDeviceClock()->advance(61 * 60);
    eng.step(5);
    ASSERT_EQ(plot(1)->crop_status, 5);
    harvest(1);
    ASSERT_FALSE(HasFatalFailure());
    const std::int32_t yield = oranges();
    ASSERT_GT(yield, 3);
    eng.step(11 * 60);  // the needs' ten-second update books the hour the crop took

    // A living, hungry creature eats three oranges. (The fixture's new player, marked past the
    // tutorial, enters with its creature's time of death already set.)
    mascot().mm_dead_time = QelShare::DefaultTime;
    Decimal::parse("40", mascot().mm_str);
    Decimal::parse("80", mascot().mm_hp);
    Decimal::parse("50", mascot().mm_intimate);
    elf_eat_managerV2* tab = feedingTab();
    ASSERT_TRUE(tab);
    fruit_touch* entry = tab->propUI->transform()->child(0)->child(4)->gameObject()->getComponent<fruit_touch>();
    entry->get_fruit_name();
    entry->color_change_v2();
    eng.step();
    tab->eat_count->setText("3");
    eng.step();
    reports.clear();
    tab->go_feed_elf();
    EXPECT_EQ(oranges(), yield - 3);
    const Decimal satiety = mascot().mm_str, health = mascot().mm_hp, intimacy = mascot().mm_intimate;
    EXPECT_GT(FloatText::toFloat(satiety), 40);
    waitForUploads({E::WriteMemberHarvestToSQLite, E::WriteMemberMascotToSQLite});
    ASSERT_FALSE(HasFatalFailure()) << "the delayed write sends the belly and the creature";

    // Two gold coins for 200 more capacity.
    earnedBefore(5, HubContext::member().mbr_farm_coin);
    ASSERT_FALSE(HasFatalFailure());
    const std::int32_t capacity = mascot().mm_capacity;
    NuruStage_manager::NewSript->CallAddBellyUI();
    eng.step(2);
    auto* panel = engine::GameObject::find("UI_BellyExpand_Ver002(Clone)")->getComponent<UI_BellyExpand>();
    panel->AddCoin();
    panel->AddCoin();
    panel->Toggle->setIsOn(true);
    reports.clear();
    panel->ChangeToBelly();
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 3);
    EXPECT_EQ(mascot().mm_capacity, capacity + 200);
    waitForUploads({E::WriteMemberData, E::WriteMemberMascotToSQLite});
    ASSERT_FALSE(HasFatalFailure()) << "the member record and the creature are sent at once";

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(oranges(), yield - 3);
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    // The needs ran down a little for the time between the upload and the new log-in.
    EXPECT_NEAR(FloatText::toFloat(mascot().mm_str), FloatText::toFloat(satiety), 0.2);
    EXPECT_EQ(mascot().mm_hp, health);
    EXPECT_NEAR(FloatText::toFloat(mascot().mm_intimate), FloatText::toFloat(intimacy), 0.2);
    EXPECT_GT(FloatText::toFloat(mascot().mm_intimate), 50.5f) << "the meal's intimacy point";
    EXPECT_EQ(mascot().mm_capacity, capacity + 200);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 3);
}

}  // namespace
