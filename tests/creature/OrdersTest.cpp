// The stage's orders on "tpe_1": each order's fixed refusals in their order, the willingness
// roll over the kind's chance (the test predicts the engine generator's draw), the cool-down of
// 15 − intimacy/10 minutes on the device clock, and what an accepted order does.
#include <gtest/gtest.h>

#include <string>

#include "FeedingFixture.h"
#include "creature/nubu_go_out_manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "farm/earth_info_con.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "ui/MessageBoxVer002.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_public.h"

namespace creaturetest {
namespace {

// Shares the Feeding scene among the order tests. `stage` is a plain pointer that open() fills and
// nothing clears, so it may be used only while the stage panel is still in the scene.
class Orders : public Feeding {
protected:
    // Returns the pointer as well as keeping it, so that ASSERT_TRUE(open()) ends a test at once
    // when no stage has registered itself.
    NuruStage_manager* open() {
        openTab();
        stage = NuruStage_manager::NewSript.get();
        return stage;
    }
    // The field meters as the farm now shows them.
    void field(double water, double muck) {
        // Needs a farm row in the list, since front() of an empty list is undefined. The meters
        // reach the display through update_info(), and the frame played afterwards lets the scene
        // take them up.
        earth_sql::pubMemberFarm.front().mf_water = water;
        earth_sql::pubMemberFarm.front().mf_muck = muck;
        auto* info = engine::GameObject::find("earth_info")->getComponent<earth_info_con>();
        info->update_info();
        play(1);
    }
    // The message text stays until something overwrites it. A test clears it before an order, so
    // that an empty text afterwards means the order said nothing.
    static void clearMessage() {
        engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>()->message_text->text = "";
    }
    // The generator's next whole number from 0 to 100, without drawing it.
    static int nextRoll() {
        // The draw advances only this copy, so the engine's generator still yields the same number
        // next. The bounds must match those of the draw being predicted, 0 to 100 with both ends
        // included.
        engine::Random copy = HubContext::random();
        return copy.rangeInclusive(0, 100);
    }
    // Draws until the next roll satisfies `wanted`.
    template <class F> static void rollUntil(F wanted) {
        while (!wanted(nextRoll())) HubContext::random().rangeInclusive(0, 100);
    }
    // What the creature says outside the panel, as distinct from the message text: an order's
    // fixed refusal changes only the message.
    std::string spoken() const { return stage->nubuTalkOutside->getComponent<text_type_public>()->text; }
    static nubu_go_out_manager* errands() {
        return engine::GameObject::find("elf_v7_3d")->getComponent<nubu_go_out_manager>();
    }

    NuruStage_manager* stage = nullptr;
};

// A row usually sets off later refusals together with the one it expects, so the text shown proves
// which test comes first. The second row carries no water and is dead too, and the missing water
// is what gets reported.
TEST_F(Orders, FixedRefusalsComeInTheirOrderAndStartNoCoolDown) {
    ASSERT_TRUE(open());
    enum Order { Water, Muck, FindWater, FindMuck };
    // The field values stand on both sides of each limit. Water at 79.4 lets the order go on to
    // the next test while 79.5 is already enough, and 100 is still "enough" while 100.5 is too
    // much. Muck passes at 99.4 and stops at 99.5, and a water meter of 150 does not hinder it.
    struct Case {
        Order order;
        int carriedWater, carriedMuck;
        double fieldWater, fieldMuck;
        bool busy, dead, out, coolDown;
        const char* shown;
    } cases[] = {
        {Water, 0, 0, 50, 50, true, false, false, false, ""},  // busy: ignored silently
        {Water, 0, 5, 50, 50, false, true, false, false, "努嚕已經沒水了"},
        {Water, 5, 5, 100.5, 50, false, true, false, false, "水已經過量了！"},
        {Water, 5, 5, 100, 50, false, true, false, false, "水已經夠了"},
        {Water, 5, 5, 79.5, 50, false, false, false, false, "水已經夠了"},
        {Water, 5, 5, 79.4, 50, false, true, true, true, "無法使用\n努嚕已死亡"},
        {Water, 5, 5, 50, 50, false, false, true, true, "努嚕正在外出中！"},
        {Water, 5, 5, 50, 50, false, false, false, true, "努嚕現在不想澆水!"},
        {Muck, 5, 0, 50, 50, false, true, false, false, "努嚕已經沒肥料了"},
        {Muck, 5, 5, 150, 99.5, false, true, false, false, "肥料已經夠了"},
        {Muck, 5, 5, 150, 99.4, false, false, false, true, "努嚕現在不想施肥!"},
        // Fetching tests neither the busy flag nor what is carried nor the field.
        {FindWater, 0, 0, 150, 100, true, true, true, true, "無法使用\n努嚕已死亡"},
        {FindMuck, 0, 0, 150, 100, true, false, true, true, "努嚕正在外出中！"},
        {FindWater, 0, 0, 150, 100, true, false, false, true, "努嚕現在不想出門!"},
    };
    // Half an hour outlasts the few frames the loop plays, so the cool-down is still running in
    // each row that asks for it.
    const DateTime later = DeviceTime::addMinutes(HubContext::now(), 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Member_Mascot& m = mascot();
        m.mm_save_water = c.carriedWater;
        m.mm_save_muck = c.carriedMuck;
        m.mm_dead_time = c.dead ? HubContext::now() : QelShare::DefaultTime;
        // A dead creature has no health (one marked dead with health lives again on the next frame).
        m.mm_hp = Decimal::fromInt(c.dead ? 0 : 100);
        field(c.fieldWater, c.fieldMuck);
        // Set after field(), which plays a frame. No frame runs between here and the order, so the
        // order meets exactly these values.
        ai->muck_time = c.busy;
        errands()->HaveMission_ = c.out;
        stage->ColdTime = c.coolDown ? later : LocalInfo::unsetTime();
        clearMessage();
        // The coming draw and the spoken line are noted beforehand; an order that reached the
        // willingness roll would move the generator on.
        const int roll = nextRoll();
        const std::string line = spoken();
        switch (c.order) {
            case Water:
                stage->order_nubu_water();
                break;
            case Muck:
                stage->order_nubu_muck();
                break;
            case FindWater:
                stage->order_find_water();
                break;
            case FindMuck:
                stage->order_find_muck();
                break;
        }
        EXPECT_EQ(message(), c.shown);
        EXPECT_EQ(nextRoll(), roll) << "no roll";
        EXPECT_EQ(spoken(), line) << "nothing spoken";
        EXPECT_FALSE(ai->order_water || ai->order_muck);
        // Rows with a preset cool-down already hold `later`, so only the others can show that a
        // refusal starts none.
        if (!c.coolDown) {
            EXPECT_EQ(stage->ColdTime, LocalInfo::unsetTime()) << "no cool-down";
        }
    }
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
}

// Calls the roll directly, without the orders' fixed refusals before it.
TEST_F(Orders, TheRollAcceptsBelowTheKindsChanceWhenAsleepAndARefusalCoolsDownByIntimacy) {
    ASSERT_TRUE(open());
    ai->NubuStatus = Nubu_Status::Sleep;  // m001: 30 % while asleep
    // The expected minutes follow 15 − intimacy/10: 0 gives 15, 50 gives 10 and 100 gives 5.
    struct Case {
        const char* intimacy;
        double minutes;
    } cases[] = {{"0", 15}, {"50", 10}, {"100", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intimacy);
        Decimal::parse(c.intimacy, mascot().mm_intimate);
        // The stage holds its own float of the intimacy beside the creature's row, so both are set
        // to the same value.
        stage->intimae = FloatText::toFloat(mascot().mm_intimate);
        rollUntil([](int r) { return r >= 30; });
        EXPECT_FALSE(stage->OutChanceJudge());
        const DateTime end = DeviceTime::addMinutes(HubContext::now(), c.minutes);
        // Both times are compared in the text form that the device record uses, which lets the
        // same expectation serve for the field and for the stored value.
        EXPECT_EQ(LocalInfo::timeText(stage->ColdTime), LocalInfo::timeText(end));
        EXPECT_EQ(earth_sql::LoadLoacalInfo().OutColdTime, LocalInfo::timeText(end)) << "kept on the device";
    }
    // The cool-down from the refusals above is still running, yet the roll goes on accepting and
    // refusing. OutChanceJudge() therefore does not look at it; holding back during a cool-down is
    // the work of the orders that call it.
    int accepted = 0, refused = 0;
    for (int i = 0; i < 60; ++i) {
        const int r = nextRoll();
        const bool willing = stage->OutChanceJudge();
        EXPECT_EQ(willing, r < 30) << r;
        (willing ? accepted : refused) += 1;
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
    // Awake and calm: willing on every draw but 100.
    ai->NubuStatus = Nubu_Status::None;
    // The comparison is strict: 99 is below a chance of 100 and is accepted, 100 is not. This is
    // why the tests that need a willing creature draw until the next roll is below 100.
    ai->NowNubuMood = Nubu_Mood::None;
    rollUntil([](int r) { return r == 99; });
    EXPECT_TRUE(stage->OutChanceJudge());
    rollUntil([](int r) { return r == 100; });
    EXPECT_FALSE(stage->OutChanceJudge());
}

TEST_F(Orders, ARefusedOrderSpeaksStartsTheCoolDownAndTheNextOrderWithinItIsRefusedUnrolled) {
    ASSERT_TRUE(open());
    mascot().mm_save_water = 5;
    field(50, 50);
    ai->NubuStatus = Nubu_Status::Sleep;
    stage->intimae = 50;
    Decimal::parse("50", mascot().mm_intimate);
    rollUntil([](int r) { return r >= 30; });
    clearMessage();
    stage->order_nubu_water();
    EXPECT_EQ(message(), "努嚕現在不想澆水!");
    const std::string line = spoken();
    EXPECT_FALSE(line.empty()) << "a refusal line of place 2, asleep";
    EXPECT_EQ(stage->MoodText->text, "努嚕現在想睡覺，請      分鐘後再按");
    // Sixty frames make a second here, so this is 3600 frames.
    play(60 * 60);  // a minute
    const int roll = nextRoll();
    clearMessage();
    stage->order_find_muck();
    // The cool-down began with a watering order but also stops a fetching one: the orders share a
    // single ColdTime.
    EXPECT_EQ(message(), "努嚕現在不想出門!");
    EXPECT_EQ(nextRoll(), roll);
    EXPECT_EQ(spoken(), line);
    // Ten minutes after the refusal the creature may be asked again.
    eng.manualDeviceClock()->advance(9 * 60 + 1);
    // The creature is still asleep, so the next draw must fall below 30 or the order would be
    // refused again by the roll.
    rollUntil([](int r) { return r < 30; });
    stage->order_find_muck();
    EXPECT_EQ(earth_sql::pubMemberMascotEvent.size(), 1u);
}

TEST_F(Orders, AnAcceptedWateringOrderHandsTheJobToTheFarmCreatureAndClosesTheStage) {
    ASSERT_TRUE(open());
    mascot().mm_save_water = 5;
    field(50, 50);
    // Puts an object of this name beside the stage, so that the order has one to remove; it is
    // gone one frame later.
    engine::GameObject::create("EatAni", stage->transform()->parent());
    rollUntil([](int r) { return r < 100; });
    stage->order_nubu_water();
    EXPECT_TRUE(ai->order_water);
    EXPECT_TRUE(stage->Block->activeSelf());
    EXPECT_EQ(stage->NuruObj->getComponent<engine::Animator>()->currentStateName(), "飛");
    EXPECT_FALSE(spoken().empty());
    play(1);
    EXPECT_FALSE(engine::GameObject::find("EatAni"));
    // Together with the frame above this is 171 frames, or 2.85 seconds, just short of the
    // closing. The next 20 frames pass the three-second mark, where go_move drops, and the panel
    // itself disappears during the 120 after that.
    play(170);
    EXPECT_TRUE(engine::GameObject::find("find_nubuV2(Clone)")) << "closes 3 s after";
    play(20);
    EXPECT_FALSE(stage->Lerp_Move_->go_move);
    play(120);
    EXPECT_FALSE(engine::GameObject::find("find_nubuV2(Clone)"));
    EXPECT_FALSE(engine::GameObject::find("des_in_3_time"));
}

TEST_F(Orders, AnAcceptedFetchingOrderEndsTheMusicSavingIntimacyAndStartsAnOutingWhileTheStageStays) {
    ASSERT_TRUE(open());
    stage->music();
    play(60 * 8);  // three ticks of music
    ASSERT_TRUE(engine::GameObject::find("nubu_music(Clone)"));
    // Taken before the order, because the stage's float runs ahead of the creature's row while
    // music plays; ending the music has to write this value back.
    const float shown = stage->intimae;
    rollUntil([](int r) { return r < 100; });
    stage->order_find_water();
    EXPECT_FALSE(stage->lis_music());
    EXPECT_FLOAT_EQ(intimacy(), shown) << "saved when the music ended";
    ASSERT_EQ(earth_sql::pubMemberMascotEvent.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberMascotEvent.front().mme_mission, 1);
    EXPECT_EQ(stage->NuruObj->getComponent<engine::Animator>()->currentStateName(), "飛");
    // 180 frames are 3 seconds and the tag is still hidden; 70 more make about 4.2 seconds, just
    // past its delay.
    play(60 * 3);
    EXPECT_FALSE(stage->ui_out_tag->activeSelf());
    play(70);
    EXPECT_TRUE(stage->ui_out_tag->activeSelf()) << "the outing tag 4 s after";
    EXPECT_TRUE(engine::GameObject::find("find_nubuV2(Clone)")) << "the stage stays open";
    clearMessage();
    // With the cool-down unset, the refusal below can come only from the outing under way.
    stage->ColdTime = LocalInfo::unsetTime();
    stage->order_find_muck();
    EXPECT_EQ(message(), "努嚕正在外出中！");
    EXPECT_EQ(earth_sql::pubMemberMascotEvent.size(), 1u);
}

// Uses the village's own panel in its own scene, so `stage` stays null and the manager is read
// into a local once the panel has had a frame.
TEST_F(Orders, InTheVillageEveryOrderOnlyShowsTheVillageBox) {
    ASSERT_TRUE(eng.scenes().loadNow("NuTribe"));
    play(1);
    if (!engine::GameObject::find("main_canvas")) engine::GameObject::createRect("main_canvas");
    engine::GameObject* root = earth_sql::InsUI("ui/VL_find_nubuV2");
    ASSERT_TRUE(root);
    play(1);
    NuruStage_manager* village = NuruStage_manager::NewSript.get();
    ASSERT_TRUE(village);
    // One order for the field and one for fetching, both without preparing water, muck or a roll:
    // the village answer comes before those matter.
    village->order_nubu_water();
    village->order_find_muck();
    play(1);
    // Each box stands on a dim copy of its own under the panel root.
    int boxes = 0;
    // Looks two levels down, since a box is a child of its dim copy and not of the root. Children
    // without a box component are skipped.
    for (engine::Transform* dim : root->transform()->children())
        for (engine::Transform* child : dim->children()) {
            auto* box = child->gameObject()->getComponent<MessageBoxVer002>();
            if (!box) continue;
            ++boxes;
            EXPECT_EQ(box->GetText->text, "在努部落中無法使用喔！");
            EXPECT_FALSE(box->Cancel->activeSelf());
            EXPECT_EQ(child->gameObject()->getComponent<engine::Canvas>()->sortingOrder, 400);
        }
    // Two orders leave two boxes; the second neither replaces the first nor is swallowed by it.
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(earth_sql::pubMemberMascotEvent.empty());
}

}  // namespace
}  // namespace creaturetest
