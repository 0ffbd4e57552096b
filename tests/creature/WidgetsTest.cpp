// The creature's widgets on the farm: the sign that it carries no water or no fertiliser (over
// the standing creature and on its rest sprites) with the panel its tap opens, the way into
// the stage, the walking cost, the living or angel figure, and the parts of its rig.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creature/NubuPosSet.h"
#include "creature/elf_obj.h"
#include "creature/elf_rota_mid.h"
#include "creature/elf_v2_pos.h"
#include "creature/nubu_move_str_reduce.h"
#include "creature/nubu_warning_touch.h"
#include "creature/nubu_wearing_Local.h"
#include "creature/s_elf_R.h"
#include "creature/s_elf_touch.h"
#include "engine/ui/Image.h"
#include "farm/ports/ui_warn_des_managerPort.h"
#include "ui/lerp_move_ani_public.h"

namespace creaturetest {
namespace {

// Stands in for the warning panel and records the mode it is handed. The start value of -1 lets a
// test tell a panel that opened without a mode from one that was given it.
struct WarnPanel : engine::Component, ui_warn_des_managerPort {
    int mode = -1;
    void setMode(int m) override { mode = m; }
};

class Widgets : public CreatureTest {
protected:
    Widgets() : CreatureTest(true) {
        eng.registry().add<WarnPanel>("CreatureTestWarnPanel");
        // The stage test expects the opened stage to hang under this canvas, so it has to exist
        // before the tap.
        engine::GameObject::createRect("main_canvas");
    }
    // The mode the warning panel was opened in (-1: not set, -2: no panel).
    static int openedMode() {
        // The panel is looked up by its path under the clone. The mode is copied out before the
        // clone's root is destroyed, so the value outlives the panel and the next call does not
        // read an earlier panel's mode.
        engine::GameObject* panel = engine::GameObject::find("ui_warn_des(Clone)/ui_warn_des_manager");
        const int mode = panel ? panel->getComponent<WarnPanel>()->mode : -2;
        if (panel) engine::destroy(panel->transform()->parent()->gameObject());
        return mode;
    }
    engine::SpriteRenderer* sign() { return sprite("nubu_wearing"); }
    engine::Image* signTap() { return object("nubu_wearing_touch")->getComponent<engine::Image>(); }
    // A stored rest of that kind, ending in 30 minutes, on this map.
    static void restingFor30Minutes(Nubu_Status status) {
        // To be called before build(), which brings the creature up from the stored record. The
        // end time is counted from the same clock the test moves on, so the rest lasts until the
        // test plays past 30 minutes.
        LocalInfo record = LocalInfo::created(HubContext::now());
        record.NubuStatus = status;
        record.NubuStatusTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), 30));
        record.NubuMoodTime = LocalInfo::timeText(at(1, 0));
        earth_sql::ChangeLocalInfo(record);
    }
};

TEST_F(Widgets, TheSignShowsWhatTheCreatureLacksAndItsTapSaysWhich) {
    struct Case {
        int water, muck;
        bool shown;
        // Water goes first: with both at 0 the mode is 3, the same as for water alone, and 4 comes
        // up when fertiliser alone is at 0. With nothing lacking, the direct call still opens a
        // panel but hands it no mode, hence -1 and not -2.
        int mode;
    } cases[] = {{0, 5, true, 3}, {5, 0, true, 4}, {0, 0, true, 3}, {5, 5, false, -1}};
    build();
    ai->checkTime = 1e9f;
    auto* warning = object("nubu_wearing")->getComponent<nubu_warning>();
    for (const Case& c : cases) {
        warning->setWater(c.water);
        warning->setMuck(c.muck);
        play(1);
        EXPECT_EQ(sign()->enabled(), c.shown) << c.water << " " << c.muck;
        // The tap area takes its state from the sign, so it gets one more step before it is
        // checked.
        play(1);
        EXPECT_EQ(signTap()->enabled(), c.shown) << "the tap follows the sign";
        object("nubu_wearing_touch")->getComponent<nubu_warning_touch>()->touch_judge();
        EXPECT_EQ(openedMode(), c.mode) << c.water << " " << c.muck;
        // A step passes after openedMode() destroyed the panel, before the next case looks for one
        // under the same path.
        play(1);
    }
    // No water alone would show the sign, as the first case proves, so the hidden creature is the
    // one thing left that can turn it off.
    warning->setWater(0);
    plain()->setEnabled(false);
    play(1);
    EXPECT_FALSE(sign()->enabled()) << "never over a hidden creature";
}

TEST_F(Widgets, TheSignReadsTheCarriedStockAtTheStart) {
    // Set before build(), because the sign takes its figures from the creature when it starts. The
    // test sets no fertiliser itself, so the 50 checked below is what the creature already
    // carried.
    creature().mm_save_water = 0;
    build();
    EXPECT_TRUE(sign()->enabled());
    EXPECT_EQ(object("nubu_wearing")->getComponent<nubu_warning>()->muck, 50);
}

TEST_F(Widgets, ASittingCreatureWearsItsSignOnTheSitSprite) {
    creature().mm_save_water = 0;
    restingFor30Minutes(Nubu_Status::SitDown);
    build();
    ASSERT_EQ(ai->NubuStatus, Nubu_Status::SitDown);
    play(1);
    EXPECT_FALSE(sign()->enabled()) << "the standing creature's sign is off with it";
    // The resting creature has its own copy of the sign, a child of the sit sprite, apart from the
    // standing creature's sign that was just found off.
    engine::Transform* icon = ai->TSitSPrite->transform()->find("nubu_wearing(Local)(Clone)");
    ASSERT_TRUE(icon);
    // The icon sits 1.5 to the right of and 1.5 above the sprite. The distance is compared with a
    // small tolerance because the place is a sum of floats.
    EXPECT_LT(engine::Vector3::distance(icon->position(),
                                        ai->TSitSPrite->transform()->position() + engine::Vector3{1.5f, 1.5f, 0}),
              1e-4f);
    auto* local = icon->gameObject()->getComponent<nubu_wearing_Local>();
    EXPECT_TRUE(icon->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(local->touch->enabled());
    local->touchJudge();
    EXPECT_EQ(openedMode(), 3);

    // The stock is changed on the standing creature's nubu_warning, whose own sign is off. The
    // copy on the sit sprite must still follow it, turning off both its picture and its tap.
    object("nubu_wearing")->getComponent<nubu_warning>()->setWater(5);
    play(1);
    EXPECT_FALSE(icon->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(local->touch->enabled());

    // One step of 31 minutes passes the stored end at 30 minutes. The second step gives the
    // sprite's sign time to go after the creature is up.
    play(1, 31 * 60);  // its rest is over: it gets up
    play(1);
    EXPECT_FALSE(ai->TSitSPrite->transform()->find("nubu_wearing(Local)(Clone)")) << "gone with its sprite";
}

TEST_F(Widgets, TheStageOpensAndTakesTheFarmSpriteAway) {
    restingFor30Minutes(Nubu_Status::SitDown);
    build();
    ASSERT_TRUE(ai->TSitSPrite->enabled());
    auto* touch = object("s_elf")->getComponent<s_elf_touch>();
    // No frame is played after the tap, so the checks below see the stage at the start of its
    // slide, at x 360, with the move already switched on.
    touch->s_elf_touch__();
    engine::GameObject* stage = object("find_nubuV2(Clone)");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->transform()->parent()->gameObject()->name(), "main_canvas");
    EXPECT_EQ(stage->transform()->localPosition(), (engine::Vector3{360, 0, 0}));
    EXPECT_TRUE(touch->Lerp_Move_->go_move) << "it slides in";
    EXPECT_FALSE(ai->TSitSPrite->enabled());
    EXPECT_TRUE(object("s_elf/s_elf_rig_target"));
}

TEST_F(Widgets, TheFacingTurnsTheTargetAndTheMirroringParts) {
    build();
    ai->TestBool = true;  // no camera following to turn it back
    engine::Transform* target = object("s_elf_rig_target_MX")->transform();
    // The target turns within the call itself, while the creature and the tap area take the new
    // facing at the next step, which is why they are checked after play(1). The 0.937 is a
    // component of the quaternion, not an angle in degrees.
    ai->rota_phy_v2(true);
    EXPECT_FLOAT_EQ(target->localRotation().x, 0.9373428f);
    play(1);
    EXPECT_EQ(object("s_elf")->transform()->localEulerAngles(), (engine::Vector3{0, 180, 0}));
    EXPECT_EQ(object("nubu_wearing_touch")->transform()->localEulerAngles(), (engine::Vector3{0, 180, 0}));
    // Asking for the facing it already has must not turn the target a second time.
    ai->rota_phy_v2(true);
    EXPECT_FLOAT_EQ(target->localRotation().x, 0.9373428f) << "already turned";
    ai->rota_phy_v2(false);
    play(1);
    EXPECT_EQ(target->localRotation().x, 0);
    EXPECT_EQ(object("s_elf")->transform()->localEulerAngles(), (engine::Vector3{0, 0, 0}));

    // A turn of 30 degrees about x matches neither of the two known facings, so both calls must
    // leave it. The comparison is exact because the rotation should not be written at all.
    target->setLocalEulerAngles({30, 0, 0});
    const engine::Quaternion odd = target->localRotation();
    ai->rota_phy_v2(true);
    ai->rota_phy_v2(false);
    EXPECT_EQ(target->localRotation(), odd) << "neither facing: left alone";
}

TEST_F(Widgets, WalkingChargesOncePerHundredCountedUnits) {
    // A walker sees one move fewer than it has frames. 500 frames of 0.2 give 499 moves, or 99.8
    // units, and no charge; 502 frames give 100.2 and one charge. Steps of 0.1 add up to almost
    // 300 units and still cost nothing, so moves that small are not counted.
    struct Walk {
        engine::Vector3 start;
        float step;
        int frames;
        int charges;
    } walks[] = {{{0, 0, 0}, 0.2f, 500, 0},
                 {{0, 0, 0}, 0.2f, 502, 1},
                 {{0, 0, 0}, 0.1f, 3000, 0},
                 {{250, 0, 0}, 0, 10, 0}};  // the first frame's place is not a step
    for (const Walk& w : walks) {
        engine::GameObject* walker = engine::GameObject::create("walker");
        walker->transform()->setPosition(w.start);
        walker->addComponent<nubu_move_str_reduce>();
        // Uploads add up over the whole test, so each case is measured from its own starting
        // number.
        const int before = link.mascotUploads;
        for (int i = 0; i < w.frames; ++i) {
            // The step runs before the move, so the component sees the starting place first and
            // the last move goes unseen. Swapping the two would shift the frame counts in the
            // table by one.
            eng.step();
            walker->transform()->setPosition(walker->transform()->position() + engine::Vector3{w.step, 0, 0});
        }
        EXPECT_EQ(link.mascotUploads - before, w.charges) << w.step << " " << w.frames;
        // Removed at once, so that this walker takes no part in the next case's steps.
        eng.destroyImmediate(walker);
    }
}

TEST_F(Widgets, ADeadCreatureShowsTheAngel) {
    build();
    creature().mm_hp = Decimal();
    play(1);
    EXPECT_FALSE(object("elf_obj/Nuru"));
    EXPECT_TRUE(object("elf_obj/AngelNuru"));
    EXPECT_FALSE(plain()->enabled());
    // The figure follows the current health at each step: giving health back brings the living
    // figure in again, so the angel is not a final state.
    creature().mm_hp = Decimal::fromInt(100);
    play(1);
    EXPECT_TRUE(object("elf_obj/Nuru"));
    EXPECT_FALSE(object("elf_obj/AngelNuru"));
}

TEST_F(Widgets, RigPartsKeepTheirPlaces) {
    build();
    engine::GameObject* pivot = object("s_elf_rig_target");
    engine::GameObject* mid = engine::GameObject::create("mid");
    // The part starts 1 right of and 2 above the pivot. This offset is what it must keep when the
    // pivot moves.
    mid->transform()->setPosition(pivot->transform()->position() + engine::Vector3{1, 2, 0});
    mid->addComponent<elf_rota_mid>();
    engine::GameObject* figure = engine::GameObject::create("UI_elf");
    engine::GameObject* follower = engine::GameObject::create("follower");
    follower->transform()->setPosition({-1, -1, 0});
    follower->addComponent<elf_v2_pos>();
    engine::GameObject* rig = engine::GameObject::create("rig");
    engine::GameObject::create("elf_img_clup_R", rig->transform())->addComponent<engine::SpriteRenderer>();
    engine::GameObject* left = engine::GameObject::create("elf_rig_target_L");
    engine::GameObject* right = engine::GameObject::create("elf_rig_target_R");
    left->transform()->setPosition({3, 1, 0});
    rig->addComponent<s_elf_R>();
    auto* posSet = engine::GameObject::create("pos_set")->addComponent<NubuPosSet>();
    manager->map = "khh_1";
    // The first step runs with everything in its starting place. The moves come after it, so what
    // is checked below is how each part follows.
    play(1);
    EXPECT_EQ(posSet->MapCode, "khh_1");
    EXPECT_FALSE(sprite("elf_img_clup_R")->enabled());

    pivot->transform()->setPosition(pivot->transform()->position() + engine::Vector3{2, 0, 0});
    figure->transform()->setPosition({5, 5, 0});
    left->transform()->setPosition({-3, 2, 0});
    play(1);
    EXPECT_LT(engine::Vector3::distance(mid->transform()->position(),
                                        pivot->transform()->position() + engine::Vector3{1, 2, 0}),
              1e-4f);
    // The follower began at (-1, -1) from the figure at the origin, so with the figure at (5, 5)
    // it belongs at (4, 4).
    EXPECT_EQ(follower->transform()->position(), (engine::Vector3{4, 4, 0}));
    // The right target takes the left one's place as it is, without mirroring x.
    EXPECT_EQ(right->transform()->position(), (engine::Vector3{-3, 2, 0}));
}

}  // namespace
}  // namespace creaturetest
