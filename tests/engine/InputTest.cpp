/*
 * Tests input from raw feeds up to whole scripted runs. Calls such as setPointers, setMouse and
 * addText hand in what happened, and Input::nextFrame turns it into phases and edges by comparison
 * with the frame before, so a feed has to come ahead of its nextFrame. ScriptedInput is such a
 * feeder: load checks a JSON script and reports faults as text, and feed plays the events of a
 * given frame number. Named steps wait for objects or scenes instead of frames; one test runs them
 * through an InputSystem inside an engine, another feeds them by hand under its own clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/InterfaceComponents.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CleanWorld.h"

using namespace engine;

namespace {
class InputTest : public testsupport::CleanWorld {};
}  // namespace

TEST_F(InputTest, TouchPhasesAndMovementsFollowThePointers) {
    Input::setPointers({{7, {10, 20}}});
    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(0).fingerId, 7);

    // Touches are matched from frame to frame by finger id: 7 went from (10, 20) to (15, 18), a
    // delta of (5, -2), while 8 is new and begins.
    Input::setPointers({{7, {15, 18}}, {8, {100, 100}}});
    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{5, -2}));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);

    // Each call gives the complete set of pointers, so leaving 7 out is what lifts it; its last
    // position, (15, 18), is kept for the Ended report.
    Input::setPointers({{8, {100, 100}}});
    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 2);  // the lifted finger is reported once as ended, in its place
    EXPECT_EQ(Input::getTouch(0).fingerId, 7);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{15, 18}));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);

    // The second list names the fingers that were cancelled, which sets Canceled apart from a
    // plain lift.
    Input::setPointers({}, {8});
    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
    // Nothing new is fed: the pointer set stays empty, and the finished touch drops out after its
    // one report.
    Input::nextFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// A press and its release fed between two frames (a quick click, a touchpad tap) still make a
// tap: the pointer begins in one frame and ends in the next, the button goes down then up.
TEST_F(InputTest, APressReleasedWithinOneFrameKeepsBothPhases) {
    Input::setPointers({{3, {50, 60}}});  // another finger stays down throughout
    // Pointer and button are fed separately, and each spreads its press and release over two
    // frames, although nothing more is fed before the second.
    Input::addTap({0, {10, 20}});
    Input::addClick(0);
    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(1).fingerId, 0);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::getTouch(1).position, (Vector2{10, 20}));
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));

    Input::nextFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(0));

    Input::nextFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputTest, EdgesOfButtonsAndKeysAndTheMouseAxes) {
    Input::setMouse({100, 100}, false, false, false);
    Input::nextFrame();
    EXPECT_EQ(Input::getAxis("Mouse X"), 0);  // no jump when the mouse first appears
    Input::setMouse({130, 80}, true, false, false);
    Input::setKey(KeyCode::B, true);
    Input::addWheel(2);
    Input::addText("努嚕");
    Input::nextFrame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    // The axes are a tenth of the input: 30 pixels give 3, -20 give -2, and a wheel of 2 gives
    // 0.2.
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -2);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
    EXPECT_EQ(Input::inputString(), "努嚕");
    // Key B is not fed again and stays held, so getKey is true while the down edge is gone; wheel
    // and text last just the one frame.
    Input::setMouse({130, 80}, false, false, false);
    Input::nextFrame();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::B));
    EXPECT_TRUE(Input::getKey(KeyCode::B));
    EXPECT_EQ(Input::getAxis("Mouse X"), 0);
    EXPECT_EQ(Input::getAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ScriptPlaysTouchesKeysAndText) {
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.load(nlohmann::json::parse(R"({"events": [
        {"frame": 1, "down": [10, 10]},
        {"frame": 2, "move": [20, 10]},
        {"frame": 3, "up": true},
        {"frame": 2, "keyDown": "b"},
        {"frame": 3, "text": "42"}
    ]})"),
                            error))
        << error;
    // Events need not be listed by frame: the script above puts a frame 2 event after a frame 3
    // one, and lastFrame is the highest number.
    EXPECT_EQ(script.lastFrame(), 3);
    std::vector<TouchPhase> phases;
    // Runs one frame past the end; by frame 4 no touch is left, so phases holds three entries.
    for (long long f = 1; f <= 4; ++f) {
        script.feed(f);
        Input::nextFrame();
        if (Input::touchCount() == 1) phases.push_back(Input::getTouch(0).phase);
        if (f == 2) {
            EXPECT_TRUE(Input::getKeyDown(KeyCode::B));
            EXPECT_TRUE(Input::getMouseButton(0));
            // The script's touch acts as the mouse too: it holds button 0, and 10 pixels to the
            // right give an axis of 1.
            EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1);
        }
        if (f == 3) {
            EXPECT_EQ(Input::inputString(), "42");
            EXPECT_TRUE(Input::getMouseButtonUp(0));
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
}

// Played over a window, a script without a touch of its own leaves the window's pointer alone.
TEST_F(InputTest, AScriptWithoutTouchesLeavesTheWindowsPointers) {
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.load(nlohmann::json::parse(R"({"events": [
        {"frame": 3, "down": [10, 10]},
        {"frame": 4, "up": true}
    ]})"),
                            error))
        << error;
    std::vector<std::pair<float, TouchPhase>> seen;
    for (long long f = 1; f <= 5; ++f) {
        Input::setPointers({{0, {50, 50}}});  // the window's mouse, held down
        // Fed after the window's pointers, so on frames 3 and 4 the script's set replaces them.
        // Both use the same finger id, hence Moved on frame 3 rather than a second touch that
        // begins.
        script.feed(f);
        Input::nextFrame();
        ASSERT_EQ(Input::touchCount(), 1) << f;
        seen.emplace_back(Input::getTouch(0).position.x, Input::getTouch(0).phase);
    }
    // Frames 3 and 4 are the script's (its touch, then its lift); the others the window's.
    EXPECT_EQ(seen, (std::vector<std::pair<float, TouchPhase>>{{50, TouchPhase::Began},
                                                               {50, TouchPhase::Stationary},
                                                               {10, TouchPhase::Moved},
                                                               {10, TouchPhase::Ended},
                                                               {50, TouchPhase::Began}}));
}

TEST_F(InputTest, BadScriptsAreRefusedWithTheEventNamed) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({})", "no \"events\""},
        {R"({"events": [{"down": [1, 2]}]})", "event 0: needs a \"frame\""},
        {R"({"events": [{"frame": 1, "down": [1]}]})", "event 0: a position"},
        {R"({"events": [{"frame": 1, "up": true}, {"frame": 2, "keyDown": "nokey"}]})", "event 1: unknown key"},
        {R"({"events": [{"frame": 1, "jump": true}]})", "event 0: expected"},
    };
    // Messages are matched by a part of their text. Events count from 0, so "event 1" is the
    // second one, and a refused script leaves lastFrame at 0 even where its first event was well
    // formed.
    for (const Case& c : cases) {
        ScriptedInput script;
        std::string error;
        EXPECT_FALSE(script.load(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(script.lastFrame(), 0);
    }
}

// Named steps wait for their object and act through the pointer: the event system clicks the
// button, and focuses the field, which the step then erases and types into.
TEST_F(InputTest, NamedStepsWaitForTheirObjectAndPlayInOrderThroughThePointer) {
    Engine eng(enginetest::manualOptions());
    auto owned = std::make_unique<ScriptedInput>();
    // Stays valid after the move below: ownership passes to the input system, but the script
    // object itself keeps its place.
    ScriptedInput& script = *owned;
    std::string error;
    ASSERT_TRUE(script.load(nlohmann::json::parse(R"({"events": [
        {"press": "ok"},
        {"fill": "panel/name", "text": "小農"},
        {"invoke": "panel/name", "method": "DeactivateInputField"},
        {"waitObject": "done"}
    ]})"),
                            error))
        << error;
    eng.addSystem(std::make_unique<InputSystem>(std::move(owned)));
    registerInterfaceComponents(eng.registry());
    GameObject* canvas = GameObject::createRect("canvas");
    canvas->addComponent<Canvas>();
    // Gives each object a size and an Image, which is what a touch can hit. ok covers y -40 to 40
    // and panel 260 to 340, so they do not overlap; name covers panel fully and, as its child,
    // lies in front of it.
    auto placed = [&](const char* name, Transform* parent, Vector2 at) {
        GameObject* g = GameObject::createRect(name, parent);
        static_cast<RectTransform*>(g->transform())->setSizeDelta({200, 80});
        static_cast<RectTransform*>(g->transform())->setAnchoredPosition(at);
        g->addComponent<Image>();
        return g;
    };
    int clicks = 0;
    GameObject* ok = placed("ok", canvas->transform(), {0, 0});
    // Hidden at first, so the press step finds nothing in the first frame and has to wait.
    ok->setActive(false);
    ok->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
    eng.step();
    ok->setActive(true);
    eng.step();
    EXPECT_EQ(clicks, 0) << "found this frame: its components have not started";
    eng.step();
    EXPECT_EQ(clicks, 0) << "the mouse comes over it";
    eng.step();
    EXPECT_EQ(clicks, 0) << "down";
    eng.step();
    EXPECT_EQ(clicks, 1) << "up: clicked";

    GameObject* panel = placed("panel", canvas->transform(), {0, 300});
    auto* field = placed("name", panel->transform(), {0, 0})->addComponent<InputField>();
    // Old text that the fill step must erase, or the field would end up with both.
    field->text = "ab";
    std::vector<std::string> ended;
    field->onEndEdit.addListener([&](const std::string& text) { ended.push_back(text); });
    // Filling takes several frames; the limit of 12 lets a broken step fail the check below
    // instead of looping for ever.
    for (int i = 0; i < 12 && field->text != "小農"; ++i) eng.step();
    EXPECT_EQ(field->text, "小農");
    EXPECT_TRUE(field->isFocused());
    eng.step(2);
    EXPECT_EQ(ended, std::vector<std::string>{"小農"}) << "the developer's call ended the edit";
    EXPECT_EQ(clicks, 1) << "each step plays once";
    EXPECT_FALSE(script.stepsDone());
    GameObject::create("done");
    eng.step(2);
    EXPECT_TRUE(script.stepsDone());
    EXPECT_TRUE(script.error().empty()) << script.error();
    EXPECT_FALSE(eng.quitRequested());
}

TEST_F(InputTest, AStepThatTimesOutIsReportedAndStopsTheRun) {
    Engine eng(enginetest::manualOptions());
    enginetest::CapturedLog log;
    ScriptedInput script;
    double now = 0;
    script.setClock([&] { return now; });
    std::string error;
    ASSERT_TRUE(script.load(
        nlohmann::json::parse(R"({"events": [{"waitScene": "tpe_1", "timeout": 5}, {"press": "x"}]})"), error))
        << error;
    // The feeds come at 0, 2 and 4 seconds. The loop leaves now at 6, so it is set back to 5
    // below, where a wait of exactly the timeout already counts as timed out.
    for (long long frame = 1; frame <= 3; ++frame, now += 2) script.feed(frame);
    EXPECT_FALSE(eng.quitRequested()) << "4 s of the 5 have passed";
    now = 5;
    script.feed(4);
    EXPECT_TRUE(eng.quitRequested());
    // This message counts steps from 1, while the errors of load count events from 0.
    EXPECT_NE(script.error().find("step 1 (wait for the scene \"tpe_1\") timed out"), std::string::npos)
        << script.error();
    EXPECT_TRUE(log.contains("timed out"));
    EXPECT_FALSE(script.stepsDone());

    const struct {
        const char* json;
        const char* error;
    } bad[] = {
        {R"({"events": [{"press": ""}]})", "event 0: \"press\" names"},
        {R"({"events": [{"fill": "a"}]})", "event 0: \"fill\" needs a \"text\""},
        {R"({"events": [{"press": "a", "waitScene": "b"}]})", "event 0: needs a \"frame\" or exactly one"},
        {R"({"events": [{"press": "a", "timeout": 0}]})", "event 0: \"timeout\""},
    };
    // The third case fails because an event may hold only one named step, the last because a
    // timeout of 0 is refused.
    for (const auto& c : bad) {
        ScriptedInput other;
        EXPECT_FALSE(other.load(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
