/*
 * Checks what game code reads from its surroundings: engine time, fixed steps, the device's date,
 * random numbers and the log. Tests step an engine by hand at 60 frames a second, or advance a
 * manual clock, and compare the results with exact frame counts. Time, the shared random generator
 * and the log sink are reached through static calls, so a test makes its own engine and the log
 * test puts back what it changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TestEngine.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

TEST(EngineClock, ScaledAndUnscaledTimeAndFrameCount) {
    engine::Engine eng{enginetest::manualOptions()};
    EXPECT_EQ(engine::Time::frameCount(), 0);
    eng.step(60);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-9);
    engine::Time::setTimeScale(0.2);
    eng.step(60);
    // 60 frames at a fifth of the speed add 0.2 s of game time, while unscaled time gains the full
    // second.
    EXPECT_NEAR(engine::Time::time(), 1.2, 1e-9);
    EXPECT_NEAR(engine::Time::unscaledTime(), 2.0, 1e-9);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.2 / 60, 1e-12);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 60, 1e-12);
    engine::Time::setTimeScale(0);
    // With a scale of 0 even a half-second frame adds no game time, yet it is counted: 60 + 60 + 1
    // = 121.
    eng.step(1, 0.5);
    EXPECT_NEAR(engine::Time::time(), 1.2, 1e-9);
    EXPECT_EQ(engine::Time::frameCount(), 121);
}

TEST(EngineClock, RunFrameMeasuresTheInjectedClockAndCapsStalls) {
    auto clock = std::make_unique<engine::ManualEngineClock>();
    // Ownership of the clock moves into the options and then the engine, so this pointer is good
    // only while the engine lives.
    auto* manual = clock.get();
    engine::EngineOptions o = enginetest::manualOptions();
    o.engineClock = std::move(clock);
    engine::Engine eng{std::move(o)};
    eng.runFrame();  // the first frame takes one nominal step
    manual->advance(0.1);
    eng.runFrame();
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1, 1e-12);
    // A stall of 10 s counts as the longest allowed frame, so game time doesn't leap.
    manual->advance(10);
    eng.runFrame();
    EXPECT_NEAR(engine::Time::deltaTime(), engine::Engine::kMaxDeltaSeconds, 1e-12);
}

// Counts fixed updates.
struct Physicsy : engine::Component {
    int steps = 0;
    double seenDelta = 0;
    void fixedUpdate() override {
        ++steps;
        // During a fixed update deltaTime is the fixed step, 0.02, and not the frame's 1/60.
        seenDelta = engine::Time::deltaTime();
    }
};

TEST(EngineClock, FixedUpdateRunsEveryFiftiethOfScaledTime) {
    engine::Engine eng{enginetest::manualOptions()};
    auto* p = engine::GameObject::create("body")->addComponent<Physicsy>();
    eng.step(60);
    // 60 frames are one second, which holds 50 fixed steps. At a scale of 0 no scaled time passes
    // and none is added.
    EXPECT_EQ(p->steps, 50);
    EXPECT_DOUBLE_EQ(p->seenDelta, 0.02);
    engine::Time::setTimeScale(0);
    eng.step(60);
    EXPECT_EQ(p->steps, 50);
}

// Reseeded after any number of frames, the fixed steps fall on the same frames after it.
TEST(EngineClock, ReseedingStartsTheFixedStepsAfresh) {
    std::vector<int> first;
    // 60 frames to 50 steps repeat every 6 frames, so 0 to 5 cover each place the seed can fall in
    // that pattern.
    for (int before : {0, 1, 2, 3, 4, 5}) {
        engine::Engine eng{enginetest::manualOptions()};
        auto* p = engine::GameObject::create("body")->addComponent<Physicsy>();
        eng.step(before);
        eng.reseed(7);
        // Steps taken before the seed differ from run to run, so they are subtracted.
        const int at = p->steps;
        std::vector<int> steps;
        for (int f = 0; f < 12; ++f) {
            eng.step();
            steps.push_back(p->steps - at);
        }
        // A random draw joins the list, so the generator must come out of the seed alike too.
        steps.push_back(eng.random().range(0, 1000));
        if (first.empty()) first = steps;
        EXPECT_EQ(steps, first) << before << " frames before";
    }
    // One frame is 0.0167 s, short of the 0.02 s step. Twelve frames are 0.2 s, exactly 10 steps.
    EXPECT_EQ(first[0], 0) << "the first step a whole fixed step after the seed";
    EXPECT_EQ(first[11], 10);
}

// Waits a pause of game time from its start; counts the frames until it resumes.
struct Pauser : engine::Component {
    double pause = 0;
    // Stays -1 until the wait is over, so a routine that never resumes can't match a frame number.
    int resumedAt = -1;
    // The pause is read when the routine runs, not when the component is added, so a test may set
    // it in between.
    void start() override { startRoutine(waitOut()); }
    engine::Routine waitOut() {
        co_await engine::waitSeconds(pause);
        resumedAt = static_cast<int>(engine::Time::frameCount());
    }
};

// Game code keeps float times (the time plus a pause), whose rounding follows where the clock
// stands: after the seed the clock stands alike however long the waits before it took, and
// what was waiting keeps what was left of its wait.
TEST(EngineClock, ReseedingPutsTheGameTimeOnACommonFooting) {
    std::set<double> after;
    // The last two counts lie around 1,024 s, which is 61,440 frames. With the 3 frames stepped
    // before the seed both are past it, so their clocks go to 2048 and the others to 1024.
    for (int before : {1, 7, 100, 3000, 61439, 61440}) {
        engine::Engine eng{enginetest::manualOptions()};
        eng.step(before);
        auto* pauser = engine::GameObject::create("pauser")->addComponent<Pauser>();
        pauser->pause = 0.5;
        // A Ref tests false once its object is destroyed, so it can be checked afterwards where a
        // plain pointer would dangle.
        engine::Ref<engine::GameObject> spark(engine::GameObject::create("spark"));
        // 0.25 s are 15 frames; 3 pass before the seed and 12 are left.
        engine::destroy(spark.get(), 0.25);
        eng.step(3);
        const double unscaled = engine::Time::unscaledTime();
        eng.reseed(7);
        EXPECT_DOUBLE_EQ(engine::Time::unscaledTime(), unscaled)
            << "the real time read by the network goes on as it was";
        const double seeded = engine::Time::time();
        EXPECT_EQ(std::fmod(seeded, engine::Engine::kSeededTimeStep), 0) << before << " frames before";
        // The time scale is 1 here, so the unscaled time also stands for the game time before the
        // seed.
        EXPECT_GE(seeded, unscaled - 1e-9) << "the clock never goes back";
        after.insert(seeded);
        eng.step(11);
        EXPECT_FALSE(spark->isBeingDestroyed()) << before << " frames before: the destroy had 12 frames left";
        eng.step(1);
        EXPECT_FALSE(spark) << before << " frames before";
        eng.step(30);
        // The routine starts in the first frame after the object is made, before + 1, and its 0.5
        // s are 30 frames.
        EXPECT_EQ(pauser->resumedAt, before + 31) << "the wait of 30 frames resumes 30 frames after its start";
    }
    EXPECT_EQ(after, (std::set<double>{1024, 2048})) << "a second whole step once the first has passed";
}

TEST(DeviceClock, ManualClockIsWhatGameCodeReads) {
    engine::Engine eng{enginetest::manualOptions()};
    auto* clock = eng.manualDeviceClock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(engine::DeviceClock::now().toString(), "2024/03/01 08:00:00");
    // The start lies after 29 February, so 365 days lead to the same date a year later; 3,661 s
    // are 1 h 1 min 1 s.
    clock->advance(86400.0 * 365 + 3661);  // 2024 is a leap year
    EXPECT_EQ(engine::DeviceClock::now().toString(), "2025/03/01 09:01:01");
    clock->set(engine::DateTime::fromParts(2023, 12, 31, 23, 59, 59));
    engine::DateTime t = engine::DeviceClock::now().addSeconds(1);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.dayOfYear(), 1);
    EXPECT_EQ(t.dayOfWeek(), 1);  // a Monday
    // A date without a time is midnight, so the last second of the day plus one makes a full day.
    EXPECT_DOUBLE_EQ(t.secondsSince(engine::DateTime::fromParts(2023, 12, 31)), 86400.0);
}

TEST(Random, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());

    engine::Random r(3);
    std::set<int> halfOpen, closed;
    bool floatLow = false, floatHigh = false;
    // Enough draws for each value, and both ends of the float range, to turn up; the fixed seed
    // makes the outcome the same on each run.
    for (int i = 0; i < 20000; ++i) {
        halfOpen.insert(r.range(1, 4));
        closed.insert(r.rangeInclusive(1, 4));
        float f = r.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        floatLow |= f < 0.001f;
        floatHigh |= f > 0.999f;
    }
    EXPECT_EQ(halfOpen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(closed, (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty range gives its lower bound, and a range one wide has a single possible result.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(-3, -2), -3);
    const int items[] = {7, 8, 9};
    int picked = r.pick(std::span<const int>(items));
    EXPECT_TRUE(picked >= 7 && picked <= 9);
}

TEST(Random, EngineSeedDrivesTheSharedGenerator) {
    std::vector<int> first, second;
    for (auto* out : {&first, &second}) {
        // The engine is destroyed at the end of each pass, so the second one seeds the shared
        // generator afresh.
        engine::Engine eng{enginetest::manualOptions(99)};
        for (int i = 0; i < 10; ++i) out->push_back(engine::Random::shared().range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

TEST(Log, DebugLinesOnlyWhileTheSwitchIsOn) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // The text is copied because a string_view doesn't own it and may not be valid after the call.
    engine::Log::setSink([&](engine::LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    engine::Log::debug("hidden ", 1);
    engine::Log::info("always ", 2);
    engine::Log::setDebugEnabled(true);
    engine::Log::debug("shown ", 3);
    engine::Log::setDebugEnabled(false);
    // The sink refers to the local list, so it must be removed before the test returns, or a later
    // log line would write to a dead vector.
    engine::Log::setSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, "always 2");
    EXPECT_EQ(lines[1].first, engine::LogLevel::Debug);
    EXPECT_EQ(lines[1].second, "shown 3");
}

}  // namespace
