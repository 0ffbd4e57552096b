// The open-window stack: pushes on the first open frame, covering and uncovering, twin
// replacement, pops at each depth, the screen mask and its watchdog.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/Engine.h"
#include "ui/CLoseBut_POSset.h"
#include "ui/Lerp_BugFixVer001.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace {

class WindowStackTest : public uitest::ToolkitFixture {
protected:
    // A panel under the main canvas, closed at x 1000 and open at x 0.
    lerp_move_ani_public* panel(const std::string& name,
                                lerp_move_ani_public::MoveMode mode = lerp_move_ani_public::MoveMode::LocalPos) {
        engine::GameObject* g = engine::GameObject::createRect(name, mainCanvas->transform());
        g->transform()->setLocalPosition({1000, 0, 0});
        auto* move = g->addComponent<lerp_move_ani_public>();
        move->o_localpos = {1000, 0, 0};
        move->t_localpos = {0, 0, 0};
        move->o_w_pos = {1000, 0, 0};
        move->t_w_pos = {0, 0, 0};
        // The share of the remaining distance covered per frame: from 1000 towards 0 the panel
        // stands at 800, then at 640.
        move->speed = 0.2f;
        move->GetMode = mode;
        move->move_obj = g;
        return move;
    }
    // Returns after one step, when the window is on the stack but the mask is still off; tests
    // that need the mask take another step.
    lerp_move_ani_public* open(const std::string& name) {
        lerp_move_ani_public* p = panel(name);
        p->set_go_move();
        eng.step();
        return p;
    }
};

TEST_F(WindowStackTest, FirstOpenPushesSoundsAndMasksOneFrameLater) {
    lerp_move_ani_public* a = panel("shop(Clone)");
    a->set_go_move();
    eng.step();
    EXPECT_EQ(save_last_ui::lv, 1);
    ASSERT_EQ(save_last_ui::last_ui.size(), 1u);
    EXPECT_EQ(save_last_ui::last_ui[0].get(), a->gameObject());
    EXPECT_TRUE(a->set_return_ok);
    EXPECT_EQ(plays("audio_open"), 1);
    // The mask follows the push by one frame, so it must still be off here and on after the next
    // step.
    EXPECT_FALSE(mask->enabled());
    eng.step();
    EXPECT_TRUE(mask->enabled());
    // Eased, never snapped: 80 % of the distance is left after the first frame.
    EXPECT_NEAR(a->transform()->localPosition().x, 1000 * 0.8f * 0.8f, 0.01);
    eng.step(100);
    // The push belongs to the first open frame. A hundred more frames with the window open must
    // not repeat it or its sound.
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_EQ(plays("audio_open"), 1);
}

TEST_F(WindowStackTest, SecondWindowCoversTheFirstAndClosingItUncoversIt) {
    lerp_move_ani_public* a = open("shop(Clone)");
    eng.step(30);
    lerp_move_ani_public* b = open("mail(Clone)");
    EXPECT_EQ(save_last_ui::lv, 2);
    // Pushing the second window flips the first one's go_move, so it slides back towards x 1000
    // while keeping its place on the stack.
    EXPECT_FALSE(a->go_move);
    eng.step(30);
    EXPECT_GT(a->transform()->localPosition().x, 900);
    EXPECT_TRUE(mask->enabled());

    b->set_go_move();
    // Closing takes two calls: the flip of go_move, then this pop. The pop puts both panels at
    // their end positions immediately, which is why the positions are checked without a step.
    b->UI_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_TRUE(a->go_move);
    EXPECT_EQ(a->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(b->transform()->localPosition(), (engine::Vector3{1000, 0, 0}));
    EXPECT_FALSE(b->set_return_ok);
    EXPECT_EQ(plays("audio_close"), 1);
    eng.step(2);
    // One window is still open, so the mask must survive the pop and the frames after it.
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(save_last_ui::lv, 1);
}

TEST_F(WindowStackTest, ReopeningTheTopPanelReplacesItsTwin) {
    open("base(Clone)");
    lerp_move_ani_public* first = open("shop(Clone)");
    // Held as a Ref because the object is about to be destroyed; it then reads as false, where a
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> old = first->gameObject();
    lerp_move_ani_public* twin = open("shop(Clone)");
    // With "base" below, a plain push would give depth 3. The twin takes over the top entry
    // instead, and the older panel is destroyed.
    EXPECT_EQ(save_last_ui::lv, 2);
    ASSERT_EQ(save_last_ui::last_ui.size(), 2u);
    EXPECT_EQ(save_last_ui::last_ui[1].get(), twin->gameObject());
    EXPECT_FALSE(old);
}

TEST_F(WindowStackTest, ClosingTheLastWindowDropsTheMaskNowAndAgainNextFrame) {
    lerp_move_ani_public* a = open("shop(Clone)");
    eng.step();
    ASSERT_TRUE(mask->enabled());
    a->set_go_move();
    a->UI_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_TRUE(save_last_ui::last_ui.empty());
    EXPECT_FALSE(mask->enabled());
    // The pop clears the mask immediately and once more on the next frame, which covers a mask
    // switched on in between.
    mask->setEnabled(true);  // a late mask-on routine
    eng.step();
    EXPECT_FALSE(mask->enabled());
}

TEST_F(WindowStackTest, PopAtDepthZeroDoesNothing) {
    lerp_move_ani_public* a = panel("shop(Clone)");
    // Nothing was pushed, so the depth must not fall below 0 and no closing sound may play.
    a->UI_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_EQ(plays("audio_close"), 0);
}

TEST_F(WindowStackTest, RectAndWorldWindowsNeverTouchTheStack) {
    // Both modes still move the panel, as the last check shows, but open no stack entry and raise
    // no mask.
    for (auto mode : {lerp_move_ani_public::MoveMode::RectPos, lerp_move_ani_public::MoveMode::WoldPos}) {
        lerp_move_ani_public* p = panel("map(Clone)", mode);
        p->set_go_move();
        eng.step(5);
        EXPECT_EQ(save_last_ui::lv, 0);
        EXPECT_FALSE(mask->enabled());
        EXPECT_LT(p->transform()->localPosition().x, 1000);
    }
}

TEST_F(WindowStackTest, FlippingTwiceBeforeTheNextFramePushesNothing) {
    lerp_move_ani_public* a = panel("shop(Clone)");
    a->set_go_move();
    // The push is decided during a frame. By then go_move is back to closed, so no opening is
    // seen.
    a->set_go_move();
    eng.step(3);
    EXPECT_EQ(save_last_ui::lv, 0);
}

TEST_F(WindowStackTest, StoredTargetsFollowTheSizeFactorUnlessAsked) {
    // Halves the stored targets: 1000 becomes 500 unless NotOpenAutoMoveJudge is set.
    earth_sql::AutoSize = 0.5f;
    lerp_move_ani_public* scaled = panel("a(Clone)");
    lerp_move_ani_public* kept = panel("b(Clone)");
    kept->NotOpenAutoMoveJudge = true;
    eng.step();
    EXPECT_FLOAT_EQ(scaled->o_localpos.x, 500);
    EXPECT_FLOAT_EQ(kept->o_localpos.x, 1000);
    // The opener's own placement is left alone.
    EXPECT_NEAR(scaled->transform()->localPosition().x, 1000 + (500 - 1000) * 0.2f, 0.01);
}

TEST_F(WindowStackTest, CloseFromCodeAtDepthOneAndTwo) {
    lerp_move_ani_public* a = open("shop(Clone)");
    lerp_move_ani_public* b = open("mail(Clone)");
    // At depth two the top window is closed and the one below comes back. One step later the
    // closed panel bears the name "des_in_3_time", and it is gone after a further 1.6 s.
    save_last_ui::port().closeTopWindow();
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_TRUE(a->go_move);
    EXPECT_FALSE(b->go_move);
    eng.step();
    EXPECT_EQ(b->gameObject()->name(), "des_in_3_time");
    eng.step(1, 1.6);
    EXPECT_FALSE(engine::GameObject::find("des_in_3_time"));

    // At depth one there is no window below to uncover, and the panel is kept rather than
    // destroyed.
    save_last_ui::port().closeTopWindow();
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_FALSE(a->go_move);
    EXPECT_TRUE(a->gameObject()) << "the only window slides closed and stays";
    EXPECT_FALSE(mask->enabled());
}

TEST_F(WindowStackTest, WatchdogClearsAMaskLeftOnWithNothingOpen) {
    engine::GameObject::create("watchdog")->addComponent<Lerp_BugFixVer001>();
    lerp_move_ani_public* a = open("shop(Clone)");
    lerp_move_ani_public* b = open("mail(Clone)");
    // Together with the destruction of the first window this leaves depth 2 with nothing open, the
    // state the watchdog has to clear.
    b->set_go_move();  // slid closed without a pop
    engine::destroy(a->gameObject());
    eng.step();
    mask->setEnabled(true);
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 500;
    // After 4.0 s the stack must still be untouched; another 1.1 s takes the wait past five
    // seconds and everything is reset, including the canvas order from 500 to 129.
    eng.step(1, 4.0);
    EXPECT_EQ(save_last_ui::lv, 2);
    eng.step(1, 1.1);
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_TRUE(save_last_ui::last_ui.empty());
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(canvasOrder(), 129);
}

TEST_F(WindowStackTest, WatchdogWaitsForTheLoadingOverlayAndOpenWindows) {
    engine::GameObject::create("watchdog")->addComponent<Lerp_BugFixVer001>();
    open("shop(Clone)");
    // Longer than the watchdog's wait, but a window is open, so mask and stack have to stay.
    eng.step(1, 5.1);
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_TRUE(mask->enabled());

    // Slides the window closed without a pop. From here the loading object alone holds the
    // watchdog back.
    save_last_ui::slider(0)->set_go_move();
    engine::GameObject* loading = engine::GameObject::create("loading_v3(Clone)");
    loading->setTag("Loading");
    eng.step(1, 5.1);
    EXPECT_TRUE(mask->enabled());
    engine::destroy(loading);
    // Lets the destruction take effect before the long step that is expected to clear the mask.
    eng.step();
    eng.step(1, 5.1);
    EXPECT_FALSE(mask->enabled());
    EXPECT_EQ(save_last_ui::lv, 0);
}

TEST_F(WindowStackTest, StaleEntryOfALeftSceneNeitherCrashesNorSticks) {
    // A window destroyed without a pop (its scene was left) stays on the list at depth 1.
    lerp_move_ani_public* gone = open("shop(Clone)");
    engine::destroy(gone->gameObject());
    eng.step();
    lerp_move_ani_public* next = open("mail(Clone)");
    // The destroyed window still counts, so the new one lands at depth 2. It must open normally
    // even though the entry below it is dead.
    EXPECT_EQ(save_last_ui::lv, 2);
    EXPECT_TRUE(next->set_return_ok);
    engine::GameObject::create("watchdog")->addComponent<Lerp_BugFixVer001>();
    eng.step();
    EXPECT_EQ(save_last_ui::lv, 1) << "pruned and clamped to what is left";
    next->set_go_move();
    next->UI_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_TRUE(save_last_ui::last_ui.empty());

    // A depth beyond the list (set from outside) is bounds-checked on every path.
    save_last_ui::lv = 3;
    lerp_move_ani_public* p = panel("x(Clone)");
    p->UI_lv_judge();
    p->UI_lv_judge_Fix();
    EXPECT_EQ(save_last_ui::lv, 1);
    save_last_ui::port().setLv(0);
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_TRUE(save_last_ui::last_ui.empty());
}

TEST_F(WindowStackTest, MaskCanvasReturnsToItsIdleOrderWhileTheMaskIsOff) {
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 700;
    eng.step();
    EXPECT_EQ(canvasOrder(), 129);
    // The order is put back to 129 just while the mask is off. With the mask on, the same 700 must
    // stay, since a raised canvas is then in use.
    mask->setEnabled(true);
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 700;
    eng.step();
    EXPECT_EQ(canvasOrder(), 700);
}

TEST_F(WindowStackTest, PropBarDepthBookkeeping) {
    lerp_move_ani_public* bar = panel("ui_prop_manageer");
    save_last_ui::lv = 2;
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 500;
    mask->setEnabled(true);
    // From depth 2 this takes off one level and returns the canvas order to 129.
    bar->prop_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 1);
    EXPECT_EQ(canvasOrder(), 129);
    bar->set_return_ok = true;
    mask->setEnabled(false);
    // From depth 1 this reaches 0 and clears set_return_ok; the mask, switched off by hand above,
    // is back on after the next step.
    bar->prop_lv_judge();
    EXPECT_EQ(save_last_ui::lv, 0);
    EXPECT_FALSE(bar->set_return_ok);
    eng.step();
    EXPECT_TRUE(mask->enabled());
}

TEST_F(WindowStackTest, CloseButtonFollowsTheScreenRatio) {
    // A ratio of 1.77 leaves x at 200. At 2.0 it shrinks to 200 * 1.77 / 2.0 = 177, while y stays
    // the same in both cases.
    for (auto [ratio, x] : {std::pair{1.77f, 200.0f}, std::pair{2.0f, 177.0f}}) {
        earth_sql::Aspectratio = ratio;
        engine::GameObject* g = engine::GameObject::createRect("close", mainCanvas->transform());
        g->transform()->setLocalPosition({200, 50, 0});
        g->addComponent<CLoseBut_POSset>();
        eng.step();
        EXPECT_NEAR(g->transform()->localPosition().x, x, 0.01);
        EXPECT_FLOAT_EQ(g->transform()->localPosition().y, 50);
    }
}

}  // namespace
