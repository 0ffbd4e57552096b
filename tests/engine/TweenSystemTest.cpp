/*
 * Runs tweens on the transforms of a stepping engine and checks where objects stand and which
 * callbacks have fired after a number of frames. Each test makes its own engine with a manual
 * clock, gets that engine's TweenSystem and advances both with step(), one frame being 1/60 s.
 * Time::setTimeScale slows or stops the tweens that are not set to unscaled time.
 */
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(TweenSystem, MoveReachesItsTargetAndCompletesOnceUnderAnyTimeScale) {
    for (double scale : {1.0, 0.2}) {
        Engine e(enginetest::manualOptions());
        Time::setTimeScale(scale);
        GameObject* coin = GameObject::create("coin");
        coin->transform()->setPosition({1, 2, 0});
        int done = 0;
        TweenSystem::of(e).move(*coin->transform(), {4, 6, 0}, 0.5f)->onComplete([&] { ++done; });
        // Both scales get 29 frames' worth of scaled time, 0.483 s of the 0.5 s: 29 frames at
        // scale 1, 145 at 0.2.
        e.step(static_cast<int>(29 / scale));
        EXPECT_EQ(done, 0) << scale;
        EXPECT_NE(coin->transform()->position(), (Vector3{4, 6, 0}));
        e.step(static_cast<int>(2 / scale) + 1);
        EXPECT_EQ(done, 1) << scale;
        EXPECT_EQ(coin->transform()->position(), (Vector3{4, 6, 0}));
        e.step(30);
        EXPECT_EQ(done, 1);
    }
}

TEST(TweenSystem, SequenceOfMovesAndScaleRunsInOrderAndStopsWithItsObject) {
    Engine e(enginetest::manualOptions());
    auto& tweens = TweenSystem::of(e);
    GameObject* a = GameObject::create("a");
    std::vector<std::string> log;
    auto seq = tweens.sequence();
    auto up = tweens.make().moveLocal(*a->transform(), {0, 10, 0}, 0.2f);
    up->onComplete([&] { log.push_back("up"); });
    seq->append(up);
    // Two legs of 10 units in 0.4 s. After 0.3 s the first 0.2 s went to the move up, so a quarter
    // of the path is done and x is 5.
    seq->append(tweens.make().path(*a->transform(), {{10, 10, 0}, {10, 0, 0}}, 0.4f));
    // join starts the scaling together with the path, so both end at 0.6 s, before the end
    // callback.
    seq->join(tweens.make().scale(*a->transform(), {0, 0, 0}, 0.4f));
    seq->appendCallback([&] { log.push_back("end"); });
    e.step(18);  // 0.3 s: half way along the first leg of the path
    EXPECT_EQ(log, (std::vector<std::string>{"up"}));
    EXPECT_NEAR(a->transform()->position().x, 5.0f, 0.3f);
    EXPECT_NEAR(a->transform()->position().y, 10.0f, 1e-4f);
    e.step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"up", "end"}));
    EXPECT_EQ(a->transform()->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(a->transform()->localScale(), (Vector3{0, 0, 0}));

    GameObject* b = GameObject::create("b");
    int done = 0;
    tweens.rotate(*b->transform(), {0, 0, 90}, 1.0f)->onComplete([&] { ++done; });
    tweens.started().shakePosition(*b->transform(), 1.0f, {1, 1, 0});
    EXPECT_TRUE(tweens.isTweening(*b->transform()));
    e.step(10);
    e.destroy(b);
    // 70 frames in all would have finished the one-second rotation, so done staying 0 shows it was
    // dropped with its object, not completed.
    e.step(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.tweens().runningCount(), 0u);

    GameObject* panel = GameObject::createRect("UI_prop_info");
    auto* rect = static_cast<RectTransform*>(panel->transform());
    rect->setAnchoredPosition({360, 0});
    tweens.moveAnchored(*rect, {0, 0}, 0.25f)->setEase(Ease::Linear);
    e.step(8);
    // 8 frames are 0.133 s of 0.25 s, so 360 * (1 - 0.533) = 168 remains.
    EXPECT_NEAR(rect->anchoredPosition().x, 168.0f, 1.0f);
    e.step(8);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
}

TEST(TweenSystem, UnscaledTweensRunWhileTimeIsStoppedAndShakeEndsWhereItBegan) {
    Engine e(enginetest::manualOptions());
    auto& tweens = TweenSystem::of(e);
    GameObject* hand = GameObject::create("hand");
    hand->transform()->setLocalPosition({3, 3, 0});
    Time::setTimeScale(0);
    tweens.started().shakePosition(*hand->transform(), 0.5f, {2, 2, 0})->setUnscaled();
    float value = 0.0f;
    tweens.started().value(
        *hand, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    e.step(15);
    EXPECT_NE(hand->transform()->localPosition(), (Vector3{3, 3, 0}));
    e.step(20);
    EXPECT_EQ(hand->transform()->localPosition(), (Vector3{3, 3, 0}));
    EXPECT_EQ(value, 0.0f);  // scaled time stood still
    Time::setTimeScale(1);
    // A full run of 0.5 s is needed from here, as none of the stopped frames counted.
    e.step(31);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace engine
