// The blows of the pest battle: the pest's hit points and its death, the loss by the turn
// limit, the fruit the pest carries off, the creature's hit points and its fall, and the life
// water drunk from the stocks or bought.
#include <gtest/gtest.h>

#include "farm/battle_ani_con.h"
#include "farm/battle_fail_manager.h"
#include "farm/battle_fruit_move.h"
#include "farm/battle_text_reduce.h"
#include "farm/blooodManagerrrrr.h"
#include "farm/def_ani_con.h"
#include "farm/useHpAdd.h"
#include "model/QelShare.h"
#include "state/earth_sql_battle.h"
#include "tests/farm/BattleFixture.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ui_message.h"
#include "ui/ui_messageYesNo.h"

namespace battletest {
namespace {

// Fixture for the blows: it makes the animation objects whose methods deal them and opens the
// life-water panel. Tests set turns->pow_, the attack's strength, and turns->TotalTurn, the
// attack's number, and then call bug_hp_reduce() themselves instead of waiting for an animation.
class BattleDamageTest : public BattleTest {
protected:
    // The step gives the new component its start before a test calls it.
    battle_ani_con* blow() {
        auto* c = engine::GameObject::create("battle_ani")->addComponent<battle_ani_con>();
        eng.step(1);
        return c;
    }
    def_ani_con* strike() {
        auto* c = engine::GameObject::create("def_ani")->addComponent<def_ani_con>();
        eng.step(1);
        return c;
    }
    static engine::GameObject* failPanel() { return engine::GameObject::find("Fail_UI(Clone)"); }
    // The panel as the battle's life-water button opens it through the hub, started.
    useHpAdd* lifeWater() {
        // Opening must have set touch before the step below, in which the panel starts and fills
        // in its texts.
        engine::GameObject::create("hub")->addComponent<animation_evnt>()->addhpbutBattle();
        engine::GameObject* panel = engine::GameObject::find("useHpAdd(Clone)");
        EXPECT_EQ(panel->transform()->parent(), nullptr);
        EXPECT_TRUE(panel->getComponent<ui_message>()->touch) << "opened";
        eng.step(1);
        return panel->getComponent<useHpAdd>();
    }
    // The yes/no box the panel asks through; its mode tells what YesBut() will do.
    ui_messageYesNo* box(useHpAdd* panel) { return panel->ui_messageYesNoBattle->getComponent<ui_messageYesNo>(); }
};

TEST_F(BattleDamageTest, EachBlowTakesTheAttackFromThePestUntilItDiesAndTheControlsGo) {
    battle_bug_info* bug = pest();
    EXPECT_EQ(bug->hp, 40);
    EXPECT_EQ(bug->atk, 8);
    EXPECT_EQ(textOf("bug_hp_text"), "40.0%");
    // Held by Ref so that the boss can be asked about after its destruction.
    const engine::Ref<engine::GameObject> boss = engine::GameObject::create("bugBoss");
    game->bugBoss = boss;
    battle_ani_con* animation = blow();
    // Takes 39.95 of 40 and leaves 0.05, which is 0.0005 of the bar's 100: a pest with any
    // remainder must stay alive.
    turns->pow_ = 39.95f;
    turns->TotalTurn = 1;
    animation->bug_hp_reduce();
    eng.step(1);
    EXPECT_NEAR(bug->hp, 0.05, 1e-4);
    EXPECT_NEAR(fillOf("bug_hp_img"), 0.0005f, 1e-5);
    EXPECT_NE(engine::GameObject::find("UI_NubuAtk"), nullptr) << "0.05 left is alive";

    turns->pow_ = 0.05f;
    // Turn 6 is the last one allowed, so this blow meets the death and the turn limit at once; the
    // death must win.
    turns->TotalTurn = 6;
    animation->bug_hp_reduce();
    eng.step(1);
    EXPECT_EQ(bug->hp, 0);
    for (const char* hidden : {"bug_atk_img", "bug_info", "hp", "bug_hp", "nubu_info", "UI_NubuAtk", "UI_NubuDef"})
        EXPECT_EQ(engine::GameObject::find(hidden), nullptr) << hidden;
    eng.step(1);
    EXPECT_TRUE(!boss.get() || boss->isBeingDestroyed());
    engine::GameObject* dead = engine::GameObject::find("b001die(Clone)");
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->transform()->position(), (engine::Vector3{4.34f, 8.86f, 19}));
    // Long enough for the delayed loss panel to appear if the turn limit had counted.
    eng.step(60);
    EXPECT_EQ(failPanel(), nullptr) << "the sixth attack that kills is a victory";
}

TEST_F(BattleDamageTest, ThePestsDeathPlacesAreTheTableAndAnotherPestOnlyLosesItsPicture) {
    const std::pair<const char*, engine::Vector3> places[] = {{"b002", {7, 10, 19}},
                                                              {"b003", {3.07f, 11.58f, 19}},
                                                              {"b004", {6.33f, 8.51f, 19}},
                                                              {"b005", {4.57f, 7.62f, 19}},
                                                              {"b006", {4.37f, 9.05f, 19}}};
    battle_bug_info* bug = pest();
    for (const auto& [code, place] : places) {
        battle_bug_info::sb_pos which{};
        // diePosition fills in which and returns false for a code without a place; the assert
        // keeps such a code from being placed.
        ASSERT_TRUE(battle_bug_info::diePosition(code, which));
        bug->bugDiePosSet(which, code);
        engine::GameObject* dead = engine::GameObject::find(std::string(code) + "die(Clone)");
        ASSERT_NE(dead, nullptr) << code;
        EXPECT_EQ(dead->transform()->position(), place) << code;
    }
    battle_bug_info::sb_pos unused{};
    EXPECT_FALSE(battle_bug_info::diePosition("b007", unused));
    game->sb_code = "b007";
    game->bugBoss = engine::GameObject::create("bugBoss");
    // Zero hit points set directly, without a blow, show that the death is noticed while the
    // frames run, not just inside bug_hp_reduce().
    bug->hp = 0;
    eng.step(2);
    EXPECT_EQ(engine::GameObject::find("bugBoss"), nullptr);
}

TEST_F(BattleDamageTest, ASixthAttackThatLeavesThePestAliveLosesAfterHalfASecond) {
    pest();
    battle_ani_con* animation = blow();
    turns->pow_ = 5;
    // Five attacks of 5 leave 40 - 25 = 15 hit points and the limit not yet reached.
    for (int turn = 1; turn <= 5; ++turn) {
        turns->TotalTurn = turn;
        animation->bug_hp_reduce();
    }
    eng.step(60);
    EXPECT_EQ(failPanel(), nullptr);
    turns->TotalTurn = 6;
    // An attack of nothing leaves the 15 hit points, so the turn number alone decides the loss.
    turns->pow_ = 0;
    animation->bug_hp_reduce();
    eng.step(1, 0.4);
    EXPECT_EQ(failPanel(), nullptr);
    // 0.4 s and then 0.6 s in all lie on either side of the half second.
    eng.step(1, 0.2);
    engine::GameObject* panel = failPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getComponent<lerp_move_ani_public>()->go_move);
    // The loss picture is named after the pest's code, here b001.
    EXPECT_NE(panel->transform()->find("b001win(Clone)"), nullptr);
}

TEST_F(BattleDamageTest, ThePanelsSwitchWithTheTurnAndTheSideButtonsTurnBack) {
    for (const char* name : {"UI_NubuAtk", "UI_NubuDef"})
        engine::GameObject::find(name)->addComponent<lerp_move_ani_public>();
    auto slid = [](const char* name) {
        return engine::GameObject::find(name)->getComponent<lerp_move_ani_public>()->go_move;
    };
    // Coloured first, so that the return to white can be seen.
    engine::GameObject::find("def_left")->getComponent<engine::Image>()->color = engine::Color::red();
    def_ani_con* animation = strike();
    turns->GetTurn = battle_button_manager::Turn::DEF;
    animation->button_change();
    EXPECT_FALSE(slid("UI_NubuAtk"));
    EXPECT_TRUE(slid("UI_NubuDef"));
    EXPECT_EQ(engine::GameObject::find("def_left")->getComponent<engine::Image>()->color, engine::Color::white());
    turns->GetTurn = battle_button_manager::Turn::ATK;
    // The attack's component turns the panels the other way; go_move is true for the panel whose
    // turn it is.
    blow()->button_change();
    EXPECT_TRUE(slid("UI_NubuAtk"));
    EXPECT_FALSE(slid("UI_NubuDef"));
}

TEST_F(BattleDamageTest, ATakenFruitFliesToThePestAndItsLabelFadesOut) {
    engine::GameObject::create("bug_pos")->transform()->setPosition({10, 0, 0});
    engine::GameObject* fruit = engine::GameObject::create("fruit");
    fruit->addComponent<battle_fruit_move>();
    eng.step(1);
    // The fruit moves half a unit along x in a step, so from 0 to within 2 of the pest at 10 takes
    // at least 8 / 0.5 = 16 steps.
    EXPECT_NEAR(fruit->transform()->position().x, 0.5f, 1e-4);
    EXPECT_GT(fruit->transform()->position().y, 0);
    int frames = 1;
    while (engine::GameObject::find("fruit") && frames < 60) {
        eng.step(1);
        ++frames;
    }
    EXPECT_EQ(engine::GameObject::find("fruit"), nullptr) << "gone once within 2 of the pest";
    EXPECT_GE(frames, 16);

    engine::GameObject* label = engine::GameObject::create("label");
    auto* renderer = label->addComponent<engine::SpriteRenderer>();
    label->addComponent<battle_text_reduce>();
    eng.step(1, 0.5);
    EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(label->transform()->position().y, 0.7f, 1e-4);
    // At 0.95 s an alpha of about 0.05 would be left; the label is removed before it reaches zero.
    eng.step(1, 0.45);
    EXPECT_EQ(engine::GameObject::find("label"), nullptr);
}

TEST_F(BattleDamageTest, TheBarFollowsTheCreaturesHitPointsAndAtNoneItFallsOnce) {
    engine::GameObject* bars = engine::GameObject::create("blood");
    auto* blood = bars->addComponent<blooodManagerrrrr>();
    blood->blooodText = engine::GameObject::createRect("blood_text", bars->transform())->addComponent<engine::Text>();
    blood->blooodImg = engine::GameObject::createRect("blood_img", bars->transform())->addComponent<engine::Image>();
    Member_Harvest fruit;
    fruit.mbr_gu_id = guid(kMember);
    fruit.mh_code = "Small_Oranges";
    fruit.mh_count = 3;
    earth_sql::pubMemberHarvest = {fruit};
    def_ani_con* animation = strike();
    // The battle's bar reads nubu_hp while the blood bar reads the creature's record, still 80, so
    // the two show different numbers.
    earth_sql::nubu_hp = 12.34f;
    animation->update_nubu_hp();
    eng.step(1);
    EXPECT_EQ(textOf("hp_text"), "12.3%");
    EXPECT_NEAR(fillOf("hp_img"), 0.1234f, 1e-5);
    EXPECT_EQ(textOf("blood_text"), "生命80%");
    EXPECT_NEAR(fillOf("blood_img"), 0.8f, 1e-5);

    // The blow is taken from the record, 80 - 85 = -5, and not from the 12.34 set above.
    earth_sql_battle::battle_elf_hp_reduce(85);
    animation->update_nubu_hp();
    EXPECT_EQ(earth_sql::nubu_hp, 0);
    EXPECT_EQ(textOf("hp_text"), "-5.0%") << "the bar shows the blow before the fall";
    // One death rule with the raids while away: no hit points, the time of death, the belly's
    // fruit dead and the cause kept on the device.
    EXPECT_EQ(creatureHp(), 0);
    EXPECT_EQ(creature().mm_dead_time, now());
    EXPECT_EQ(earth_sql::LoadLoacalInfo().CauseOfDeath, "他殺");
    EXPECT_EQ(earth_sql::pubMemberHarvest.front().mh_dead, 1);
    eng.step(1, 0.6);
    // A second call after the fall must not open another panel, and another 0.6 s gives it time to
    // show.
    animation->update_nubu_hp();
    eng.step(1, 0.6);
    ASSERT_EQ(engine::GameObject::find("Fail_UI(Clone)"), failPanel());
    int panels = 0;
    // find() returns one object, so the roots are counted by name to catch a second panel.
    for (engine::GameObject* root : eng.rootObjects()) panels += root->name() == "Fail_UI(Clone)";
    EXPECT_EQ(panels, 1);
    auto* loss = failPanel()->getComponentInChildren<battle_fail_manager>(true);
    EXPECT_EQ(loss->failText->text, "努嚕光榮戰死");
    EXPECT_EQ(loss->nubu->sprite->path, "img/anglenubu");
    EXPECT_EQ(loss->nubu->transform()->localPosition(), (engine::Vector3{0, -26.5f, 0}));
    EXPECT_EQ(link.count("Mascot"), 0) << "nothing uploaded at the fall";
}

TEST_F(BattleDamageTest, LifeWaterFromTheStocksTakesThemInListOrderAndUploadsThem) {
    stock(2, 6, "dddddddd-0000-0000-0000-000000000001");
    stock(5, 5, "dddddddd-0000-0000-0000-000000000002");
    creature().mm_hp = FloatText::toDecimal(50);
    useHpAdd* panel = lifeWater();
    EXPECT_EQ(panel->hpgu, kLifeWater);
    EXPECT_EQ(panel->totalCount, 7);
    EXPECT_EQ(panel->count->text, "Ｘ7");
    EXPECT_EQ(panel->usecount->text, "1");
    panel->addcount();
    panel->addcount();
    // Three bottles: both of the first stock and one of the second, leaving 0 and 4. At 10 hit
    // points each, 50 becomes 80.
    panel->useBut();
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 4);
    EXPECT_EQ(creatureHp(), 80);
    // Record and battle value have to agree, since the bar reads nubu_hp but a blow starts from
    // the record.
    EXPECT_EQ(earth_sql::nubu_hp, 80);
    EXPECT_EQ(textOf("hp_text"), "80.0%");
    EXPECT_EQ(link.count("Tool"), 1) << "drunk stocks are uploaded, or the next download gives them back";
    eng.step(1, 3.1);
    EXPECT_EQ(engine::GameObject::find("useHpAdd(Clone)"), nullptr);

    // A blow after the water takes from the raised value.
    earth_sql_battle::battle_elf_hp_reduce(15);
    EXPECT_EQ(creatureHp(), 65);
}

TEST_F(BattleDamageTest, LifeWaterNeverRaisesHitPointsAbove100AndTheCountStaysAtLeastOne) {
    stock(9, 5, "dddddddd-0000-0000-0000-000000000001");
    creature().mm_hp = FloatText::toDecimal(60);
    useHpAdd* panel = lifeWater();
    panel->reducecount();
    EXPECT_EQ(panel->usecount->text, "1");
    for (int i = 0; i < 4; ++i) panel->addcount();
    // Five bottles would give 60 + 50 = 110, which is held at 100. All five are used up, though
    // four were enough: 9 - 5 = 4.
    panel->useBut();
    EXPECT_EQ(creatureHp(), 100);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 4);
}

TEST_F(BattleDamageTest, MissingBottlesAreOfferedAtTheirPriceAndBoughtOnesAreDrunk) {
    stock(1, 5, "dddddddd-0000-0000-0000-000000000001");
    link.member.mbr_farm_coin = 100;
    useHpAdd* panel = lifeWater();
    panel->addcount();
    panel->addcount();
    // Three are wanted and one is there, so two are offered at 20 each and the drink waits for the
    // answer.
    panel->useBut();
    ui_messageYesNo* yesNo = box(panel);
    EXPECT_EQ(yesNo->whatmode, ui_messageYesNo::mode::buyHpWater);
    EXPECT_EQ(yesNo->title->text, "生命水不足");
    EXPECT_EQ(yesNo->body->text, "剩餘1瓶生命水\n還需要2瓶將花費40\n需要購買嗎?");
    EXPECT_EQ(panel->BuyCount, 2);
    EXPECT_EQ(creatureHp(), 80) << "nothing drunk before the answer";
    // Yes buys and drinks in one go: 100 - 40 = 60 coins, 1 + 2 - 3 = 0 bottles, and 80 + 30 is
    // held at 100.
    yesNo->YesBut();
    EXPECT_EQ(link.member.mbr_farm_coin, 60);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    EXPECT_EQ(creatureHp(), 100);
}

TEST_F(BattleDamageTest, BuyingLifeWaterNamesItsCurrencyAndAddsTheBottlesToTheBag) {
    link.member.mbr_farm_coin = 100;
    useHpAdd* panel = lifeWater();
    EXPECT_EQ(panel->totalCount, 0);
    panel->addcount();
    // Buying on its own uses the justBuy mode, in which Yes fills the bag but drinks nothing.
    panel->BuyHpWater();
    ui_messageYesNo* yesNo = box(panel);
    EXPECT_EQ(yesNo->whatmode, ui_messageYesNo::mode::justBuy);
    EXPECT_EQ(yesNo->title->text, "購買生命水");
    EXPECT_EQ(yesNo->body->text, "你將花費40豆幣\n購買2瓶生命水");
    yesNo->YesBut();
    EXPECT_EQ(panel->totalCount, 2);
    EXPECT_EQ(panel->count->text, "Ｘ2");
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 2);
    EXPECT_EQ(creatureHp(), 80);

    // Unit 1 is paid in 金幣; for unit 3 the sentence leaves out both price and currency.
    for (auto [unit, body] : {std::pair{1, "你將花費40金幣\n購買2瓶生命水"}, std::pair{3, "你將花費\n購買2瓶生命水"}}) {
        panel->HpWater.price_unit = unit;
        panel->usecount->text = "2";
        panel->BuyHpWater();
        EXPECT_EQ(yesNo->body->text, body);
    }
}

TEST_F(BattleDamageTest, WithoutALifeWaterPropEveryDrinkGoesThroughThePurchase) {
    // The list now holds a different prop, so the panel finds no life-water code to match the
    // stocks against.
    tools({toolRow("cccccccc-0000-0000-0000-000000000009", "prop_3", "能量水")});
    stock(3, 5, "dddddddd-0000-0000-0000-000000000001");
    useHpAdd* panel = lifeWater();
    EXPECT_EQ(panel->hpgu, "");
    EXPECT_EQ(panel->totalCount, 0);
    panel->useBut();
    EXPECT_EQ(box(panel)->whatmode, ui_messageYesNo::mode::buyHpWater);
    // The stock of 3 is neither counted nor touched; useBut() asks to buy although the bag is not
    // empty.
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 3);
}

}  // namespace
}  // namespace battletest
