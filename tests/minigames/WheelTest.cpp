// The daily prize wheel "ui/everyday_gift_Fix": the power a scripted drag builds and the big
// wheel's own spin, the dizzy creature and the slow phase, the capsule thrown between 350 and 359
// degrees, its burst and reveal, the prize drawn, granted by the drawn row's code and shown, and the
// panel closed by the prize's button, the prize's popup sliding itself open.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/prop_get.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "minigames/gift_big_wheel.h"
#include "minigames/gift_capsule.h"
#include "minigames/gift_rota.h"
#include "minigames/gift_rota_nubu.h"
#include "minigames/gift_sprite_change.h"
#include "model/Member_Tool.h"
#include "tests/minigames/SlotFixture.h"
#include "ui/SceneObjects.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace {

class WheelTest : public slottest::SlotTest {
protected:
    WheelTest() {
        // Two prizes of one name: the grant must follow the drawn row, not the name.
        Sys_Tool water = rulestest::toolRow("aaaaaaaa-0000-0000-0000-000000000001", "prop_3", "能量水");
        water.st_desc = "讓作物長得更快";
        water.st_random_index = "2";
        water.st_random_weight = 100;
        water.st_save_location = 4;
        Sys_Tool twin = rulestest::toolRow("aaaaaaaa-0000-0000-0000-000000000002", "prop_14_50", "能量水");
        twin.st_random_index = "6";
        catalogue({}, {water, twin});
    }
    void openWheel() {
        wheel = earth_sql::InsUI("ui/everyday_gift_Fix", true);
        ASSERT_NE(wheel, nullptr);
        frames(1);
        wheel->transform()->find("everyday_gift")->gameObject()->getComponent<engine::Animator>()->setTrigger("go");
        frames(60);  // the opening: dragging is accepted at its end
        rota = engine::GameObject::find("gift_manager")->getComponent<gift_rota>();
        big = engine::GameObject::find("gift_wheel")->getComponent<gift_big_wheel>();
        ASSERT_TRUE(rota->go_rota());
    }
    // One finger moving `step` pixels to the right each frame.
    void drag(int frameCount, float step) {
        for (int i = 0; i < frameCount; ++i) {
            fingerX += step;
            engine::Input::setPointers({{0, {fingerX, 600}}});
            frames(1);
        }
        engine::Input::setPointers({});
        frames(1);
    }
    std::int32_t capsuleProps(const char* guidText) const {
        std::int32_t n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id == rulestest::guid(guidText) && t.mt_source == 2) n += t.mt_count;
        return n;
    }

    engine::GameObject* wheel = nullptr;
    gift_rota* rota = nullptr;
    gift_big_wheel* big = nullptr;
    float fingerX = 100;
};

TEST_F(WheelTest, ADragBuildsPowerTenTimesASecondAndAboveThirteenTheWheelTakesOver) {
    openWheel();
    ASSERT_FALSE(HasFatalFailure());
    // 10 px a frame at 60 frames a second: 10 × 1/60 × 15 = 2.5 power at each sample, ten a
    // second, less the decay of 3 a second.
    drag(20, 10);
    EXPECT_GT(rota->power, 3);
    EXPECT_LT(rota->power, 10);
    EXPECT_FALSE(rota->rota_ok);
    EXPECT_TRUE(engine::GameObject::find("close_button")->getComponent<engine::Image>()->enabled());
    drag(40, 10);
    ASSERT_TRUE(rota->rota_ok) << "power " << rota->power;
    EXPECT_GT(rota->power, 10) << "it passed 13 and has died down a little since";
    EXPECT_FALSE(engine::GameObject::find("close_button")->getComponent<engine::Image>()->enabled());
    frames(1);
    EXPECT_TRUE(big->auto_rota);
    EXPECT_GT(big->L_R, 0) << "its direction is the power's";
    // Once it spins on its own, a drag the other way changes nothing: the power only dies down.
    const float before = rota->power;
    drag(30, -20);
    EXPECT_LT(rota->power, before);
    EXPECT_GT(rota->power, 0);
}

TEST_F(WheelTest, ThePowerDiesTheCreatureTurnsDizzyAndTheCapsuleBurstsAndRevealsThePrize) {
    openWheel();
    ASSERT_FALSE(HasFatalFailure());
    drag(80, 10);
    ASSERT_TRUE(rota->rota_ok);
    const std::int32_t exe = HubContext::member().mbr_exe;
    for (int i = 0; i < 60 * 30 && !rota->finish; ++i) frames(1);
    ASSERT_TRUE(rota->finish);
    EXPECT_EQ(rota->power, 0);
    EXPECT_TRUE(rota->dizz);
    EXPECT_FALSE(rota->rota_Nubu);
    frames(1);
    EXPECT_EQ(engine::GameObject::find("gift_nubu"), nullptr) << "the figure made way for the dizzy creature";

    // The slow phase throws the capsule at the next pass between 350 and 359 degrees.
    engine::GameObject* capsule = nullptr;
    for (int i = 0; i < 60 * 5 && !capsule; ++i) {
        frames(1);
        capsule = engine::GameObject::find("gifi_capsule(Clone)");
    }
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(big->slow_2);
    EXPECT_LT(std::fabs(big->L_R), 0.5f + 1e-3f);
    const double thrown = engine::Time::time();
    auto* shell = capsule->getComponent<gift_capsule>();
    while (!shell->zzz && engine::Time::time() - thrown < 12) frames(1);
    EXPECT_NEAR(engine::Time::time() - thrown, 2.5, 0.1) << "burst once it is slowed";
    EXPECT_FALSE(shell->xxx);
    while (!shell->xxx && engine::Time::time() - thrown < 12) frames(1);
    EXPECT_NEAR(engine::Time::time() - thrown, 2.9, 0.1) << "revealed 0.4 s after the burst";

    // Exactly one prop of the drawn row, one point of experience, today's wheel used.
    EXPECT_EQ(capsuleProps("aaaaaaaa-0000-0000-0000-000000000001"), 1);
    EXPECT_EQ(capsuleProps("aaaaaaaa-0000-0000-0000-000000000002"), 0);
    EXPECT_EQ(HubContext::member().mbr_exe, exe + 1);
    EXPECT_EQ(farm().mf_gift_time, now());
    auto* popup = engine::GameObject::find("gift_manager")->getComponent<prop_get>();
    ASSERT_TRUE(popup->prop_get_obj);
    EXPECT_TRUE(popup->prop_get_obj->activeSelf());
    frames(1);
    auto* slide = popup->prop_get_obj->getComponent<lerp_move_ani_public>();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->go_move) << "it slid itself open";
    EXPECT_EQ(engine::GameObject::find("prop_name")->getComponent<engine::Text>()->text, "能量水 X1");
    auto* display = engine::GameObject::find("prop_get_manager")->getComponent<gift_sprite_change>();
    EXPECT_EQ(display->save_pos(), 4);
    ASSERT_TRUE(display->get_prop());
    EXPECT_EQ(display->get_prop()->name(), "prop_3");
    EXPECT_EQ(engine::GameObject::find("prop_sprite")->getComponent<engine::Image>()->sprite, display->get_prop());

    // The prize's button closes the popup and the wheel a second later.
    engine::Ref<engine::GameObject> panel = wheel;
    engine::Ref<engine::GameObject> shown = popup->prop_get_obj;
    shown->getComponent<animation_evnt>()->prop_close();
    frames(30);
    EXPECT_TRUE(panel);
    frames(60);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(shown);
    EXPECT_EQ(save_last_ui::lv, 0) << "both windows left the open-window stack";
    EXPECT_FALSE(ui::maskImage() && ui::maskImage()->enabled());
}

TEST_F(WheelTest, ThePrizePictureIsTheCodeCutAfterItsNumber) {
    for (auto [code, picture] : {std::pair{"prop_3", "prop_3"}, std::pair{"prop_14", "prop_14"},
                                 std::pair{"prop_1_50", "prop_1"}, std::pair{"prop_14_50", "prop_14"}})
        EXPECT_EQ(gift_sprite_change::pictureName(code), picture) << code;
}

TEST_F(WheelTest, TheCloseButtonClosesThePanelOnlyWhileDraggingIsAccepted) {
    openWheel();
    ASSERT_FALSE(HasFatalFailure());
    engine::Ref<engine::GameObject> panel = wheel;
    auto* close = engine::GameObject::find("close_button")->getComponent<animation_evnt>();
    rota->setGo_rota(false);
    close->close_nubu_rota_rota();
    frames(60);
    EXPECT_TRUE(panel);
    rota->setGo_rota(true);
    close->close_nubu_rota_rota();
    frames(60);
    EXPECT_FALSE(panel);
}

}  // namespace
