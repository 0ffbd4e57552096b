// Button squeeze and the motion components: easing per frame, springs, fly-ins, the constant
// speed loops and the window-return listener.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/AniButtonApear.h"
#include "ui/BigSmallPro.h"
#include "ui/MoveObjLoop.h"
#include "ui/Move_Size_Target.h"
#include "ui/button_ani_public.h"
#include "ui/lerp_call_event.h"
#include "ui/ports/sqlite_V6Port.h"
#include "ui/shakeAni.h"
#include "ui/size_con.h"
#include "ui/text_type_public.h"
#include "ui/ui_button.h"

namespace {

// The id starts non-empty so that a test can tell a cleared id from an untouched one.
struct LoginScene : engine::Component, sqlite_V6Port {
    std::string head_id = "A3";
    void setHead_id(const std::string& id) override { head_id = id; }
};

class MotionTest : public uitest::ToolkitFixture {
protected:
    // Parents every test object to the main canvas as a rect object; an object made this way has
    // no further components until the test adds them.
    engine::GameObject* object(const std::string& name) {
        return engine::GameObject::createRect(name, mainCanvas->transform());
    }
};

TEST_F(MotionTest, ButtonSqueezesTowardItsPressedScaleAndTints) {
    engine::GameObject* g = object("ok");
    auto* img = g->addComponent<engine::Image>();
    img->color = engine::Color::white();
    auto* button = g->addComponent<button_ani_public>();
    button->change_color = true;
    button->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    eng.step();
    button->touch_pro();
    eng.step();
    // The pressed target is 0.8 and one frame covers 70 percent of the gap: 1 - 0.2 * 0.7 = 0.86.
    // The tint is not eased and is complete in the same frame.
    EXPECT_NEAR(g->transform()->localScale().x, 1 - 0.2f * 0.7f, 1e-5);
    EXPECT_EQ(img->color, button->color);
    // touch_pro toggles, so two calls without a frame between them cancel out. The button was
    // already pressed and must stay at 0.8; the single call after that releases it.
    button->touch_pro();
    button->touch_pro();  // pressed and released within a frame
    eng.step(30);
    EXPECT_NEAR(g->transform()->localScale().x, 0.8f, 1e-4);
    button->touch_pro();
    eng.step(30);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 1e-4);
    EXPECT_EQ(img->color, engine::Color::white());

    engine::GameObject* fixed = object("fixed");
    auto* sized = fixed->addComponent<button_ani_public>();
    // SizeSet replaces the resting size: the button settles at 1.2 without being pressed, although
    // its object was not given that scale.
    sized->SizeSet = {1.2f, 1.2f, 1};
    eng.step(30);
    EXPECT_NEAR(fixed->transform()->localScale().x, 1.2f, 1e-4);
}

TEST_F(MotionTest, AutoJumpGrowsAButtonCreatedAtZero) {
    engine::GameObject* g = object("jump");
    g->transform()->setLocalScale({0, 0, 0});
    g->addComponent<button_ani_public>()->AutoJump = true;
    // The growth waits: after 5 frames the scale is still exactly 0. It then ends at 1, so the
    // resting size cannot have been taken from the zero scale the button began with.
    eng.step(5);
    EXPECT_EQ(g->transform()->localScale().x, 0);
    eng.step(2);
    eng.step(30);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 1e-4);
}

TEST_F(MotionTest, SpringCutsAJumpAtItsMaximumAndSpringsBack) {
    engine::GameObject* g = object("coin_text");
    g->transform()->setLocalPosition({100, 0, 0});
    auto* spring = g->addComponent<size_con>();
    spring->MaxSize_Set = true;
    spring->MaxSize = 1.5f;
    eng.step();
    // The scale is written from outside, as a counter jump would do, and exceeds MaxSize on
    // purpose.
    g->transform()->setLocalScale({1.6f, 1.6f, 1.6f});
    eng.step();
    // The spring first cuts 1.6 to the maximum of 1.5, then keeps 70 percent of the excess over 1,
    // giving 1.35. Without the cut the result would be 1.42.
    EXPECT_NEAR(g->transform()->localScale().x, 1 + 0.5f * 0.7f, 1e-4);
    // The local position is scaled along with the object, so 100 becomes 135 here.
    EXPECT_NEAR(g->transform()->localPosition().x, 100 * g->transform()->localScale().x, 1e-3);
    eng.step(60);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 0.002);
}

TEST_F(MotionTest, RewardFliesToItsTargetAndMakesTheCounterJump) {
    engine::GameObject* pos = object("gold_coin_text_pos");
    pos->transform()->setPosition({0, 0, 0});
    engine::GameObject* counter = object("gold_coin_text");
    counter->addComponent<size_con>();
    engine::AudioSource* get = sound("audio_get");
    (void)get;
    engine::GameObject* coin = object("coin");
    coin->transform()->setPosition({3, 4, 0});
    coin->transform()->setLocalScale({2, 2, 2});
    auto* fly = coin->addComponent<Move_Size_Target>();
    // Two names with different roles: the coin flies to TargetName, while BigTargetName is the
    // object made to jump on arrival, which is why the counter carries a size_con.
    fly->TargetName = "gold_coin_text_pos";
    fly->BigTargetName = "gold_coin_text";
    fly->moveMode = Move_Size_Target::MoveMode::BigTarget;
    eng.step(2);
    EXPECT_EQ(coin->transform()->position(), (engine::Vector3{3, 4, 0})) << "shrinks first";
    eng.step(60);
    // On arrival the component removes itself but the coin object stays, so it can still be
    // queried here.
    EXPECT_FALSE(coin->getComponent<Move_Size_Target>());
    EXPECT_EQ(plays("audio_get"), 1);
    // The counter is still above its resting size of 1 at this point, which shows the jump was
    // passed on.
    EXPECT_GT(counter->transform()->localScale().x, 1.0f);

    engine::GameObject* lost = object("lost");
    // With no object of that name there is nothing to arrive at, so the component must stay in
    // place instead of finishing.
    lost->addComponent<Move_Size_Target>()->TargetName = "nowhere";
    eng.step(60);
    EXPECT_TRUE(lost->getComponent<Move_Size_Target>()) << "never arrives";
}

TEST_F(MotionTest, HandKeepsMovingWhilePausedAndTheConveyorStops) {
    engine::GameObject* hand = object("hand");
    auto* shake = hand->addComponent<shakeAni>();
    shake->RightPos = {10, 0, 0};
    shake->LeftPos = {-10, 0, 0};
    engine::GameObject* belt = object("belt");
    auto* loop = belt->addComponent<MoveObjLoop>();
    loop->GoPos = {0, 0, 0};
    loop->EndPos = {5, 0, 0};
    // These distances fix the speeds: the hand covers 5 units in 0.1 s, or 50 per second, and the
    // belt 1 unit, or 10 per second.
    eng.step(6);  // 0.1 s: hand +5, belt +1
    EXPECT_NEAR(hand->transform()->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(belt->transform()->localPosition().x, 1, 1e-3);
    // Time scale 0 stops the belt, but the hand must run on unscaled time. In 12 frames, 0.2 s, it
    // travels 10 units: from 5 to its turning point at 10 and back to 5.
    engine::Time::setTimeScale(0);
    eng.step(12);
    // The hand ends where it was before the pause, so its position alone would not prove that it
    // moved; the changed direction does.
    EXPECT_EQ(shake->GetSet, shakeAni::SetPos_::Left);
    EXPECT_NEAR(hand->transform()->localPosition().x, 5, 1e-3) << "10 there and 5 back";
    EXPECT_NEAR(belt->transform()->localPosition().x, 1, 1e-3);
    engine::Time::setTimeScale(1);
    // From 1 the belt needs 0.4 s to reach 5. It restarts at 0 and has about 0.1 s left, which
    // puts it near 1, below the limit of 1.5.
    eng.step(30);  // 0.5 s: the belt reaches its end and starts over
    EXPECT_LT(belt->transform()->localPosition().x, 1.5f);
}

TEST_F(MotionTest, PopInBoxGrowsShrinksAndGoes) {
    engine::GameObject* g = object("pop");
    auto* box = g->addComponent<AniButtonApear>();
    eng.step(20);
    EXPECT_NEAR(g->transform()->localScale().x, 1, 1e-4);
    box->CloseBut();
    // A third of a second is enough to shrink to zero, and the object still exists under its new
    // name, so it can be read here.
    eng.step(20);
    EXPECT_NEAR(g->transform()->localScale().x, 0, 1e-4);
    EXPECT_EQ(g->name(), "des_in_3_time");
}

TEST_F(MotionTest, PulseStartsWithTheScreenFactorAndReplacesWithoutIt) {
    engine::Screen::setSize(1000, 2000);
    engine::GameObject* target = object("seed_bag");
    target->transform()->setPosition({100, 100, 0});
    engine::GameObject* g = object("pulse");
    auto* pulse = g->addComponent<BigSmallPro>();
    pulse->target = target;
    pulse->PosAdd = {10, 20, 0};
    pulse->size = 1.5f;
    pulse->speed = 0.5f;
    eng.step();
    // In the first frame the offset is multiplied by a screen factor, 0.885 at this screen size:
    // 100 + 10 * 0.885 = 108.85 and 100 + 20 * 0.885 = 117.7.
    EXPECT_NEAR(g->transform()->position().x, 108.85f, 1e-3);
    EXPECT_NEAR(g->transform()->position().y, 117.7f, 1e-3);
    // The extremes are sampled every frame, as the frame of the peak is not known beforehand. The
    // starting values lie outside the expected range, so the first sample replaces them.
    float biggest = 0, smallestAfter = 10;
    for (int i = 0; i < 40; ++i) {
        eng.step();
        biggest = std::max(biggest, g->transform()->localScale().x);
    }
    for (int i = 0; i < 30; ++i) {
        eng.step();
        smallestAfter = std::min(smallestAfter, g->transform()->localScale().x);
    }
    EXPECT_NEAR(biggest, 1.5f, 0.01);
    EXPECT_NEAR(smallestAfter, 1.0f, 0.01);
    // Setting the flag places the object again with the plain offset, 100 + 10 = 110, without the
    // screen factor.
    pulse->set = true;
    eng.step();
    EXPECT_NEAR(g->transform()->position().x, 110, 1e-3);
}

TEST_F(MotionTest, ReturnListenerClearsTheBubbleOncePerReturn) {
    engine::GameObject* talk = object("nubu_talk");
    auto* text = talk->addComponent<engine::Text>();
    talk->addComponent<text_type_public>();
    engine::GameObject* g = object("stage_panel");
    g->transform()->setLocalPosition({1000, 0, 0});
    auto* move = g->addComponent<lerp_move_ani_public>();
    // Equal to the panel's starting local position, so the listener finds the panel closed in its
    // very first frame.
    move->o_localpos = {1000, 0, 0};
    move->speed = 0.5f;
    move->move_obj = g;
    auto* listener = g->addComponent<lerp_call_event>();
    listener->void_set = 1;
    text->text = "你好";
    eng.step();
    EXPECT_EQ(text->text, "") << "cleared in its first frame at the closed position";
    EXPECT_TRUE(listener->back);
    // The bubble is filled again while the panel stays closed. The listener must not clear it a
    // second time until the panel has been away and come back.
    text->text = "你好";
    eng.step(5);
    EXPECT_EQ(text->text, "你好");
    move->set_go_move();
    // ok turns true once the panel has moved out, which readies the listener for the next return.
    eng.step(30);
    EXPECT_TRUE(listener->ok);
    // These two calls send the panel back. The text was not rewritten since the refill above, so
    // an empty bubble at the end comes from the listener.
    move->set_go_move();
    move->UI_lv_judge();
    eng.step(30);
    EXPECT_EQ(text->text, "");
}

TEST_F(MotionTest, LoginButtonShowsTheKeptProfilePictureInPlaceOfTheChosenAvatar) {
    auto* head = object("head")->addComponent<engine::RawImage>();
    auto* login = engine::GameObject::create("Game_MANAGER")->addComponent<LoginScene>();
    auto* button = object("fb_head")->addComponent<ui_button>();
    eng.step();

    // Without a picture file the call must change nothing: no texture is set and the chosen avatar
    // id is kept.
    button->useFBHead();  // no picture kept yet
    EXPECT_FALSE(head->texture);
    EXPECT_EQ(login->head_id, "A3");

    // The picture goes into the data folder under the test's temporary directory, and no frame
    // runs before the next call, so the button has to look for the file at each press.
    std::filesystem::create_directories(temp.path() / "data");
    std::filesystem::copy_file(NURUFARM_TEST_DATA "/Pic.png", temp.path() / "data" / "Pic.png");
    button->useFBHead();
    ASSERT_TRUE(head->texture);
    // The 8 by 4 size identifies the copied test picture, so a texture from elsewhere would not
    // pass unnoticed.
    EXPECT_EQ(head->texture->rect.w, 8);
    EXPECT_EQ(head->texture->rect.h, 4);
    EXPECT_EQ(login->head_id, "");
}

}  // namespace
