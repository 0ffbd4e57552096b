// The end of a battle in the scene "Battle": the pest's death leads through its smoke and gift
// to the victory menu, whose rows grow and whose leave button leads back to the farm; the turn
// limit and the creature's fall show the loss panel, which leads back too; the life-water
// button opens its panel; the plots of the current farm are the battle's plot copies.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_button_manager.h"
#include "farm/battle_notian_info.h"
#include "farm/battlt_game_manager.h"
#include "farm/battle_prop_get.h"
#include "farm/finish_button.h"
#include "farm/useHpAdd.h"
#include "shell/battle_goble_value.h"
#include "model/Member_Tool.h"
#include "state/FloatText.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

// Every test loads the scene "Battle" with the farm fixture's player, so the constructor sets
// beforehand what the scene will read: the creature's hit points and vitality, and the farm to
// return to.
class BattleEndSceneTest : public FarmSceneTest {
protected:
    BattleEndSceneTest() {
        EXPECT_TRUE(eng.scenes().readBuildList());
        HubContext::creature()->mm_hp = Decimal::fromDoubleShortestText(80);
        HubContext::creature()->mm_vit = 40;
        // Index and name are set as a pair for the same scene; the tests that leave the battle
        // expect to arrive there.
        battle_goble_value::scene_int = eng.scenes().buildIndexOf("tph_1");
        battle_goble_value::scene_name = "tph_1";
    }
    // A failed ASSERT returns from this helper only, so each test checks HasFatalFailure() next
    // and stops before it uses objects of a scene that did not load. The one frame lets the loaded
    // components start.
    void battle() {
        ASSERT_TRUE(eng.scenes().loadNow("Battle"));
        eng.step();
    }
    static void press(const char* control) {
        engine::GameObject* g = engine::GameObject::find(control);
        ASSERT_NE(g, nullptr) << control;
        g->getComponent<engine::Button>()->press();
    }
    // The tests allow two frames after a press on a leave button, because the change of scene is
    // not expected within the press itself.
    std::string sceneAfterFrames(int frames) {
        for (int i = 0; i < frames; ++i) eng.step();
        return eng.scenes().activeSceneName();
    }
    // Bottles and props won in battles (stock source 6).
    static std::int32_t battleStock() {
        std::int32_t n = 0;
        // Rows from other sources add 0, so a bottle the player already owned does not count as a
        // prize.
        for (const Member_Tool& t : earth_sql::pubMemberTool) n += t.mt_source == 6 ? t.mt_count : 0;
        return n;
    }
    static battle_button_manager* turns() { return HubContext::portOn<battle_button_manager>("button_manager"); }
};

TEST_F(BattleEndSceneTest, ThePlotsOfTheCurrentFarmAreTheBattlesCopies) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    int planted = 0;
    for (int n = 1; n <= 9; ++n) {
        auto* plot = HubContext::portOn<battle_notian_info>("earth_" + std::to_string(n));
        ASSERT_NE(plot, nullptr) << n;
        EXPECT_EQ(plot->number, n);
        // An empty seed code marks a plot without a crop; the comparison adds 1 for each planted
        // one.
        planted += !plot->seed_code.empty();
    }
    EXPECT_GT(planted, 0) << "the fixture's farm has crops";
}

TEST_F(BattleEndSceneTest, APestAtNoHitPointsLeadsThroughItsGiftToTheMenuAndBackToTheFarm) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    // Both totals are read before the pest dies, since the prizes are drawn at random and only a
    // rise in one of them can be checked.
    const std::int32_t coins = HubContext::member().mbr_farm_coin;
    const std::int32_t prizes = battleStock();
    HubContext::portOn<battle_bug_info>("bug_info")->hp = 0;
    eng.step(1);
    EXPECT_EQ(engine::GameObject::find("UI_NubuAtk"), nullptr);
    engine::GameObject* take = turns()->take_button.get();
    EXPECT_FALSE(take->activeSelf());
    for (int i = 0; i < 150; ++i) eng.step();  // 2.5 s: death, smoke, gift, menu in place
    EXPECT_TRUE(take->activeSelf()) << "the gift's end shows the collect control";
    std::vector<battle_prop_get*> rows;
    for (engine::Transform* t : engine::GameObject::find("finish_Canvas")->transform()->children())
        rows.push_back(t->gameObject()->getComponent<battle_prop_get>());
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(HubContext::member().mbr_farm_coin > coins || battleStock() > prizes)
        << "the prizes are paid when the rows are made";
    // At the same rate 240 frames are 4 s, enough for the longest menu: four rows wait up to 2 s
    // and the leave button shows about 2.8 s after the menu is in place.
    for (int i = 0; i < 240; ++i) eng.step();
    for (battle_prop_get* row : rows) EXPECT_EQ(row->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    engine::GameObject* leave = engine::GameObject::find("finish_button");
    EXPECT_GT(leave->transform()->localScale().x, 0);
    press("finish_button");
    EXPECT_EQ(sceneAfterFrames(2), "tph_1");
}

TEST_F(BattleEndSceneTest, TheSixthAttackLeavingThePestAliveShowsTheLossPanelThatLeadsBack) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    // The pest gets enough hit points to outlast one attack, and the counter at 5 makes the next
    // press the sixth turn, so the battle ends by the turn limit and not by a death.
    HubContext::portOn<battle_bug_info>("bug_info")->hp = 100;
    turns()->TotalTurn = 5;
    turns()->atk_button();
    for (int i = 0; i < 150; ++i) eng.step();
    engine::GameObject* panel = engine::GameObject::find("Fail_UI(Clone)");
    ASSERT_NE(panel, nullptr);
    // The pest is the one drawn for this battle, so its picture's name is built from its code:
    // "b001" would give "b001win(Clone)".
    const std::string pest = HubContext::portOn<battlt_game_manager>("game_manager")->sb_code;
    EXPECT_NE(panel->transform()->find(pest + "win(Clone)"), nullptr) << "the pest's victory picture";
    EXPECT_EQ(panel->transform()->find("finish_manager/fruitCount")->gameObject()->getComponent<engine::Text>()->text,
              "水果損失 -0");
    press("back");
    EXPECT_EQ(sceneAfterFrames(2), "tph_1");
}

TEST_F(BattleEndSceneTest, TheLifeWaterButtonOpensItsPanelOverTheBattle) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    press("hp_add_button");
    eng.step(30);
    engine::GameObject* panel = engine::GameObject::find("useHpAdd(Clone)");
    ASSERT_NE(panel, nullptr);
    auto* water = panel->getComponent<useHpAdd>();
    EXPECT_EQ(water->HpWater.st_code, "prop_4");
    EXPECT_EQ(panel->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // The text shows the 80 hit points that the constructor gave the creature.
    EXPECT_EQ(panel->transform()->find("life/life_text")->gameObject()->getComponent<engine::Text>()->text, "生命80%");
}

}  // namespace
}  // namespace farmtest
