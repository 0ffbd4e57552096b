/*
 * Drives plain floats through Tweens without an engine and checks easing curves, completion,
 * delays, loops, kills and sequences. The tests call update() by hand with two time steps, scaled
 * first and unscaled second, and a tween uses the scaled one unless setUnscaled() was called.
 * drive() builds the tweens: it reads the start value when the tween starts and writes the
 * interpolated float back as it runs.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A float driven from its value at start to `to`.
std::shared_ptr<Tween> drive(Tweens& tweens, float& value, float to, float duration) {
    // Shared by both callbacks, since the start value is read when the tween begins, not when it
    // is built. value is held by reference and must outlive the tween.
    auto from = std::make_shared<float>(0.0f);
    return tweens.to(
        duration, [&value, from] { *from = value; }, [&value, from, to](float u) { value = *from + (to - *from) * u; });
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndKnownMidpoints) {
    // Relies on Linear being the first and InOutBounce the last enumerator, with no gaps between
    // them.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(evaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    // For example InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and InQuad at 0.5 is 0.5^2 = 0.25.
    for (const Case& c : cases) EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST(Tween, ReachesItsTargetAndCompletesOnceAlsoUnderTimeScale) {
    for (float timeScale : {1.0f, 0.2f}) {
        Tweens tweens;
        float x = 2.0f;
        int completions = 0, updates = 0;
        drive(tweens, x, 10.0f, 1.0f)->setEase(Ease::Linear).onUpdate([&] { ++updates; }).onComplete([&] {
            ++completions;
        });
        int frames = 0;
        // The frame limit ends the loop if a tween fails to finish.
        while (tweens.runningCount() > 0 && frames < 1000) {
            tweens.update(kFrame * timeScale, kFrame);
            ++frames;
        }
        EXPECT_EQ(x, 10.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(updates, frames);
        // 60 frames at scale 1 and 300 at 0.2; one frame of slack covers rounding in the summed
        // time.
        EXPECT_NEAR(frames, 60.0f / timeScale, 1.0f) << timeScale;
        tweens.update(kFrame, kFrame);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, DelayUnscaledTimeLoopsAndKillByTarget) {
    Tweens tweens;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    drive(tweens, a, 1.0f, 0.5f)->setDelay(0.5f).setEase(Ease::Linear).setTarget(1);
    drive(tweens, b, 1.0f, 0.5f)->setUnscaled().setEase(Ease::Linear).setTarget(2);
    drive(tweens, c, 1.0f, 0.5f)->setLoops(2, LoopType::Yoyo).setEase(Ease::Linear).setTarget(3);

    // Only b runs on the second argument, so it finishes its 0.5 s here while a and c have not
    // moved.
    for (int i = 0; i < 30; ++i) tweens.update(0.0f, kFrame);  // time scale 0
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);

    for (int i = 0; i < 45; ++i) tweens.update(kFrame, kFrame);
    EXPECT_NEAR(a, 0.5f, 0.02f);  // 0.75 s: half-way after its delay
    EXPECT_NEAR(c, 0.5f, 0.02f);  // on its way back
    EXPECT_TRUE(tweens.isTweening(1));
    EXPECT_EQ(tweens.killTarget(1), 1);
    EXPECT_FALSE(tweens.isTweening(1));
    // A plain kill leaves the value where it stood, without a jump to the end.
    const float frozen = a;
    for (int i = 0; i < 30; ++i) tweens.update(kFrame, kFrame);
    EXPECT_EQ(a, frozen);
    EXPECT_EQ(c, 0.0f);  // a yoyo of two loops ends where it began
}

TEST(Tween, KillWithCompleteJumpsToTheEndAndAGoneTargetStopsSilently) {
    Tweens tweens;
    float x = 0.0f, y = 0.0f;
    int done = 0;
    drive(tweens, x, 5.0f, 1.0f)->setTarget(7).onComplete([&] { ++done; });
    bool alive = true;
    // The second argument is asked whether the target still lives; once it says no, the tween is
    // dropped without a write or a completion.
    drive(tweens, y, 5.0f, 1.0f)->setTarget(8, [&] { return alive; }).onComplete([&] { ++done; });
    tweens.update(kFrame, kFrame);
    tweens.killTarget(7, true);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(done, 1);
    alive = false;
    const float before = y;
    tweens.update(kFrame, kFrame);
    EXPECT_EQ(y, before);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.runningCount(), 0u);
}

TEST(Sequence, RunsItsStepsInOrderWithJoinsIntervalsAndCallbacks) {
    Tweens tweens;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::string log;
    auto seq = tweens.sequence();
    Tweens unused;  // the steps are owned by the sequence, not started on their own
    seq->append(drive(unused, a, 1.0f, 0.5f));
    seq->join(drive(unused, b, 1.0f, 0.25f));
    seq->appendCallback([&] { log += "mid;"; });
    seq->appendInterval(0.25f);
    seq->append(drive(unused, c, 1.0f, 0.5f));
    seq->onComplete([&] { log += "end;"; });
    // 0.5 for a, with b inside it, 0.25 of interval and 0.5 for c; the callback takes no time.
    EXPECT_FLOAT_EQ(seq->duration(), 1.25f);

    for (int i = 0; i < 15; ++i) tweens.update(kFrame, kFrame);  // 0.25 s
    EXPECT_EQ(b, 1.0f);
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 1.0f);
    EXPECT_EQ(log, "");
    for (int i = 0; i < 30; ++i) tweens.update(kFrame, kFrame);  // 0.75 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 0.0f);  // still in the interval
    EXPECT_EQ(log, "mid;");
    for (int i = 0; i < 40; ++i) tweens.update(kFrame, kFrame);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(log, "mid;end;");
    EXPECT_FALSE(seq->isActive());
}

TEST(Sequence, LoopsReplayEveryStepFromItsCapturedStart) {
    Tweens tweens, unused;
    float x = 3.0f;
    int passes = 0;
    auto seq = tweens.sequence();
    seq->append(drive(unused, x, 4.0f, 0.5f)).appendCallback([&] { ++passes; });
    seq->setLoops(3);
    // 40 frames are 0.667 s, a third of the way through the second 0.5 s pass. Had the step read
    // its start again at 4, x would stay at 4.
    for (int i = 0; i < 40; ++i) tweens.update(kFrame, kFrame);  // into the second loop
    EXPECT_LT(x, 4.0f);
    EXPECT_GT(x, 3.0f);
    for (int i = 0; i < 60; ++i) tweens.update(kFrame, kFrame);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(passes, 3);
}

}  // namespace
}  // namespace engine
