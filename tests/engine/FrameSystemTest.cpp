/*
 * Pins down where the hooks of a FrameSystem fall within a frame. Systems, a component and a
 * coroutine append to one journal, and each test compares the whole journal with an expected list,
 * so a missing, extra or misplaced call fails it. Within a phase the component's callback comes
 * first, then the systems in the order added; routines resume between the component's update and
 * that of the systems.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using Journal = std::vector<std::string>;

class RecordingSystem : public engine::FrameSystem {
public:
    RecordingSystem(Journal& j, std::string name) : journal_(j), name_(std::move(name)) {}
    void beforeUpdate() override { journal_.push_back(name_ + ".input"); }
    void fixedUpdate(double step) override {
        // to_string writes six decimals, so 0.02 becomes "0.020000" and its first four characters
        // leave "0.02".
        journal_.push_back(name_ + ".fixed " + std::to_string(step).substr(0, 4));
    }
    void update() override { journal_.push_back(name_ + ".update"); }
    void lateUpdate() override { journal_.push_back(name_ + ".late"); }
    void draw() override { journal_.push_back(name_ + ".draw"); }
    void sceneLoaded() override { journal_.push_back(name_ + ".scene"); }

private:
    // Held by reference, so the journal has to outlive the system; the tests declare it before the
    // engine, and it is destroyed after it.
    Journal& journal_;
    std::string name_;
};

class Behaviour : public engine::Component {
public:
    Journal* journal = nullptr;
    void start() override { journal->push_back("start"); }
    void fixedUpdate() override { journal->push_back("fixed"); }
    void update() override { journal->push_back("update"); }
    void lateUpdate() override { journal->push_back("late"); }
};

engine::Routine tick(Journal* j) {
    for (;;) {
        co_await engine::nextFrame();
        j->push_back("routine");
        co_await engine::endOfFrame();
        j->push_back("end-of-frame");
    }
}

TEST(FrameSystems, PlugInAtTheirPointsOfTheFrameInTheOrderAdded) {
    Journal journal;
    engine::Engine eng{enginetest::manualOptions()};
    eng.addSystem(std::make_unique<RecordingSystem>(journal, "a"));
    auto& b = eng.addSystem(std::make_unique<RecordingSystem>(journal, "b"));
    auto* c = engine::GameObject::create("g")->addComponent<Behaviour>();
    // Has to be set before the first step, since the callbacks use the pointer unchecked; start
    // runs in the step, not in addComponent.
    c->journal = &journal;
    c->startRoutine(tick(&journal));
    eng.step(1, 0.02);
    EXPECT_EQ(journal,
              (Journal{"start", "a.input", "b.input", "fixed", "a.fixed 0.02", "b.fixed 0.02", "update", "routine",
                       "a.update", "b.update", "late", "a.late", "b.late", "end-of-frame", "a.draw", "b.draw"}));
    journal.clear();
    eng.removeSystem(b);
    eng.step(1, 0.01);  // no fixed step is due yet
    EXPECT_EQ(journal,
              (Journal{"a.input", "update", "routine", "a.update", "late", "a.late", "end-of-frame", "a.draw"}));
}

TEST(FrameSystems, HearOfSceneLoads) {
    Journal journal;
    engine::EngineOptions o = enginetest::manualOptions();
    o.assetsRoot = NURUFARM_TEST_DATA;
    engine::Engine eng{std::move(o)};
    eng.addSystem(std::make_unique<RecordingSystem>(journal, "s"));
    ASSERT_TRUE(eng.scenes().readBuildList());
    ASSERT_TRUE(eng.scenes().loadNow("Start"));
    EXPECT_EQ(journal, (Journal{"s.scene"}));
    journal.clear();
    // loadNow reported its scene at once, outside a frame; loadScene only asks, and the load
    // happens in the next step, after lateUpdate and before draw.
    engine::SceneManager::loadScene("Village");
    eng.step();
    EXPECT_EQ(journal, (Journal{"s.input", "s.update", "s.late", "s.scene", "s.draw"}));
}

}  // namespace
