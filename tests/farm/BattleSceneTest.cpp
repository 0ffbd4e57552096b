// The pest battle scene "Battle" loaded from its files over the packaged database: its set-up
// (creature, pest, member of the token), the attack and the pest's blow over tables of values,
// the gauge, the side roll with a seeded generator, and the ways back to the farm.
#include <gtest/gtest.h>

#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/BattleNumbers.h"
#include "farm/battle_atk_power_set.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_fruit_move.h"
#include "farm/battle_notian_info.h"
#include "farm/battle_text_reduce.h"
#include "farm/drop_crop.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_button_manager.h"
#include "farm/battlt_game_manager.h"
#include "farm/bug_atk_choose.h"
#include "model/Member_Farm_Event.h"
#include "model/SQLiteConnection.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Bug.h"
#include "shell/battle_goble_value.h"
#include "state/FloatText.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

// Loads the real battle scene and drives it through its own controllers. The controllers are
// looked up by object name at each use and not stored, since several tests leave the scene or load
// it again.
class BattleSceneTest : public FarmSceneTest {
protected:
    BattleSceneTest() {
        // The build list has to be read first, because the scene index a few lines below is looked
        // up in it.
        EXPECT_TRUE(eng.scenes().readBuildList());
        // A value with a second decimal, so that the set-up's rounding shows: 80.04 has to arrive
        // in the battle as 80.0.
        HubContext::creature()->mm_hp = Decimal::fromDoubleShortestText(80.04);
        HubContext::creature()->mm_vit = 40;
        // Stands in for the farm the battle was entered from; the ways back lead to this scene
        // unless a test enters from another one.
        battle_goble_value::scene_int = eng.scenes().buildIndexOf("tph_1");
        battle_goble_value::scene_name = "tph_1";
    }
    // The assertion ends only this helper, not the test that called it. That is why the callers
    // check for a fatal failure right afterwards, before they touch objects of a scene that may
    // not have loaded. The single step runs the scene's first frame.
    void battle() {
        ASSERT_TRUE(eng.scenes().loadNow("Battle"))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
        eng.step();
    }
    static battlt_game_manager* setup() { return HubContext::portOn<battlt_game_manager>("game_manager"); }
    static battle_button_manager* turns() { return HubContext::portOn<battle_button_manager>("button_manager"); }
    static battle_atk_power_set* gauge() { return HubContext::portOn<battle_atk_power_set>("UI_NubuAtk"); }
    static bug_atk_choose* roll() { return HubContext::portOn<bug_atk_choose>("bug_atk_img"); }
    static std::string text(const char* object) { return HubContext::portOn<engine::Text>(object)->text; }
    static float creatureHp() { return FloatText::toFloat(HubContext::creature()->mm_hp); }
    void fightTurn(float power, bool left);
    // Frames until the scene loaded after this one is active.
    std::string sceneAfterFrames(int frames) {
        for (int i = 0; i < frames; ++i) eng.step();
        return eng.scenes().activeSceneName();
    }
};

// The expected values follow gauge / 10 × vitality / 100 × (100 − starting hit points) × (1 +
// level / 100). Gauge 10, vitality 50 and 40 points give 1 × 0.5 × 60 = 30. In the third case
// 45.04 counts as 45.0, so 0.7 × 0.6 × 55 = 23.1. A pest at 100 points takes no damage, and level
// 20 lifts 25 to 30.
TEST(BattleFormula, TheAttackUsesTheGaugeVitalityStartingHpAndLevel) {
    struct Case {
        float power;
        int vitality;
        double startHp;
        int level;
        float damage;
    };
    for (const Case& c : {Case{10, 50, 40, 0, 30}, Case{0, 80, 40, 0, 0}, Case{7, 60, 45.04, 0, 23.1},
                          Case{10, 80, 100, 0, 0}, Case{10, 0, 20, 0, 0}, Case{5, 100, 50, 20, 30}}) {
        // Folds gauge and vitality into one number that differs for each case, so a failure names
        // its row.
        SCOPED_TRACE(c.power * 1000 + c.vitality);
        EXPECT_NEAR(battle_button_manager::attackDamage(c.power, c.vitality, c.startHp, c.level), c.damage, 1e-4);
    }
}

// The expected values follow attack × (1 − vitality / 100) × hit points / 100. Attack 8 against
// vitality 20 from a pest at 40 points gives 8 × 0.8 × 0.4 = 2.56. Vitality 100 cancels the blow,
// and so does a pest at 0 points.
TEST(BattleFormula, ThePestsBlowUsesItsAttackAndCurrentHp) {
    struct Case {
        int vitality;
        double attack;
        double hp;
        float damage;
    };
    for (const Case& c : {Case{20, 8, 40, 2.56f}, Case{100, 20, 90, 0}, Case{0, 10, 100, 10}, Case{40, 15, 0, 0},
                          Case{50, 6, 70, 2.1f}}) {
        SCOPED_TRACE(c.vitality);
        EXPECT_NEAR(bug_atk_choose::blowDamage(c.vitality, c.attack, c.hp), c.damage, 1e-5);
    }
}

TEST_F(BattleSceneTest, TheSetUpTakesTheCreatureAPestAndItsPictures) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    battlt_game_manager* s = setup();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->map_code, "tph_1");
    EXPECT_FLOAT_EQ(s->mm_hp, 80.0f);
    EXPECT_EQ(s->mm_vit, 40);
    EXPECT_EQ(s->mm_level, 0);  // no rule sets it: the attack's level factor stays 1
    EXPECT_EQ(text("hp_text"), "80.0%");
    EXPECT_FLOAT_EQ(HubContext::portOn<engine::Image>("hp_img")->fillAmount, 0.8f);

    std::vector<Sys_Bug> bugs;
    ASSERT_TRUE(HubContext::sysBugs(bugs));
    // The test does not assume which pest was picked. It finds the row by the code the set-up
    // chose and compares the numbers and texts with that row.
    const auto pest = std::find_if(bugs.begin(), bugs.end(), [&](const Sys_Bug& b) { return b.sb_code == s->sb_code; });
    ASSERT_NE(pest, bugs.end());
    EXPECT_DOUBLE_EQ(s->bug_hp_, pest->sb_hp.toDouble());
    EXPECT_DOUBLE_EQ(s->bug_atk_, pest->sb_atk);
    EXPECT_EQ(text("bug_name"), pest->sb_name);
    EXPECT_EQ(text("bug_atk_text"), "攻擊力" + std::to_string(pest->sb_atk) + "%");
    EXPECT_EQ(text("bug_hp_text"), farm::tenthsText(s->bug_hp_) + "%");
    ASSERT_NE(s->bugBoss.get(), nullptr);
    EXPECT_EQ(s->bugBoss->name(), s->sb_code + "(Clone)");
    EXPECT_EQ(s->bugBoss->transform()->position(), battlt_game_manager::kBossAt);
    engine::GameObject* strike = engine::GameObject::find("def_ani");
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->transform()->position(), battlt_game_manager::kStrikeAt);
    // The turn controller starts in the attack turn with its collect button hidden.
    EXPECT_EQ(turns()->GetTurn, battle_button_manager::Turn::ATK);
    // The lookup comes back empty for a hidden object, so a null result here means hidden, not
    // absent.
    EXPECT_EQ(engine::GameObject::find("take_button"), nullptr);
}

TEST_F(BattleSceneTest, WithoutACreatureRecordTheBattleRunsOnNeutralValues) {
    // Cleared before the scene loads, so that the set-up itself meets the missing record.
    earth_sql::pubMemberMascot.clear();
    battle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(setup()->mm_hp, 0);
    EXPECT_EQ(setup()->mm_vit, 0);
    EXPECT_EQ(text("hp_text"), "0.0%");
    // Vitality 0 makes the attack worth 0, so the pest survives and the turn has to run its full
    // course. Five seconds of frames are enough for the roll to finish and hand the turn back.
    turns()->atk_button();
    turns()->def_left();
    for (int frame = 0; frame < 300; ++frame) eng.step();
    EXPECT_EQ(turns()->GetTurn, battle_button_manager::Turn::ATK);
}

TEST_F(BattleSceneTest, TheMemberOfTheTokenIsReadWithTheTokenBound) {
    std::string error;
    ASSERT_TRUE(earth_sql::data_open_check(error)) << error;
    SQLiteConnection& db = *earth_sql::data().connection();
    // The quote inside the first token would end a pasted text literal early. Bound as a value it
    // is stored and later compared as it is.
    ASSERT_TRUE(db.execute("insert into Member_Data (gu_id, qeltoken) values (?, ?), (?, ?)",
                           {SQLiteValue("m-1"), SQLiteValue("tok'en"), SQLiteValue("m-2"), SQLiteValue("other")},
                           error))
        << error;
    earth_sql::colse_data();
    EXPECT_EQ(battlt_game_manager::memberOfToken("tok'en"), "m-1");
    EXPECT_EQ(battlt_game_manager::memberOfToken("other"), "m-2");
    // Text that would change a pasted statement matches nothing.
    EXPECT_EQ(battlt_game_manager::memberOfToken("x' or '1'='1"), "");
}

TEST_F(BattleSceneTest, TheGaugeClimbsToTenAndFallsBackAndTheAttackStopsIt) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    battle_atk_power_set* g = gauge();
    std::vector<int> seen;
    for (int frame = 0; frame < 4.6 * 60; ++frame) {
        eng.step();
        // Notes a value only when it differs from the last one, so the list holds the gauge's
        // steps and not its 276 frames.
        if (seen.empty() || seen.back() != static_cast<int>(g->GetPow)) seen.push_back(static_cast<int>(g->GetPow));
    }
    // The first frame of the scene made the first step.
    const std::vector<int> upAndDown = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1};
    ASSERT_GE(seen.size(), upAndDown.size()) << ::testing::PrintToString(seen);
    // Only the beginning is compared, as the frames may allow a further step. The sequence covers
    // both turning points: 10 and 0 are each shown once before the direction changes.
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + upAndDown.size()), upAndDown);

    while (g->GetPow != 7) eng.step();
    battlt_game_manager* s = setup();
    turns()->atk_button();
    // Computed from the hit points the pest started with, at level 0. With vitality 40 and gauge 7
    // the factor is 0.28, so a pest of 50 points would lose 14.
    const float expected = battle_button_manager::attackDamage(7, s->mm_vit, s->bug_hp_, 0);
    EXPECT_FALSE(g->PowChojoMove);
    EXPECT_EQ(text("bug_damage"), "-" + farm::tenthsText(expected));
    // The controller keeps the damage rounded to a tenth, the same figure the text shows.
    EXPECT_FLOAT_EQ(turns()->pow_, farm::roundedToTenth(expected));
    EXPECT_EQ(turns()->GetTurn, battle_button_manager::Turn::DEF);
    EXPECT_EQ(turns()->TotalTurn, 1);
    eng.step(30);
    EXPECT_EQ(g->GetPow, 7);
}

TEST_F(BattleSceneTest, TheSideRollEndsOnThePestsSideAndHandsTheTurnBack) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    // Counts both outcomes of the roll, so the test fails if eight rounds happen to exercise only
    // one of the branches below.
    int same = 0, other = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // The pest is kept alive: its death would clear the roll away.
        HubContext::portOn<battle_bug_info>("bug_info")->hp = 100;
        turns()->atk_button();
        // Taken after the attack and before the side is chosen, so a difference at the end of the
        // round comes from the pest's blow alone.
        const float before = creatureHp();
        turns()->def_right();
        bug_atk_choose* r = roll();
        ASSERT_TRUE(r->bug_atk);
        // The pest's side is already settled when the roll starts; the frames that follow only
        // play it out. Reading it here lets the test predict the result.
        const int pestSide = r->L_R;
        // A second press during the roll, or after it in the same turn, changes nothing.
        turns()->def_left();
        EXPECT_EQ(turns()->nubu_l_r, 1);
        while (r->bug_atk) eng.step();
        turns()->def_left();
        // The press on the left after the roll must not replace the side chosen earlier, which was
        // the right, 1.
        EXPECT_EQ(r->nubu_def, 1);
        EXPECT_EQ(turns()->GetTurn, battle_button_manager::Turn::ATK);
        EXPECT_TRUE(gauge()->PowChojoMove);
        // The roll's interval is back at its starting value, otherwise the next round would begin
        // at the pace this one ended with.
        EXPECT_FLOAT_EQ(r->spac_time, r->o_spac_time);
        eng.step();
        // The creature stands on side 1 in each round, so the pest hits when its side is 1 as well
        // and misses otherwise. The frame before this lets the animator enter the state.
        EXPECT_TRUE(HubContext::portOn<engine::Animator>("def_ani")->isInState(pestSide == 1 ? "hit" : "miss"));
        if (pestSide == 1) {
            ++same;
            // The pest's current values, after the attacks so far.
            const battle_bug_info* pest = HubContext::portOn<battle_bug_info>("bug_info");
            const float blow = bug_atk_choose::blowDamage(setup()->mm_vit, pest->atk, pest->hp);
            EXPECT_NEAR(creatureHp(), before - blow, 1e-3);
            // The creature's record and the shared hit-point value have to agree after a hit.
            EXPECT_FLOAT_EQ(earth_sql::nubu_hp, creatureHp());
            EXPECT_EQ(text("nubu_dmg"), "-" + farm::tenthsText(blow));
        } else {
            ++other;
            EXPECT_FLOAT_EQ(creatureHp(), before);
        }
        // Two seconds for the strike to play out before the next round attacks again.
        eng.step(120);
    }
    EXPECT_GT(same, 0);
    EXPECT_GT(other, 0);
}

TEST_F(BattleSceneTest, TheWaysOutLeadToTheFarmItCameFromOrToIndexThree) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    // Winning returns to the scene remembered on entry, whereas the back button further down goes
    // to a fixed place in the build list, whatever farm the battle came from.
    turns()->WinAndGet();
    EXPECT_EQ(sceneAfterFrames(2), "tph_1");

    battle();
    ASSERT_FALSE(HasFatalFailure());
    turns()->back_scence();
    EXPECT_EQ(sceneAfterFrames(2), eng.scenes().buildList()[battle_button_manager::kBackScene]);
}

TEST_F(BattleSceneTest, TheFarmsBattleControlEntersTheBattleAndItsWinLeadsBack) {
    load();
    ASSERT_FALSE(HasFatalFailure());
    Member_Farm_Event raid;
    raid.gu_id = guid("77777777-0000-0000-0000-000000000001");
    raid.mf_gu_id = guid(kFarm);
    // The raid must be both in the shared list and named as the current event; pressing the
    // control then takes it off the list before the battle opens.
    earth_sql::pubmemberFarmEvent = {raid};
    earth_sql::event_guid = raid.gu_id.toString();
    engine::GameObject* control = engine::GameObject::find("battle_buton");
    ASSERT_NE(control, nullptr);
    control->getComponent<engine::Button>()->press();
    EXPECT_TRUE(earth_sql::pubmemberFarmEvent.empty());
    EXPECT_EQ(sceneAfterFrames(2), "Battle");
    // Entering from the farm replaces the return scene the fixture had set. Without that the win
    // at the end would lead to the fixture's farm.
    EXPECT_EQ(battle_goble_value::scene_int, eng.scenes().buildIndexOf("tpe_1"));
    EXPECT_EQ(setup()->map_code, "tpe_1");
    turns()->WinAndGet();
    EXPECT_EQ(sceneAfterFrames(2), "tpe_1");
}

// A whole turn as the scene's animations play it: the attack with the gauge at its value, the
// blow's animation, the choice of a side, the roll and the pest's strike.
void BattleSceneTest::fightTurn(float power, bool left) {
    battle_atk_power_set* g = gauge();
    // Setting the value and stopping the gauge together makes the attack use exactly this power; a
    // running gauge could step on before the button is pressed.
    g->GetPow = power;
    g->PowChojoMove = false;
    turns()->atk_button();
    eng.step(100);
    bug_atk_choose* r = roll();  // gone with the pest's death
    // A pest killed by the attack leaves no roll to play, so the turn ends here without a choice
    // of side.
    if (!r) return;
    left ? turns()->def_left() : turns()->def_right();
    while (r->bug_atk) eng.step();
    eng.step(100);
}

TEST_F(BattleSceneTest, ARipePlotIsDefendedInFrontOfThePestAndTheNextStepsUpWhenItsFruitIsGone) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    // Places are noted before the frames in which the ripe plot steps forward; afterwards they
    // would already be exchanged.
    std::map<std::string, engine::Vector3> at;
    std::map<std::string, int> order;
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n));
        at[plot->name()] = plot->transform()->position();
        // Gives every plot a drawing order of its own, so that taking over the order of plot 3 can
        // be told apart from keeping one's own.
        order[plot->name()] = plot->getComponent<engine::SpriteRenderer>()->sortingOrder = n;
    }
    eng.step(10);
    engine::GameObject* defended = setup()->bug_target_crop.get();
    ASSERT_NE(defended, nullptr);
    const std::string first = defended->name();
    EXPECT_TRUE(first == "earth_4" || first == "earth_5" || first == "earth_6") << first;
    // The exchange goes both ways: the chosen plot stands where plot 3 stood, plot 3 stands at the
    // chosen plot's old place, and the drawing order follows the front place.
    EXPECT_EQ(defended->transform()->position(), at["earth_3"]);
    EXPECT_EQ(engine::GameObject::find("earth_3")->transform()->position(), at[first]);
    EXPECT_EQ(defended->getComponent<engine::SpriteRenderer>()->sortingOrder, order["earth_3"]);
    EXPECT_EQ(setup()->crop_name, "Seed_Tomato");

    // The pest takes the defended plot's last fruit: a plot with fruit left steps up, the growing
    // plot 1 included (its harvest count is its fruit).
    auto* copy = defended->getComponent<battle_notian_info>();
    // A loss equal to the plot's whole count leaves no fruit, which is what makes the battle look
    // for another plot.
    copy->bug_loss = copy->get_count;
    eng.step(2);
    engine::GameObject* next = setup()->bug_target_crop.get();
    ASSERT_NE(next, defended);
    EXPECT_TRUE(next->name() == "earth_1" || next->name() == "earth_4" || next->name() == "earth_5" ||
                next->name() == "earth_6")
        << next->name();
    EXPECT_EQ(next->transform()->position(), at["earth_3"]);
    // The emptied plot goes to its successor's place, not back to its own. If plot 5 was first and
    // plot 4 follows, 4 stands in front, 5 at the place of 4, and plot 3 stays at the place of 5.
    EXPECT_EQ(defended->transform()->position(), at[next->name()]);
}

TEST_F(BattleSceneTest, APlotRipeAtTheDefendedPlaceStaysWhereItIs) {
    // Only plot 3 is ripe: it is defended without moving, and no other plot moves.
    std::vector<Member_Farm_Land> kept;
    for (Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
        if (land.mfl_no == 5) {
            // Renumbers the ripe row of plot 5 and keeps it as the sole row. The copy is taken
            // before the shared list is replaced, as the loop still refers into that list.
            land.mfl_no = 3;
            kept.push_back(land);
        }
    earth_sql::pubMemberFarmLand = kept;
    battle();
    ASSERT_FALSE(HasFatalFailure());
    std::map<std::string, engine::Vector3> at;
    for (int n = 1; n <= 9; ++n)
        at["earth_" + std::to_string(n)] =
            engine::GameObject::find("earth_" + std::to_string(n))->transform()->position();
    eng.step(10);
    ASSERT_NE(setup()->bug_target_crop.get(), nullptr);
    EXPECT_EQ(setup()->bug_target_crop->name(), "earth_3");
    for (const auto& [name, place] : at)
        EXPECT_EQ(engine::GameObject::find(name)->transform()->position(), place) << name;
}

TEST_F(BattleSceneTest, EachFruitTakenCountsOnTheFieldAndGoesIntoTheDefendedPlotsRow) {
    battle();
    ASSERT_FALSE(HasFatalFailure());
    eng.step(10);
    engine::GameObject* defended = setup()->bug_target_crop.get();
    ASSERT_NE(defended, nullptr);
    drop_crop* field = HubContext::portOn<drop_crop>("NOTIAN_V3");
    // The plot may start with losses from earlier, so the row is checked against this value plus
    // 3, while the text on the field counts from 1.
    const int before = defended->getComponent<battle_notian_info>()->bug_loss;
    for (int i = 1; i <= 3; ++i) {
        field->drop_croppppp();
        EXPECT_EQ(text("finish_fruit"), "水果損失 -" + std::to_string(i));
    }
    // The row is found through the number in the object's name, since the defended plot has
    // changed its place but kept its name.
    const int plotNumber = PlotFields::numberOf(defended->name());
    EXPECT_EQ(defended->getComponent<battle_notian_info>()->bug_loss, before + 3);
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand)
        if (land.mfl_no == plotNumber) {
            // The loss has to reach the shared farm row and not just the battle's copy, or it
            // would be gone once the scene is left.
            EXPECT_EQ(land.mfl_bug_loss, before + 3);
        }
    EXPECT_NE(field->obj->getComponent<battle_fruit_move>(), nullptr);
    EXPECT_NE(field->text_obj->getComponent<battle_text_reduce>(), nullptr);
    EXPECT_EQ(field->obj->getComponent<engine::SpriteRenderer>()->sortingOrder, drop_crop::kSortingOrder);
}

TEST_F(BattleSceneTest, TheSixthAttackThatLeavesThePestAliveLosesAndTheLossPanelLeadsBack) {
    std::string error;
    ASSERT_TRUE(earth_sql::data_open_check(error)) << error;
    // A pest of 99.9 hit points: every full attack takes off a tenth of a point.
    ASSERT_TRUE(earth_sql::data().connection()->execute("update Sys_Bug set sb_hp = 99.9", error)) << error;
    earth_sql::colse_data();
    HubContext::creature()->mm_vit = 100;  // the pest's blows do nothing
    battle();
    ASSERT_FALSE(HasFatalFailure());
    for (int turn = 1; turn <= 5; ++turn) fightTurn(10, true);
    EXPECT_EQ(turns()->TotalTurn, 5);
    // Five attacks are not enough to lose. The panel must come with the sixth, which is why the
    // same lookup is repeated after one more turn.
    EXPECT_EQ(engine::GameObject::find("Fail_UI(Clone)"), nullptr);
    fightTurn(10, true);
    EXPECT_EQ(turns()->TotalTurn, 6);
    engine::GameObject* lost = engine::GameObject::find("Fail_UI(Clone)");
    ASSERT_NE(lost, nullptr);
    EXPECT_GT(HubContext::portOn<battle_bug_info>("bug_info")->hp, 0);
    eng.step(60);
    lost->transform()->find("back")->gameObject()->getComponent<engine::Button>()->press();
    EXPECT_EQ(sceneAfterFrames(2), "tph_1");
}

TEST_F(BattleSceneTest, TheSixthAttackThatBringsThePestToZeroWinsAndTheVictoryMenuLeadsBack) {
    std::string error;
    ASSERT_TRUE(earth_sql::data_open_check(error)) << error;
    // 85 hit points: every full attack takes 15, so the sixth one is the first to reach 0.
    ASSERT_TRUE(earth_sql::data().connection()->execute("update Sys_Bug set sb_hp = 85", error)) << error;
    earth_sql::colse_data();
    HubContext::creature()->mm_vit = 100;
    battle();
    ASSERT_FALSE(HasFatalFailure());
    for (int turn = 1; turn <= 5; ++turn) fightTurn(10, true);
    EXPECT_GT(HubContext::portOn<battle_bug_info>("bug_info")->hp, 0);
    fightTurn(10, true);
    EXPECT_EQ(turns()->TotalTurn, 6);
    eng.step(300);
    // The sixth attack is also the one that would lose, so the pest's death has to be decided
    // first; otherwise both panels could appear.
    EXPECT_EQ(engine::GameObject::find("Fail_UI(Clone)"), nullptr);
    ASSERT_NE(engine::GameObject::find("battle_get(Clone)"), nullptr);
    HubContext::portOn<engine::Button>("finish_button")->press();
    EXPECT_EQ(sceneAfterFrames(2), "tph_1");
}

TEST_F(BattleSceneTest, AnEmptyPestCatalogueLeavesTheBattleForTheFarm) {
    std::string error;
    ASSERT_TRUE(earth_sql::data_open_check(error)) << error;
    ASSERT_TRUE(earth_sql::data().connection()->execute("delete from Sys_Bug", error)) << error;
    earth_sql::colse_data();
    // Loaded directly and without the helper, whose extra frame would already leave the battle.
    // The checks below need the scene as it stands before that frame.
    ASSERT_TRUE(eng.scenes().loadNow("Battle"));
    ASSERT_NE(setup(), nullptr);
    EXPECT_TRUE(setup()->sb_code.empty());
    EXPECT_EQ(setup()->bugBoss.get(), nullptr);
    EXPECT_EQ(engine::GameObject::find("def_ani"), nullptr);
    // One frame is enough for the way back, since the set-up has asked for it on finding no pest.
    EXPECT_EQ(sceneAfterFrames(1), "tph_1");
}

}  // namespace
}  // namespace farmtest
