// Script steps that touch objects where they are on the screen (when a finger can reach
// them), wait frames and call the run's screenshot and clock hooks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/draw/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CleanWorld.h"

using namespace engine;

namespace {

// The members at the bottom are built before the constructor body runs, so the engine exists
// before the first GameObject is created. Each test then starts from one camera, one world object
// and one canvas holding one picture, and drives its steps either through load and feed on the
// shared script or through a local ScriptedInput with its own frame count.
class ScriptedTouchTest : public testsupport::CleanWorld {
protected:
    ScriptedTouchTest() {
        // 100 pixels a unit on the 720 x 1280 screen.
        GameObject* camera = GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->transform()->setPosition({0, 0, -10});
        // orthographicSize is half the height of the view in units: 2 x 6.4 = 12.8 units fill 1280
        // pixels. World (0, 0) is the screen's centre, 360,640, so the plot at (1, 2) appears at
        // 360 + 100, 640 + 200 = 460,840.
        camera->addComponent<Camera>()->orthographicSize = 6.4f;
        GameObject::create("plot")->transform()->setPosition({1, 2, 0});
        GameObject* canvas = GameObject::createRect("canvas");
        canvas->addComponent<Canvas>();
        // control looks the canvas up by name, so this has to follow its creation. The bag's
        // centre is 360 - 100, 640 + 300 = 260,940 and its 80 x 40 rectangle spans 220..300 by
        // 920..960.
        control("bag", {-100, 300});
    }

    // An interface object with a picture that takes touches, centred `at` from the screen's centre.
    RectTransform* control(const char* name, Vector2 at, Vector2 size = {80, 40}) {
        // The cast relies on createRect giving the object a RectTransform. A sibling made later
        // lies above the earlier ones, so tests that cover a control create the cover afterwards.
        auto* rect = static_cast<RectTransform*>(
            GameObject::createRect(name, GameObject::find("canvas")->transform())->transform());
        rect->setSizeDelta(size);
        rect->setAnchoredPosition(at);
        // The Image is what a touch ray hits: a test that clears its raycastTarget leaves the
        // control with nothing to touch, even with a Button on it.
        rect->gameObject()->addComponent<Image>();
        return rect;
    }

    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure ends load but not the calling test. Malformed JSON does not reach `error`, because
    // parse throws first.
    void load(const char* json) {
        std::string error;
        ASSERT_TRUE(script.load(nlohmann::json::parse(json), error)) << error;
    }
    // One frame's input; the touch 0 seen, if any.
    std::optional<Touch> feed() {
        // The counter is raised before use, so the first frame fed is 1. The script has to act
        // before Input::nextFrame, which turns what it queued into this frame's touches.
        script.feed(++frame);
        Input::nextFrame();
        // getTouch(0) is asked for only when a touch exists; a frame without one gives nullopt,
        // which the tests skip or count on.
        if (Input::touchCount() == 0) return std::nullopt;
        return Input::getTouch(0);
    }

    // Declared before the script, so it is built first and destroyed last of these three members.
    Engine eng{enginetest::manualOptions()};
    ScriptedInput script;
    // Runs on from one feed to the next and is not reset by load.
    long long frame = 0;
};

TEST_F(ScriptedTouchTest, TapAndDragTouchTheObjectsWhereTheyAreOnTheScreen) {
    Vector2 point;
    ASSERT_TRUE(ScriptedInput::screenPoint(*GameObject::find("plot"), point));
    EXPECT_FLOAT_EQ(point.x, 460);
    EXPECT_FLOAT_EQ(point.y, 840);
    ASSERT_TRUE(ScriptedInput::screenPoint(*GameObject::find("canvas/bag"), point));
    EXPECT_FLOAT_EQ(point.x, 260);
    EXPECT_FLOAT_EQ(point.y, 940);

    // No object called "end" is ever made, so the last step is still waiting after the 20 frames
    // and stepsDone stays false.
    load(R"({"events": [{"tap": "plot"}, {"drag": ["canvas/bag", "plot"]}, {"waitObject": "end"}]})");
    // Frames without a touch are dropped, so the indices count touches and not frames: 0 and 1 are
    // the tap, 2 the drag's press, 3 to 12 its moves and 13 its lift.
    std::vector<std::pair<TouchPhase, Vector2>> seen;
    for (int i = 0; i < 20; ++i)
        if (auto t = feed()) seen.emplace_back(t->phase, t->position);
    // Found on two frames, down on the second and up on the one after.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[0].second.x, 460);
    EXPECT_EQ(seen[1].first, TouchPhase::Ended);
    // The drag: down on the bag, ten moves to the plot, up there.
    ASSERT_EQ(seen.size(), 2u + 1 + ScriptedInput::kFramesPerDragLeg + 1);
    // From 260,940 to 460,840 in ten frames is (200, -100) / 10 = (20, -10) a frame, so the first
    // move is at 280,930 and the tenth, seen[12], is on the plot. These numbers are written for a
    // leg of ten frames; change them together with kFramesPerDragLeg.
    EXPECT_EQ(seen[2].first, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[2].second.x, 260);
    EXPECT_FLOAT_EQ(seen[2].second.y, 940);
    EXPECT_FLOAT_EQ(seen[3].second.x, 280) << "a tenth of the way";
    EXPECT_FLOAT_EQ(seen[3].second.y, 930);
    EXPECT_FLOAT_EQ(seen[12].second.x, 460);
    EXPECT_EQ(seen.back().first, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.back().second.y, 840);
    EXPECT_FALSE(script.stepsDone());
}

TEST_F(ScriptedTouchTest, ADragOffsetMovesThePointsAfterTheFirst) {
    // The lift comes at 460 - 10, 840 + 200 = 450,1040, while the press keeps the bag's own
    // 260,940. On this 720 x 1280 screen an offset unit is one pixel.
    load(R"({"events": [{"drag": ["canvas/bag", "plot"], "offset": [-10, 200]}, {"waitObject": "end"}]})");
    std::vector<Vector2> seen;
    for (int i = 0; i < 20; ++i)
        if (auto t = feed()) seen.push_back(t->position);
    ASSERT_EQ(seen.size(), 1u + ScriptedInput::kFramesPerDragLeg + 1);
    EXPECT_FLOAT_EQ(seen.front().x, 260) << "the press stays on the bag";
    EXPECT_FLOAT_EQ(seen.front().y, 940);
    EXPECT_FLOAT_EQ(seen.back().x, 450) << "the lift above the plot";
    EXPECT_FLOAT_EQ(seen.back().y, 1040);
}

// Offsets are canvas reference units (pixels at 720 x 1280, half as many at 360 x 640), "at" a
// fraction of the target's rectangle, so a script touches the same places at every size.
TEST_F(ScriptedTouchTest, APointBesideTheTargetIsRelativeToItsSizeOrTheCanvas) {
    // The plot's 460,840 plus (-80, 40) is 380,880; at half size it is 230,420 plus (-40, 20) =
    // 190,440. For the bag, [1, 0] is the bottom right corner, 300,920. [0.25, 1] is a quarter
    // along its top edge, 240,960, which an offset of 20 raises to 980 and the half-size screen
    // turns into 120,490. The button's left edge is at 360 - 40 = 320.
    const struct {
        const char* step;
        int width, height;
        Vector2 expected;
    } cases[] = {
        {R"({"tap": "plot", "offset": [-80, 40]})", 720, 1280, {380, 880}},
        {R"({"tap": "plot", "offset": [-80, 40]})", 360, 640, {190, 440}},
        {R"({"tap": "canvas/bag", "at": [1, 0]})", 720, 1280, {300, 920}},
        {R"({"tap": "canvas/bag", "at": [0.25, 1], "offset": [0, 20]})", 360, 640, {120, 490}},
        {R"({"press": "canvas/ok", "at": [0, 0.5]})", 720, 1280, {320, 640}},
    };
    control("ok", {0, 0})->gameObject()->addComponent<Button>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Screen::setSize(c.width, c.height);
        // A new script for each row, fed from frame 1 again; the fixture's script and its counter
        // are not used here.
        ScriptedInput other;
        std::string error;
        ASSERT_TRUE(other.load(nlohmann::json::parse(std::string(R"({"events": [)") + c.step + "]}"), error)) << error;
        std::vector<Vector2> seen;
        // Frame 1 finds the target, frame 2 presses and frame 3 lifts; frame 4 would show a touch
        // too many.
        for (long long f = 1; f <= 4; ++f) {
            other.feed(f);
            Input::nextFrame();
            if (Input::touchCount() > 0) seen.push_back(Input::getTouch(0).position);
        }
        ASSERT_EQ(seen.size(), 2u) << "down and up; " << other.error();
        for (Vector2 at : seen) {
            EXPECT_FLOAT_EQ(at.x, c.expected.x);
            EXPECT_FLOAT_EQ(at.y, c.expected.y);
        }
    }
}

// A finger cannot reach a control that another ray target covers, that lies off the screen,
// or that is switched off or inert, nor a world object behind the interface or behind
// another collider: the step waits a while for it, touches nothing, then fails naming why.
TEST_F(ScriptedTouchTest, AStepFailsNamingWhatKeepsAFingerFromItsTarget) {
    // Both are centred on 260,340, and the mask, made later and 200 pixels square, lies over the
    // whole 80 x 40 control.
    control("covered", {-100, -300})->gameObject()->addComponent<Button>();
    control("mask", {-100, -300}, {200, 200});
    // Its x is 360 + 1000 = 1360 on a screen 720 wide, the point that the expected message quotes.
    control("away", {1000, 0})->gameObject()->addComponent<Button>();
    control("inert", {100, -100})->gameObject()->addComponent<Button>()->interactable = false;
    // Here the Button component itself is disabled while its object stays active; `inert` above
    // keeps an enabled Button that is not interactable. The two give different messages.
    control("off", {100, 100})->gameObject()->addComponent<Button>()->setEnabled(false);
    // The picture is still there but no longer a ray target, so the Button added below has nothing
    // to receive a touch through.
    control("bare", {200, 500})->gameObject()->getComponent<Image>()->raycastTarget = false;
    GameObject::find("canvas/bare")->addComponent<Button>();
    control("cloud", {100, 200}, {100, 100});  // over the plot
    for (const char* name : {"near", "far"}) {
        GameObject* box = GameObject::create(name);
        // Both boxes appear at 360 - 300, 640 - 300 = 60,340, clear of the mask, whose left edge
        // is at 160. They differ in depth alone: the camera stands at z -10, so the box at z 0 is
        // met before the one at z 5.
        box->transform()->setPosition({-3, -3, name[0] == 'n' ? 0.0f : 5.0f});
        box->addComponent<BoxCollider>();
    }
    // Each text is searched for inside the message, so the step prefix is spelled out in the first
    // row only. The drag is stopped by its first name, although the cloud covers the plot too, and
    // the last tap aims at 940 + 400 = 1340 on a screen 1280 high.
    const struct {
        const char* step;
        const char* error;
    } cases[] = {
        {R"({"press": "covered"})", "step 1 (press \"covered\") \"covered\" is covered by canvas/mask"},
        {R"({"press": "away"})", "\"away\" is off the screen (at 1360,640 of 720x1280)"},
        {R"({"press": "inert"})", "\"inert\" is not interactable"},
        {R"({"press": "off"})", "\"off\" is inactive"},
        {R"({"press": "bare"})", "\"bare\" takes no touch at its point (no ray target there)"},
        {R"({"drag": ["covered", "plot"]})", "\"covered\" is covered by canvas/mask"},
        {R"({"tap": "plot"})", "\"plot\" is covered by canvas/cloud"},
        {R"({"tap": "far"})", "\"far\" is covered by near"},
        {R"({"tap": "bag", "offset": [0, 400]})", "\"bag\" is off the screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ScriptedInput other;
        std::string error;
        ASSERT_TRUE(other.load(nlohmann::json::parse(std::string(R"({"events": [)") + c.step + "]}"), error)) << error;
        // Gathers over the frames, so a touch that shows for a single frame still fails the row.
        bool touched = false;
        // The loop ends on the last frame that must still be waiting, and the feed after it must
        // report the error. That pins the limit from both sides: no error after kSettleFrames + 1
        // frames, one at kSettleFrames + 2.
        for (long long f = 1; f <= ScriptedInput::kSettleFrames + 1; ++f) {
            other.feed(f);
            Input::nextFrame();
            touched = touched || Input::touchCount() > 0;
        }
        EXPECT_TRUE(other.error().empty()) << "still waiting: " << other.error();
        other.feed(ScriptedInput::kSettleFrames + 2);
        Input::nextFrame();
        EXPECT_NE(other.error().find(c.error), std::string::npos) << other.error();
        EXPECT_FALSE(touched || Input::touchCount() > 0);
    }
}

TEST_F(ScriptedTouchTest, APointBesideTheTargetMayTouchTheNextCopyOfItsName) {
    // The rows share a name at y 640 and 540, and `other` is at 440. The path gives the first row,
    // so the first tap lands at 640 - 100 = 540 on its namesake and is accepted, while the second
    // lands at 640 - 200 = 440 on a control of another name and is refused.
    control("row", {0, 0})->gameObject()->addComponent<Button>();
    control("row", {0, -100})->gameObject()->addComponent<Button>();
    control("other", {0, -200})->gameObject()->addComponent<Button>();
    load(R"({"events": [{"tap": "canvas/row", "offset": [0, -100]}, {"tap": "canvas/row", "offset": [0, -200]}]})");
    std::optional<Touch> touch;
    // Stops at the first touch, so the position checked is that of the press and not of a later
    // frame.
    for (int i = 0; i < 5 && !touch; ++i) touch = feed();
    ASSERT_TRUE(touch) << script.error();
    EXPECT_FLOAT_EQ(touch->position.y, 540);
    EXPECT_TRUE(script.error().empty()) << script.error();
    // Long enough for the first tap to lift and for the second to use up its settle frames, with
    // some to spare.
    for (long long f = 0; f < ScriptedInput::kSettleFrames + 10; ++f) feed();
    EXPECT_NE(script.error().find("\"row\" is covered by canvas/other"), std::string::npos) << script.error();
}

TEST_F(ScriptedTouchTest, ATouchWaitsUntilWhatCoveredItsTargetHasGone) {
    control("ok", {0, 0})->gameObject()->addComponent<Button>();
    // Made after the button and as large as the screen, so it is hit first wherever on the button
    // the step aims.
    GameObject* mask = control("mask", {0, 0}, {720, 1280})->gameObject();
    load(R"({"events": [{"press": "canvas/ok"}]})");
    // The 30 frames have to stay below the script's settle limit, or the step would fail instead
    // of going on waiting.
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(feed()) << i;
    mask->setActive(false);
    EXPECT_FALSE(feed()) << "the mouse comes over it first";
    const std::optional<Touch> touch = feed();
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touch->position.x, 360);
    EXPECT_TRUE(script.error().empty()) << script.error();
}

// A mouse is moved to a control before its button goes down there: the frame of the press
// reads no movement, so a list that scrolls by the mouse while its button is down stays put.
TEST_F(ScriptedTouchTest, APressFarFromTheLastOneReadsNoMouseMovementAsItGoesDown) {
    // The presses are 800 pixels apart: the bag at y 940 and this button at 640 - 500 = 140. A
    // pointer that jumped there in the frame its button went down would show the movement on the
    // axis.
    control("ok", {0, -500})->gameObject()->addComponent<Button>();
    GameObject::find("canvas/bag")->addComponent<Button>();
    load(R"({"events": [{"press": "canvas/bag"}, {"press": "canvas/ok"}, {"waitObject": "end"}]})");
    std::vector<float> began;
    for (int i = 0; i < 12; ++i)
        if (auto t = feed(); t && t->phase == TouchPhase::Began) {
            began.push_back(t->position.y);
            EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), 0) << "the press at " << t->position.y;
        }
    // Shows that both presses took place; with no press at all, the check inside the loop would
    // never run and nothing would fail.
    EXPECT_EQ(began, (std::vector<float>{940, 140}));
}

// Rows of one name told apart by their texts, as a person reads them.
TEST_F(ScriptedTouchTest, APathShowingATextReachesTheCopyOfItsNameThatShowsIt) {
    // The rows are 90 high and 100 apart, so they do not overlap, and each `open` lies 200 to the
    // right of its row's centre: at 560,640 in the first and 560,540 in the second. Both answer to
    // the path row/open, so it takes the text in `Body` to tell them apart.
    for (const auto& [subject, y] : {std::pair{"公告", 0.0f}, std::pair{"拉霸", -100.0f}}) {
        RectTransform* row = control("row", {0, y}, {600, 90});
        GameObject* text = GameObject::createRect("Body", row);
        text->addComponent<Text>()->text = subject;
        GameObject* open = GameObject::createRect("open", row);
        static_cast<RectTransform*>(open->transform())->setSizeDelta({100, 60});
        static_cast<RectTransform*>(open->transform())->setAnchoredPosition({200, 0});
        // A child lies above its parent's picture, so a touch here meets the button and not the
        // row's own Image behind it.
        open->addComponent<Image>();
        open->addComponent<Button>();
    }
    // Neither row shows the second text, so that step cannot find a target and has to run out of
    // time.
    load(R"({"events": [{"press": "row/open", "showing": "拉霸"}, {"press": "row/open", "showing": "無此信"}]})");
    std::optional<Touch> touch;
    for (int i = 0; i < 5 && !touch; ++i) touch = feed();
    ASSERT_TRUE(touch) << script.error();
    EXPECT_FLOAT_EQ(touch->position.x, 560);
    EXPECT_FLOAT_EQ(touch->position.y, 540) << "the second row, whichever was made first";
    double now = 0;
    // The lambda holds `now` by reference, so assigning to it passes time without waiting. The
    // frames at time 0 let the first press lift and the second step begin; at 100 that step is
    // over its limit. A target that is not found is given up by this clock, not by the count of
    // settle frames.
    script.setClock([&] { return now; });
    for (int i = 0; i < 4; ++i) feed();
    now = 100;
    feed();
    EXPECT_NE(script.error().find("step 2 (press \"row/open\" showing \"無此信\") timed out"), std::string::npos)
        << script.error();
}

// What a person watches for in the world before a touch: a wall coming up ahead of the runner,
// or the runner having come that far.
TEST_F(ScriptedTouchTest, AWorldWaitHoldsUntilItsLineMeetsTheLayerOrItsObjectIsPastAnX) {
    auto& physics = PhysicsSystem2D::of(eng);
    physics.setLayerName(8, "Ground");
    GameObject* runner = GameObject::create("runner");
    runner->addComponent<BoxCollider2D>()->size = {1, 1};
    runner->setLayer(8);  // its own collider on the layer is not what it meets
    GameObject* wall = GameObject::create("wall");
    wall->transform()->setPosition({5, 0, 0});
    wall->addComponent<BoxCollider2D>()->size = {1, 1};
    wall->setLayer(8);
    // This box is not put on the layer, and its top at -3 + 0.5 = -2.5 is below the line at y 0,
    // so it must not end the wait.
    GameObject* low = GameObject::create("low");
    low->transform()->setPosition({2, -3, 0});
    low->addComponent<BoxCollider2D>()->size = {1, 1};
    // The points of a line are offsets from the runner, and this one ends 2 ahead of it. The
    // wall's near face is at 5 - 0.5 = 4.5, so at x 2.4 the line stops short at 4.4, and at 2.6 it
    // reaches 4.6 and meets the wall.
    load(R"({"events": [{"waitObject": "runner", "line": [[0, 0], [1, 0], [2, 0]], "layer": ["Water", "Ground"]},
                        {"waitObject": "runner", "pastX": 10},
                        {"waitObject": "runner", "line": [[0, 0], [1, 0]], "layer": "Lava"}]})");
    // Meeting one of the listed layers is enough; the wall is on Ground alone.
    const std::string first = "step 1 (wait for the object \"runner\" to meet \"Water\" or \"Ground\")";
    for (float x : {0.0f, 1.0f, 2.4f}) {
        runner->transform()->setPosition({x, 0, 0});
        feed(), feed();
        EXPECT_EQ(script.currentStep(), first) << "at x " << x;
    }
    runner->transform()->setPosition({2.6f, 0, 0});
    feed(), feed();
    EXPECT_EQ(script.currentStep(), "step 2 (wait for the object \"runner\" past x 10)");
    runner->transform()->setPosition({9.9f, 0, 0});
    feed(), feed();
    EXPECT_EQ(script.currentStep(), "step 2 (wait for the object \"runner\" past x 10)");
    // Exactly 10 counts as past, where 9.9 did not. The script then comes to its last step: a
    // layer name that does not exist gets through load and is reported when the step plays.
    runner->transform()->setPosition({10, 0, 0});
    feed(), feed(), feed();
    EXPECT_NE(script.error().find("step 3 (wait for the object \"runner\" to meet \"Lava\") there is no 2D physics "
                                  "layer \"Lava\""),
              std::string::npos)
        << script.error();
}

TEST_F(ScriptedTouchTest, AWorldWaitThatTimesOutSaysWhereItsObjectIs) {
    GameObject::create("runner")->transform()->setPosition({78.4f, 0, 0});
    load(R"({"events": [{"waitObject": "runner", "pastX": 3000, "timeout": 5}]})");
    double now = 0;
    script.setClock([&] { return now; });
    // The wait begins in these frames at time 0, so at 6 it is over its own limit of 5 seconds.
    feed(), feed();
    now = 6;
    feed();
    EXPECT_NE(script.error().find("past x 3000) timed out after 5 s: \"runner\" is at x 78"), std::string::npos)
        << script.error();
}

TEST_F(ScriptedTouchTest, FrameWaitsScreenshotsTheClockAndQuitPlayInOrder) {
    std::vector<std::string> calls;
    // Each hook notes its call and then, through the comma operator, returns true. They share one
    // list, so the test sees the order of calls across the different hooks.
    script.setScreenshotHook([&](const std::string& name) { return calls.push_back("shot " + name), true; });
    script.setClockHook(
        [&](double s) { return calls.push_back("clock " + std::to_string(static_cast<int>(s))), true; });
    script.setSeedHook([&](std::uint32_t n) { return calls.push_back("seed " + std::to_string(n)), true; });
    // 4294967295 is the largest value that fits the hook's 32-bit seed.
    load(R"({"events": [{"screenshot": "before"}, {"advanceClock": 7200}, {"seed": 4294967295}, {"waitFrames": 5},
                        {"screenshot": "after"}, {"quit": true}]})");
    feed();
    feed();
    feed();
    EXPECT_EQ(calls, (std::vector<std::string>{"shot before", "clock 7200", "seed 4294967295"}));
    // The wait plays on the next frame, then five frames pass.
    for (int i = 0; i < 6; ++i) feed();
    EXPECT_EQ(calls.size(), 3u);
    feed();
    EXPECT_EQ(calls.back(), "shot after");
    EXPECT_FALSE(eng.quitRequested());
    feed();
    EXPECT_TRUE(script.stepsDone());
    EXPECT_TRUE(eng.quitRequested());
}

TEST_F(ScriptedTouchTest, ATimeOfDayMovesTheDeviceClockOnToItsNextOccurrence) {
    // `ahead` is in seconds and never negative: 10:30 is 9000 s after 08:00, but at 15:10:20 the
    // time 10:00 has gone by, so the next one is 86400 - 18000 - 600 - 20 = 67780 s away. A time
    // equal to the present one gives 0 and not a whole day.
    const struct {
        int hour, minute, second;
        const char* at;
        double ahead;
    } cases[] = {
        {8, 0, 0, "10:30", 2.5 * 3600},
        {15, 10, 20, "10:00", 24 * 3600 - 5 * 3600 - 10 * 60 - 20},
        {10, 0, 0, "10:00", 0},
        {23, 59, 0, "00:00", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The step compares its time with this clock and hands the difference to the hook, which
        // here just notes the seconds.
        eng.manualDeviceClock()->set(DateTime::fromParts(2026, 12, 30, c.hour, c.minute, c.second));
        std::vector<double> moved;
        ScriptedInput other;
        other.setClockHook([&](double s) { return moved.push_back(s), true; });
        std::string error;
        const std::string json = std::string(R"({"events": [{"timeOfDay": ")") + c.at + R"("}]})";
        ASSERT_TRUE(other.load(nlohmann::json::parse(json), error)) << error;
        other.feed(1);
        // A second frame would show a step that played twice. The count has to be 1 in the row
        // with 0 seconds as well, so the hook is called even when there is nothing to move.
        other.feed(2);
        ASSERT_EQ(moved.size(), 1u) << other.error();
        EXPECT_DOUBLE_EQ(moved[0], c.ahead);
    }
}

TEST_F(ScriptedTouchTest, AStepWithoutItsHookOrTargetOnTheScreenStopsTheRun) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"events": [{"advanceClock": 60}]})", "step 1 (advance the clock) the device clock cannot be moved"},
        {R"({"events": [{"timeOfDay": "09:00"}]})", "step 1 (set the time of day) the device clock cannot be moved"},
        {R"({"events": [{"seed": 3}]})", "step 1 (seed the generator) the generator cannot be seeded"},
        {R"({"events": [{"waitFrames": 1}, {"screenshot": "a"}]})", "step 2 (screenshot \"a\") no screenshot"},
        {R"({"events": [{"tap": "loose"}]})", "step 1 (tap \"loose\") \"loose\" is not on the screen"},
    };
    // Without a main camera a world object has no point on the screen.
    GameObject::find("Main Camera")->setActive(false);
    // With the camera switched off this object is found but has no point on the screen. That fails
    // within the four frames fed below, without the long wait that a covered target gets.
    GameObject::create("loose");
    // Has to exist before the frames are fed, so that it holds the lines logged as the steps fail.
    enginetest::CapturedLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ScriptedInput other;
        std::string error;
        ASSERT_TRUE(other.load(nlohmann::json::parse(c.json), error)) << error;
        for (long long f = 1; f <= 4; ++f) other.feed(f);
        EXPECT_NE(other.error().find(c.error), std::string::npos) << other.error();
        EXPECT_TRUE(log.contains(other.error()));
        EXPECT_FALSE(other.stepsDone());
    }
    EXPECT_TRUE(eng.quitRequested());
}

TEST_F(ScriptedTouchTest, BadTouchAndHookStepsAreRefused) {
    // load refuses these before a frame is fed and counts events from 0, whereas a running step's
    // error counts from 1. Some rows lie just beyond an accepted value: 24:00 is refused where
    // 00:00 is taken, and 4294967296 is one above the largest seed.
    const struct {
        const char* json;
        const char* error;
    } bad[] = {
        {R"({"events": [{"drag": ["only"]}]})", "event 0: \"drag\" names two objects or more"},
        {R"({"events": [{"drag": ["a", 3]}]})", "event 0: \"drag\" names two objects or more"},
        {R"({"events": [{"drag": ["a", "b"], "offset": [1]}]})", "event 0: \"offset\" is two numbers"},
        {R"({"events": [{"waitFrames": 0}]})", "event 0: \"waitFrames\" needs a whole number"},
        {R"({"events": [{"waitFrames": 1.5}]})", "event 0: \"waitFrames\" needs a whole number"},
        {R"({"events": [{"advanceClock": -1}]})", "event 0: \"advanceClock\" needs a number of seconds"},
        {R"({"events": [{"timeOfDay": "24:00"}]})", "event 0: \"timeOfDay\" is a time of day"},
        {R"({"events": [{"timeOfDay": "9:00"}]})", "event 0: \"timeOfDay\" is a time of day"},
        {R"({"events": [{"timeOfDay": 900}]})", "event 0: \"timeOfDay\" is a time of day"},
        {R"({"events": [{"seed": -1}]})", "event 0: \"seed\" needs a whole number"},
        {R"({"events": [{"seed": 4294967296}]})", "event 0: \"seed\" needs a whole number"},
        {R"({"events": [{"screenshot": ""}]})", "event 0: \"screenshot\" needs a name"},
        {R"({"events": [{"tap": "a", "screenshot": "b"}]})", "event 0: needs a \"frame\" or exactly one"},
        {R"({"events": [{"quit": false}]})", "event 0: \"quit\" is written"},
        {R"({"events": [{"tap": "a", "at": [0.5]}]})", "event 0: \"at\" is two numbers"},
        {R"({"events": [{"waitFrames": 1, "offset": [1, 2]}]})", "event 0: \"offset\" belongs to a press, tap or drag"},
        {R"({"events": [{"invoke": "a"}]})", "event 0: \"invoke\" needs a \"method\""},
        {R"({"events": [{"waitObject": "a", "showing": "b"}]})", "event 0: \"showing\" belongs to a press"},
        {R"({"events": [{"tap": "a", "showing": ""}]})", "event 0: \"showing\" needs the text"},
        {R"({"events": [{"tap": "a", "pastX": 3}]})", "event 0: \"pastX\" belongs to a waitObject"},
        {R"({"events": [{"waitObject": "a", "pastX": "far"}]})", "event 0: \"pastX\" is a world x"},
        {R"({"events": [{"waitObject": "a", "line": [[0, 0]], "layer": "b"}]})",
         "event 0: \"line\" is two points or more"},
        {R"({"events": [{"waitObject": "a", "line": [[0, 0], 1], "layer": "b"}]})",
         "event 0: \"line\" is two points or more"},
        {R"({"events": [{"waitObject": "a", "line": [[0, 0], [1, 0]]}]})", "event 0: \"line\" needs the \"layer\""},
        {R"({"events": [{"waitObject": "a", "line": [[0, 0], [1, 0]], "layer": []}]})",
         "event 0: \"line\" needs the \"layer\""},
        {R"({"events": [{"waitObject": "a", "layer": "b"}]})", "event 0: \"layer\" belongs to a \"line\""},
    };
    for (const auto& c : bad) {
        ScriptedInput other;
        std::string error;
        EXPECT_FALSE(other.load(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace

TEST_F(ScriptedTouchTest, LeftToARealPointerAStepSaysWhereToTouchAndWaitsForTheTouch) {
    control("ok", {0, 0})->gameObject()->addComponent<Button>();
    enginetest::CapturedLog log;
    // In this mode the script logs where a touch is due and then watches for it, so the touches
    // have to be put into Input by the test itself.
    script.setRealPointer(true);
    load(R"({"events": [{"press": "canvas/ok"}, {"tap": "plot"}]})");
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(feed()) << i;  // the script touches nothing itself
    EXPECT_TRUE(log.contains("input script: finger press \"canvas/ok\" at 360,640"));
    // A step's point is logged when its turn comes, so nothing about the tap may appear while the
    // press is pending.
    EXPECT_FALSE(log.contains("finger tap"));
    EXPECT_EQ(script.currentStep(), "step 1 (press \"canvas/ok\")");

    // The window's pointer goes down and up there: the next step says its point.
    Input::setPointers({{0, {360, 640}}});
    feed();
    // The empty list lifts the pointer. The frame fed in between is needed for the press to be
    // seen before the release.
    Input::setPointers({});
    for (int i = 0; i < 30; ++i) feed();
    EXPECT_TRUE(log.contains("input script: finger tap \"plot\" at 460,840"));
    EXPECT_FALSE(script.stepsDone());
    // One call gives the whole tap, and the frames after it play it out. No waiting step follows,
    // so the script can finish this time.
    Input::addTap({0, {460, 840}});
    for (int i = 0; i < 4; ++i) feed();
    EXPECT_TRUE(script.stepsDone());
    EXPECT_TRUE(script.error().empty()) << script.error();
}
