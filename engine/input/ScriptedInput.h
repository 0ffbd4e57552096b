#pragma once
// Input played from a script: what touches, keys and text happen on which frame, so a test
// or `nurufarm --script FILE` drives the game without a person. JSON:
//
//   {"events": [
//     {"frame": 1, "down": [360, 640]},            pointer 0 goes down (pixels, origin bottom-left)
//     {"frame": 2, "move": [380, 640], "id": 0},   moves ("id" defaults to 0)
//     {"frame": 4, "up": true},                    lifts ("cancel": true cancels instead)
//     {"frame": 5, "keyDown": "b"}, {"frame": 6, "keyUp": "b"},
//     {"frame": 7, "text": "123"}
//   ]}
//
// Pointer 0 is also the left mouse button, as the window reports it. Frames count from 1.
//
// Entries without a "frame" are steps, played one after another whatever the frame: each
// waits until the scene is ready for it, so a script survives scene loads and network waits
// whose length in frames nobody knows. The steps that touch act as a finger would: through
// the pointer, at the target's point on the screen, so the event system delivers the touch
// to whatever is topmost there.
//
//     {"press": "guest_login"}                 presses and lifts on the centre of the active
//                                              Button (Toggle, InputField) of that name
//     {"fill": "guset_name", "text": "小農"}    presses the active InputField, erases its text
//                                              with Backspace and types the new one
//     {"waitObject": "Creat_User/panel"}       waits until that object is active
//     {"waitObject": "Player", "line": [[0, -1], [0.5, -1], [1.6, -0.4]], "layer": ["Ground", "Enemy"]}
//                                              waits until the line through those points (world
//                                              units from the object's position) meets a 2D
//                                              collider of one of those layers (or of the one
//                                              layer named) other than its own
//     {"waitObject": "Player", "pastX": 3000}  waits until the object's world x is 3000 or more
//     {"waitScene": "tpe_1"}                   waits until that scene is the active one
//
//     {"tap": "earth_5"}                       touches the object's point on the screen for one
//                                              frame (an interface object's rectangle centre, a
//                                              world object's position seen by the main camera)
//     {"tap": "row", "at": [0.9, 0.5]}         the same at that point of its rectangle, as a
//                                              fraction of its size ([0, 0] bottom-left)
//     {"tap": "row", "offset": [80, 0]}        the same that many canvas reference units beside
//                                              it (720 x 1280 units at the reference size)
//     {"press": "row/open", "showing": "公告"}   the same on the object of that path whose first
//                                              object shows that text (in a Text of its own or
//                                              of a child): one of several rows of one name
//     {"drag": ["sickle", "earth_1"]}          touches the first object, moves over each next one
//                                              (10 frames apiece) and lifts on the last
//     {"drag": ["prop", "earth_5"], "offset": [0, 400]}
//                                              the same with the points after the first moved by
//                                              the offset in reference units (a finger held above
//                                              its aim); "at" places the first point
//     {"waitFrames": 60}                       lets that many frames pass
//     {"screenshot": "planted"}                hands the name to the screenshot hook
//     {"advanceClock": 3600}                   hands the seconds to the device-clock hook
//     {"timeOfDay": "10:00"}                   moves the device clock on to the next such time
//                                              of day through the same hook
//     {"seed": 7}                              hands the number to the generator hook, so what
//                                              chance decides after it no longer depends on
//                                              how many frames the waits before it took
//     {"invoke": "panel", "method": "Close"}   a developer's shortcut: calls the registered
//                                              method on the object's components, no finger
//     {"quit": true}                           asks the engine to quit (the run ends normally)
//
// Names are those of GameObject::find (a "/" path reaches a child). A step acts once its
// object has been found active on two frames in a row, so the object's components have
// started; the next step waits until a touch has been lifted. A press, fill, tap or drag
// first checks that a finger can reach its first point: on the screen, the control active
// and interactable, and the topmost ray target there the object itself or one of its
// children (a press needs one; for a world object: no interface there, and its own
// collider the first one the camera's ray meets). While it cannot, the step waits; after kSettleFrames frames (or its
// time-out) it fails naming the reason, e.g. "is covered by mask_canvas/Image".
// A failed step stops the remaining steps and asks the engine to quit; error() names it.
// A screenshot, clock or seed step without its hook (or whose hook fails) fails the same
// way. "timeout" (seconds of real time, default 30) bounds each wait: a step that times out
// fails naming it, so a headless run ends at once without reaching the scene it waits for.
//
// With the touches left to a real pointer (setRealPointer), a touching step does not touch:
// once its target is in reach it logs where a finger must go ("input script: finger tap
// \"earth_5\" at 360,640", pixels from the bottom-left, every point of a drag) and waits
// until a touch of the window has ended; a fill then types its text. A person, or a test
// moving the window's mouse, plays the script's path with the layout of that moment.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

namespace engine {

class GameObject;

class ScriptedInput : public InputSource {
public:
    struct Event {
        long long frame = 0;
        // Hover: pointer 0 as the mouse, moved with no button down.
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text, Hover } kind = Kind::Down;
        int id = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        std::string text;
    };

    // False with `error` naming the event when the script does not read.
    bool load(const nlohmann::json& script, std::string& error);
    bool loadFile(const std::string& file, std::string& error);
    void add(Event event);

    struct Step {
        enum class Kind {
            Press,
            Fill,
            WaitObject,
            WaitScene,
            Tap,
            Drag,
            WaitFrames,
            Screenshot,
            AdvanceClock,
            TimeOfDay,
            Seed,
            Invoke,
            Quit
        };
        Kind kind = Kind::Press;
        // Object name or path; the scene name for WaitScene, the picture's name for Screenshot.
        std::string target;
        std::vector<std::string> through;  // Drag: the objects after the first
        // Tap, drag: the first point as a fraction of the target's rectangle (else its centre).
        std::optional<Vector2> at;
        // Canvas reference units. Tap: added to its point; drag: to the points after the first.
        Vector2 offset;
        // Touching steps: the text the target path's first object must show, or empty.
        std::string showing;
        // WaitObject: the points of a line from the object's position (world units) that must
        // meet a collider of one of the layers, and an x the object must have reached.
        std::vector<Vector2> line;
        std::vector<std::string> layers;
        std::optional<float> pastX;
        std::string text;  // Fill: the text; Invoke: the method
        // WaitFrames: frames; AdvanceClock: seconds; TimeOfDay: seconds after midnight; Seed: the seed
        double amount = 0;
        double timeout = kDefaultTimeout;
    };
    static constexpr double kDefaultTimeout = 30;
    static constexpr int kFramesPerDragLeg = 10;
    // How long a found target may stay out of a finger's reach (a panel sliding in, a mask
    // fading out, the wandering creature passing under a panel) before its step fails.
    static constexpr int kSettleFrames = 600;
    // Left to a real pointer, how long a target's point must keep still before a hand is asked there.
    static constexpr int kStillFrames = 20;
    using Clock = std::function<double()>;
    // False when the picture could not be written.
    using ScreenshotHook = std::function<bool(const std::string& name)>;
    // False when the device clock cannot be moved.
    using ClockHook = std::function<bool(double seconds)>;
    // False when the generator cannot be seeded.
    using SeedHook = std::function<bool(std::uint32_t seed)>;

    void addStep(Step step);
    // Seconds that time-outs are measured in; real time unless a test sets its own.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setScreenshotHook(ScreenshotHook hook) { screenshot_ = std::move(hook); }
    void setClockHook(ClockHook hook) { advanceClock_ = std::move(hook); }
    void setSeedHook(SeedHook hook) { seed_ = std::move(hook); }
    void setRealPointer(bool on) { realPointer_ = on; }
    // The object's point on the screen in input pixels (origin bottom-left); false when it
    // is neither under a canvas nor seen by a main camera.
    static bool screenPoint(const GameObject& object, Vector2& point);
    // Why a finger cannot touch the object at `point` (input pixels): off the screen, an
    // inactive or inert control, or another ray target on top; empty when it can. A press
    // needs a ray target of the object there; a tap or drag may also start where no ray
    // target is (the world below reads the touch).
    static std::string unreachable(const GameObject& object, Vector2 point, bool press);

    // Feeds Input with the events of `frame` (call it before Input::nextFrame()) and plays
    // the steps whose time has come.
    void feed(long long frame) override;
    // The last frame that has an event.
    long long lastFrame() const;
    // True once every step has been played.
    bool stepsDone() const { return nextStep_ >= steps_.size() && !awaitingFinger_; }
    // Why the run's steps stopped (a failed or timed-out step), or empty.
    const std::string& error() const { return error_; }
    // The step being played ("step 4 (press \"ok\")"), or empty once all have played.
    std::string currentStep() const;

private:
    void playSteps(long long frame);
    // True when the step's object or scene is there; `object` gets the object.
    bool ready(const Step& step, long long frame, GameObject*& object);
    enum class Outcome { Done, Wait, Failed };
    // Failed with error_ set when the step could not be played; Wait while a finger cannot
    // reach its target yet, or the world is not yet as a waitObject step asks.
    Outcome act(const Step& step, GameObject* object, long long frame);
    Outcome awaitWorld(const Step& step, const GameObject& object);
    // The first point of a touching step; false with error_ set when it has none.
    bool firstPoint(const Step& step, const GameObject& object, Vector2& point);
    // False with error_ set when the filled field does not read what was typed.
    bool checkFilled();
    void touchPath(const std::vector<Vector2>& points, long long frame);
    // Erases the field's text and types the step's, a key a frame from `frame` on.
    void typeInto(GameObject& field, const std::string& text, long long frame);
    // With a real pointer: true once the awaited touch has ended (the fill's typing queued).
    bool fingerDone(long long frame);
    // Ends the steps with error_ naming the step (by default the current one).
    void stop(const std::string& why, std::optional<std::size_t> step = std::nullopt);
    double now() const;

    std::vector<Event> events_;
    std::vector<Input::Pointer> down_;
    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    std::optional<double> stepSince_;
    Ref<GameObject> seen_;
    long long seenFrame_ = 0;
    long long busyUntil_ = 0;  // steps wait while a touch path or a frame wait runs
    long long unreachableSince_ = 0;
    std::string unreachable_;  // why the current step's target is out of reach, or empty
    Ref<GameObject> filled_;   // the field of the last fill, checked once its typing is done
    std::string filledText_;
    Clock clock_;
    ScreenshotHook screenshot_;
    ClockHook advanceClock_;
    SeedHook seed_;
    bool realPointer_ = false;
    bool awaitingFinger_ = false;
    std::optional<long long> stillSince_;  // since when the awaited target's point has kept still
    long long stillFrom_ = 0;              // since when it has been awaited
    Vector2 stillAt_;
    std::optional<double> fingerSince_;
    std::optional<std::string> fingerText_;  // a fill's text, typed once the real touch has ended
    std::string error_;
};

}  // namespace engine
