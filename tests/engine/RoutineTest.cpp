/*
 * Checks when routines, which are coroutines owned by a component, start, resume and stop as the
 * engine is stepped by hand. The coroutines here wait in different ways and record the frame
 * number, or a word, whenever they get on, and the tests compare that record with the expected
 * frames. Starting a routine runs it up to its first wait before any step, so frame 0 often comes
 * first. The manual engine counts 60 frames to a second, which turns the waits in seconds into
 * whole frame numbers.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

namespace {

// Runs whatever routine a test hands it and records the frame of each step.
class Host : public engine::Component {
public:
    std::vector<long long> marks;
    void mark() { marks.push_back(engine::Time::frameCount()); }
};

struct Routines : ::testing::Test {
    engine::Engine eng{enginetest::manualOptions()};
    // Has to stay below eng: members are initialised in the order of declaration, and the object
    // needs a running engine.
    Host* host = GameObject::create("host")->addComponent<Host>();
};

// Started at frame 0 it marks 0, then 1 after nextFrame, then 1 + 3 = 4 after waitFrames(3).
Routine frames(Host* h) {
    h->mark();
    co_await engine::nextFrame();
    h->mark();
    co_await engine::waitFrames(3);
    h->mark();
}

TEST_F(Routines, RunsAtOnceToTheFirstWaitThenFrameByFrame) {
    host->startRoutine(frames(host));
    EXPECT_EQ(host->marks, (std::vector<long long>{0}));
    eng.step(4);
    EXPECT_EQ(host->marks, (std::vector<long long>{0, 1, 4}));
}

Routine seconds(Host* h, bool scaled) {
    if (scaled)
        co_await engine::waitSeconds(0.5);
    else
        co_await engine::waitSecondsUnscaled(0.5);
    h->mark();
}

TEST_F(Routines, ScaledSecondsFollowTheTimeScaleAndUnscaledDoNot) {
    struct Case {
        bool scaled;
        double scale;
        long long frame;
    };
    // At scale 1 half a second takes 30 frames; at 0.2 it takes 0.5 / 0.2 = 2.5 s, or 150 frames.
    // The unscaled wait stays at 30 even with time stopped at scale 0.
    for (Case c : {Case{true, 1.0, 30}, Case{true, 0.2, 150}, Case{false, 0.2, 30}, Case{false, 0.0, 30}}) {
        // A new engine per case starts the frame count at 0 again, so the expected frames are
        // absolute. The object is created after it and so belongs to it.
        engine::Engine e{enginetest::manualOptions()};
        auto* h = GameObject::create("h")->addComponent<Host>();
        engine::Time::setTimeScale(c.scale);
        h->startRoutine(seconds(h, c.scaled));
        // 200 steps go past the longest wait of 150 frames.
        e.step(200);
        ASSERT_EQ(h->marks.size(), 1u);
        EXPECT_EQ(h->marks[0], c.frame) << "scaled " << c.scaled << " scale " << c.scale;
    }
}

// Keeps only the pointer, so the flag has to outlive the routine.
Routine untilFlag(Host* h, const bool* flag) {
    co_await engine::waitUntil([flag] { return *flag; });
    h->mark();
}

// The operation is taken by value: the coroutine then holds a share of it for as long as it waits.
Routine untilDone(Host* h, engine::AsyncOperationPtr op) {
    co_await op;
    h->mark();
}

TEST_F(Routines, ConditionAndOperationArePolledOncePerFrame) {
    bool flag = false;
    auto op = std::make_shared<engine::AsyncOperation>();
    host->startRoutine(untilFlag(host, &flag));
    host->startRoutine(untilDone(host, op));
    eng.step(3);
    EXPECT_TRUE(host->marks.empty());
    flag = true;
    // Progress alone does not end the wait: only the flag's routine marks frame 4, and the other
    // follows at 5, after complete.
    op->setProgress(0.5f);
    eng.step();
    EXPECT_EQ(host->marks, (std::vector<long long>{4}));
    op->complete();
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    eng.step();
    EXPECT_EQ(host->marks, (std::vector<long long>{4, 5}));
}

TEST_F(Routines, AwaitingAFinishedOperationContinuesAtOnce) {
    auto op = std::make_shared<engine::AsyncOperation>();
    op->complete();
    host->startRoutine(untilDone(host, op));
    EXPECT_EQ(host->marks, (std::vector<long long>{0}));
}

// Late update stamps "late"; the end-of-frame wait runs after it in the same frame.
class Order : public engine::Component {
public:
    std::vector<std::string> seen;
    void update() override { seen.push_back("update"); }
    void lateUpdate() override { seen.push_back("late"); }
};

// Waits one frame first, so that its next entry falls between update and lateUpdate of a full
// frame.
Routine endOfFrame(Order* o) {
    co_await engine::nextFrame();
    o->seen.push_back("routine");
    co_await engine::endOfFrame();
    o->seen.push_back("end-of-frame");
}

TEST_F(Routines, RoutinesRunAfterUpdateAndEndOfFrameAfterLateUpdate) {
    auto* o = GameObject::create("o")->addComponent<Order>();
    o->startRoutine(endOfFrame(o));
    eng.step();
    EXPECT_EQ(o->seen, (std::vector<std::string>{"update", "routine", "late", "end-of-frame"}));
}

Routine forever(Host* h) {
    for (;;) {
        h->mark();
        co_await engine::nextFrame();
    }
}

TEST_F(Routines, StopByHandleAndWithTheOwner) {
    RoutineHandle a = host->startRoutine(forever(host));
    EXPECT_TRUE(a.running());
    eng.step(2);
    host->stopRoutine(a);
    EXPECT_FALSE(a.running());
    eng.step(2);
    // One mark at the start and one for either of the two steps; the steps after the stop add
    // none.
    EXPECT_EQ(host->marks.size(), 3u);

    // Deactivating the object stops its routines for good; disabling the component does not.
    host->marks.clear();
    RoutineHandle b = host->startRoutine(forever(host));
    host->setEnabled(false);
    eng.step();
    EXPECT_TRUE(b.running());
    host->gameObject()->setActive(false);
    EXPECT_FALSE(b.running());
    host->gameObject()->setActive(true);
    eng.step(3);
    // One mark at the start and one from the step with the component disabled. Activating the
    // object again does not bring the routine back, so three more steps add nothing.
    EXPECT_EQ(host->marks.size(), 2u);

    RoutineHandle c = host->startRoutine(forever(host));
    eng.destroy(host->gameObject());
    EXPECT_TRUE(c.running());  // until the end of the frame
    eng.step();
    EXPECT_FALSE(c.running());
    EXPECT_EQ(eng.routineCount(), 0u);
}

Routine child(Host* h) {
    co_await engine::waitFrames(2);
    h->mark();
}

// The child ends in frame 2, and the parent gets on one frame later, in frame 3.
Routine parent(Host* h) {
    co_await h->startRoutine(child(h));
    h->mark();
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    host->startRoutine(parent(host));
    eng.step(3);
    EXPECT_EQ(host->marks, (std::vector<long long>{2, 3}));
}

Routine throws(Host* h) {
    co_await engine::nextFrame();
    h->mark();
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
    enginetest::CapturedLog quiet;
    host->startRoutine(throws(host));
    RoutineHandle other = host->startRoutine(forever(host));
    eng.step(2);
    EXPECT_TRUE(other.running());
    // The routine that threw has been removed; the one left is forever.
    EXPECT_EQ(eng.routineCount(), 1u);
}

TEST_F(Routines, UnattachedComponentCannotStartRoutines) {
    enginetest::CapturedLog quiet;
    Host loose;
    // Calling forever only creates the coroutine. Its body would mark at once if it ran, so the
    // empty list shows that the refused start ran none of it.
    RoutineHandle h = loose.startRoutine(forever(&loose));
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(loose.marks.empty());
}

TEST_F(Routines, InvokeLaterCallsAfterScaledSeconds) {
    int calls = 0;
    host->invokeLater([&] { ++calls; }, 1.0);
    // One second is 60 steps, so the call is still due after 59.
    eng.step(59);
    EXPECT_EQ(calls, 0);
    eng.step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, ManyShortRoutinesFinishAndFreeTheirSlots) {
    for (int i = 0; i < 1000; ++i) host->startRoutine(child(host));
    eng.step(2);
    EXPECT_EQ(host->marks.size(), 1000u);
    // The slots are free in the same step in which the routines end, without a further frame for
    // cleaning up.
    EXPECT_EQ(eng.routineCount(), 0u);
}

}  // namespace
