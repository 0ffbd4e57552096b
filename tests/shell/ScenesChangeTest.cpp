// The farm scene's scene changes: the battle hand-over, the daily spin with its sparkle and
// refusals, and the battle load that first removes the raid.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "shell/scenes_change.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/ui_message_manager.h"

using namespace shelltest;

namespace {

// Exercises scenes_change through its button object and reads the results from shared state, the
// sparkle image and the message box. A test loads a scene, steps the engine so that components
// run, edits the earth_sql tables by hand where it needs to, then calls the method under test
// directly. The creature is stored in the constructor, before a test loads its scene.
class ScenesChangeTest : public HubFixture {
protected:
    ScenesChangeTest() { storeCreature(); }

    // Looks the button up anew on each call, so the pointer still fits after another loadScene().
    scenes_change* spin() { return engine::GameObject::find("everyday_gift_button")->getComponent<scenes_change>(); }
    bool sparkleShown() {
        return engine::GameObject::find("EasterEggEffect")->getComponent<engine::Image>()->enabled();
    }
    // Replaces the whole table with one plot tied to the farm through mf_gu_id. The plot exists
    // either way; only mfl_seed_code tells planted from bare.
    void plant(bool planted) {
        Member_Farm_Land plot;
        plot.gu_id = guid("66666666-0000-0000-0000-000000000001");
        Guid::parse(earth_sql::mf_gu_id, plot.mf_gu_id);
        if (planted) plot.mfl_seed_code = "Seed_Banana";
        earth_sql::pubMemberFarmLand = {plot};
    }
    std::string boxText() {
        engine::GameObject* text =
            engine::GameObject::find("ui_message_manager")->transform()->find("ui_message/message_text")->gameObject();
        return text->getComponent<engine::Text>()->text;
    }
};

TEST_F(ScenesChangeTest, TheFarmSceneRecordsWhereABattleReturns) {
    loadScene("tph_1");
    eng.step();
    EXPECT_EQ(battle_goble_value::scene_int, eng.scenes().buildIndexOf("tph_1"));
    EXPECT_EQ(battle_goble_value::scene_name, "tph_1");
    EXPECT_EQ(spin()->FarmCount, 0);
}

TEST_F(ScenesChangeTest, SparkleAndSpinFollowTheDayAndThePlanting) {
    struct Case {
        bool spunToday;
        bool planted;
        bool sparkle;
        const char* refusal;
    };
    for (const Case& c : {Case{true, true, false, scenes_change::kSpunToday},
                          Case{false, false, false, scenes_change::kNothingPlanted}, Case{false, true, true, ""}}) {
        // Tens stand for the day and units for the planting, so the three rows trace as 11, 0 and
        // 1.
        SCOPED_TRACE(c.spunToday * 10 + c.planted);
        earth_sql::reset();
        loadScene("tpe_1");
        eng.step();
        ASSERT_EQ(earth_sql::pubMemberFarm.size(), 1u);
        // Sets 07:00 today against 23:00 yesterday. The second may be only hours ago, so the
        // change of date decides and not a gap of 24 hours.
        earth_sql::pubMemberFarm.front().mf_gift_time = c.spunToday ? HubContext::now().date() + std::chrono::hours(7)
                                                                    : HubContext::now().date() - std::chrono::hours(1);
        plant(c.planted);
        eng.step();
        EXPECT_EQ(sparkleShown(), c.sparkle);

        spin()->every_gift_ani();
        eng.step();
        EXPECT_EQ(boxText(), c.refusal);
    }
}

TEST_F(ScenesChangeTest, LoadingTheBattleRemovesTheRaidFirst) {
    loadScene("tpe_1");
    eng.step();
    Member_Farm_Event raid;
    raid.gu_id = guid("77777777-0000-0000-0000-000000000001");
    // A copy with another id, so only the match between event_guid and gu_id can pick the event to
    // remove.
    Member_Farm_Event other = raid;
    other.gu_id = guid("77777777-0000-0000-0000-000000000002");
    earth_sql::pubmemberFarmEvent = {raid, other};
    earth_sql::event_guid = raid.gu_id.toString();
    spin()->load_battle();
    ASSERT_EQ(earth_sql::pubmemberFarmEvent.size(), 1u);
    EXPECT_EQ(earth_sql::pubmemberFarmEvent.front().gu_id, other.gu_id);
}

TEST_F(ScenesChangeTest, ThePressEasesTheButtonUpAndBack) {
    loadScene("tpe_1");
    eng.step();
    engine::Transform* button = engine::GameObject::find("everyday_gift_button")->transform();
    spin()->scale_12();
    // Starts at the resting scale and keeps the largest value seen, because the button is back
    // near 1 by the last frame.
    float peak = 1;
    for (int frame = 0; frame < 60; ++frame) {
        eng.step();
        peak = std::max(peak, button->localScale().x);
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_NEAR(button->localScale().x, 1.0f, 0.1f);
}

}  // namespace
