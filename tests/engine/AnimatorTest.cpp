/*
 * Checks the animation code by stepping an engine by hand and comparing what a log, a transform or
 * a sprite shows after a known number of frames. Controllers and clips come from JSON text or from
 * the test assets. Animation events reach a Receiver by method name and state changes reach a
 * Journal, and both write to one log, so their order can be checked too. With 60 steps to the
 * second, each expected value follows from the step count. Types named in the JSON must be
 * registered before it is used.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"

namespace engine {
namespace {

// Receives animation events.
class Receiver : public Component {
public:
    // Belongs to the test and is not checked for null, so it must be set before the first event
    // arrives.
    std::vector<std::string>* log = nullptr;
    // Notes the frame number as well, which lets a test pin an event to the exact frame.
    void hit(int n) { log->push_back("hit " + std::to_string(n) + " @" + std::to_string(Time::frameCount())); }
    void say(const std::string& s) { log->push_back("say " + s); }
    void ping() { log->push_back("ping"); }
};

// The controller's data names this behaviour and fills in its label. Tests hold no pointer to the
// instance, so the log is static and the fixture has to set it before a state is entered.
class Journal : public StateMachineBehaviour {
public:
    static std::vector<std::string>* log;
    std::string label;
    void onStateEnter(Animator&, const AnimatorStateInfo& s) override { log->push_back(label + " enter " + s.name); }
    void onStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        // A state that doesn't loop stays at its end, where this would be true on every update;
        // `finished` keeps it to one line in the log.
        if (s.normalizedTime >= 1 && !finished) {
            finished = true;
            log->push_back(label + " played through " + s.name);
        }
    }
    void onStateExit(Animator& a, const AnimatorStateInfo& s) override {
        log->push_back(label + " exit " + s.name + " on " + a.name());
    }
    bool finished = false;
};
std::vector<std::string>* Journal::log = nullptr;

// Malformed JSON throws from parse. Well-formed data that the controller refuses fails the test
// with the reason, and the controller is still returned.
std::shared_ptr<AnimatorController> controller(const char* text) {
    auto c = std::make_shared<AnimatorController>();
    std::string error;
    EXPECT_TRUE(AnimatorController::fromJson(nlohmann::json::parse(text), *c, error)) << error;
    return c;
}

// "idle" loops and waits for the trigger, "run" holds its end until "fast" is set, and "sprint"
// returns by itself after one full play. The last transition leads to "idle" from any state once
// Atk is above 2.
const char* kController = R"({
  "parameters": [ {"name": "go", "type": "trigger"}, {"name": "fast", "type": "bool"},
                  {"name": "Atk", "type": "int"}, {"name": "NowSpeed", "type": "float"} ],
  "entry": "idle",
  "states": [
    {"name": "idle", "clip": {"loop": true, "length": 1,
       "curves": [{"property": "position.x", "keys": [[0, 0], [1, 10]]},
                  {"path": "arm", "property": "scale.y", "interpolation": "step", "keys": [[0, 1], [0.5, 2]]}],
       "events": [{"time": 0.51, "function": "hit", "int": 3}]}},
    {"name": "run", "clip": {"length": 0.5, "events": [{"time": 0, "function": "say", "text": "go!"}]},
     "behaviours": [{"type": "Journal", "fields": {"label": "J"}}]},
    {"name": "sprint", "clip": {"length": 0.25, "events": [{"time": 0.25, "function": "ping"}]}}
  ],
  "transitions": [
    {"from": "idle", "to": "run", "conditions": [{"parameter": "go"}]},
    {"from": "run", "to": "sprint", "conditions": [{"parameter": "fast", "mode": "if"}]},
    {"from": "sprint", "to": "idle", "exitTime": 1},
    {"from": "any", "to": "idle", "conditions": [{"parameter": "Atk", "mode": "greater", "threshold": 2}]}
  ]})";

class AnimatorFixture : public ::testing::Test {
protected:
    AnimatorFixture() : e(enginetest::manualOptions()) {
        // Events and behaviours are looked up by these names, so the registration comes before the
        // controller is parsed and set.
        e.registry()
            .add<Receiver>("Receiver")
            .method("hit", &Receiver::hit)
            .method("say", &Receiver::say)
            .method("ping", &Receiver::ping);
        e.registry().add<Journal>("Journal").field("label", &Journal::label);
        Journal::log = &log;
        body = GameObject::create("body");
        GameObject::create("arm", body->transform());
        body->addComponent<Receiver>()->log = &log;
        animator = body->addComponent<Animator>();
        animator->setController(controller(kController));
    }
    Engine e;
    std::vector<std::string> log;
    GameObject* body;
    Animator* animator;
};

// After 30 frames the looping curve is halfway from 0 to 10, so x is 5. The stepped curve jumps to
// 2 at 0.5 with nothing in between.
TEST_F(AnimatorFixture, EventFiresOnTheFrameItsTimeIsReachedWithItsArgumentAndCurvesFollowTheClip) {
    e.step(30);  // 0.5 s
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(body->transform()->localPosition().x, 5.0f, 0.01f);
    EXPECT_EQ(body->transform()->find("arm")->localScale().y, 2.0f);
    e.step(1);  // 0.5167 s passes 0.51
    EXPECT_EQ(log, (std::vector<std::string>{"hit 3 @31"}));
    // 91 frames make 1.5167 s, just past 1.51, where the event comes round again. normalizedTime
    // keeps counting across loops and is not cut back to 0..1.
    e.step(60);  // the loop passes the event once more
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_GT(animator->normalizedTime(), 1.5f);
}

TEST_F(AnimatorFixture, TriggerBoolExitTimeAndAnyStateTransitionsWithBehaviours) {
    e.step(2);
    animator->setTrigger("go");
    e.step(1);
    EXPECT_EQ(animator->currentStateName(), "run");
    EXPECT_FALSE(animator->getBool("go"));  // consumed
    // The state changed in the step before, but its first update, and with it the event at time 0,
    // comes one step later.
    e.step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"J enter run", "say go!"}));  // event at 0 on the state's first update

    // 40 frames are 0.67 s, longer than the clip's 0.5 s. With "fast" still false no transition
    // applies, so the state stays.
    e.step(40);  // a non-looping state holds its end
    EXPECT_EQ(animator->currentStateName(), "run");
    EXPECT_EQ(log.back(), "J played through run");
    animator->setBool("fast", true);
    e.step(1);
    EXPECT_EQ(animator->currentStateName(), "sprint");
    EXPECT_EQ(log.back(), "J exit run on body");
    e.step(15);  // 0.25 s: the event at the end, then back by exit time
    EXPECT_EQ(log.back(), "ping");
    EXPECT_EQ(animator->currentStateName(), "idle");

    // play changes the state without a transition, so no trigger is needed to get back to "run".
    animator->play("run");
    e.step(1);
    // 3 is above the threshold of 2, so the transition from "any" applies although "run" has none
    // of its own to "idle".
    animator->setInteger("Atk", 3);
    e.step(1);
    EXPECT_EQ(animator->currentStateName(), "idle");
    animator->setTrigger("go");
    animator->resetTrigger("go");
    e.step(3);
    EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(AnimatorFixture, DisabledAnimatorHoldsAndTimeScaleSlowsIt) {
    animator->setEnabled(false);
    e.step(60);
    EXPECT_EQ(body->transform()->localPosition().x, 0.0f);
    animator->setEnabled(true);
    Time::setTimeScale(0.2);
    // 30 frames at a fifth of the speed are 0.1 s of the clip, so x is 1. The 60 frames while it
    // was disabled must not count.
    e.step(30);
    EXPECT_NEAR(body->transform()->localPosition().x, 1.0f, 0.01f);
    EXPECT_TRUE(log.empty());
    // 155 slowed frames in all make 0.5167 s, which passes the event at 0.51 once.
    e.step(125);
    EXPECT_EQ(log.size(), 1u);
}

TEST(AnimatorController, LoadsFromResourcesWithItsClipsAndReportsWhatIsMissing) {
    enginetest::CapturedLog captured;
    auto options = enginetest::manualOptions();
    options.assetsRoot = NURUFARM_TEST_DATA;
    Engine e(std::move(options));
    GameObject* bug = GameObject::create("bug");
    // The controller's name is set while the object is inactive, so that it is there when the
    // component wakes on activation and loads it.
    bug->setActive(false);
    auto* look = bug->addComponent<SpriteRenderer>();
    auto* animator = bug->addComponent<Animator>();
    animator->controller = "anim/bug";
    bug->setActive(true);
    ASSERT_TRUE(animator->hasController());
    e.step(15);
    EXPECT_NEAR(bug->transform()->localPosition().y, 0.5f, 0.01f);
    animator->setTrigger("dead");
    e.step(1);
    EXPECT_EQ(animator->currentStateName(), "die");
    // 15 frames are 0.25 s, half of the fade, which leaves an alpha of about 0.5.
    e.step(15);  // the death clip fades the sprite out over 0.5 s
    EXPECT_NEAR(look->color.a, 0.5f, 0.05f);

    // One missing clip makes the whole controller fail to load, and the log names the clip.
    EXPECT_FALSE(Resources::load<AnimatorController>("anim/broken"));
    EXPECT_TRUE(captured.contains("no clip \"anim/nothing_here\""));
    GameObject* other = GameObject::create("other");
    other->setActive(false);
    other->addComponent<Animator>()->controller = "anim/none";
    other->setActive(true);
    EXPECT_TRUE(captured.contains("no controller \"anim/none\""));
    // An animator without a controller has to get through a frame as well.
    e.step(1);
}

// Each text breaks one rule, and the reason must contain the given words, so a refusal for some
// other cause does not pass. An unknown field such as "colour" is refused and not skipped.
TEST(AnimatorController, BadDataIsRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"states": []})", "needs states"},
        {R"({"states": [{"name": "a"}], "entry": "b"})", "entry state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "c", "exitTime": 1}]})", "unknown state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})", "needs a condition"},
        {R"({"states": [{"name": "a", "clip": {"events": [{"time": 1}]}}]})", "needs a time and a function"},
        {R"({"states": [{"name": "a", "colour": 1}]})", "unknown state field"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "a"}]})", "unknown type"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that an earlier reason can't satisfy a later check.
        AnimatorController out;
        std::string error;
        EXPECT_FALSE(AnimatorController::fromJson(nlohmann::json::parse(c.json), out, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Animation, PlaysNamedClipsToTheirEndAndReportsPlaying) {
    Engine e(enginetest::manualOptions());
    std::vector<std::string> log;
    e.registry().add<Receiver>("Receiver").method("ping", &Receiver::ping);
    GameObject* weapon = GameObject::create("weapon");
    weapon->addComponent<Receiver>()->log = &log;
    auto* player = weapon->addComponent<Animation>();
    auto clip = [](const char* text) {
        auto c = std::make_shared<AnimationClip>();
        std::string error;
        EXPECT_TRUE(AnimationClip::fromJson(nlohmann::json::parse(text), *c, error)) << error;
        return c;
    };
    player->addClip(clip(
        R"({"name": "idle", "loop": true, "length": 1, "curves": [{"property": "rotation.z", "keys": [[0, 0]]}]})"));
    // No length is given, so the clip ends with its last key at 0.5 s.
    player->addClip(clip(R"({"name": "swing", "curves": [{"property": "rotation.z", "keys": [[0, 0], [0.5, 90]]}],
                           "events": [{"time": 0.25, "function": "ping"}]})"));
    e.step(1);
    EXPECT_TRUE(player->isPlaying("idle"));  // plays its first clip when it starts
    EXPECT_TRUE(player->play("swing"));
    // A name without a clip is refused, and "swing" plays on, as the checks below show.
    EXPECT_FALSE(player->play("jump"));
    // 20 frames are 0.33 s: past the event at 0.25 and before the end at 0.5. The next 20 go
    // beyond the end.
    e.step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"ping"}));
    EXPECT_TRUE(player->isPlaying("swing"));
    e.step(20);
    // Asked without a name, it covers all clips: the player does not fall back to the looping
    // "idle", and the rotation stays at its last key of 90.
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(weapon->transform()->localEulerAngles().z, 90.0f, 0.01f);
}

}  // namespace
}  // namespace engine
