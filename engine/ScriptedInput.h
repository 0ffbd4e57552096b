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
// whose length in frames nobody knows.
//
//     {"press": "guest_login"}                 clicks the Button (flips the Toggle, focuses the
//                                              InputField) of the active object of that name
//     {"fill": "guset_name", "text": "小農"}    sets the text of that active InputField
//     {"waitObject": "Creat_User/panel"}       waits until that object is active
//     {"waitScene": "tpe_1"}                   waits until that scene is the active one
//
// Names are those of GameObject::find (a "/" path reaches a child). A step acts once its
// object has been found active on two frames in a row, so the object's components have
// started. "timeout" (seconds of real time, default 30) bounds each wait: a step that times
// out logs an error naming it, stops the remaining steps and asks the engine to quit, so a
// headless run ends at once without reaching the scene it waits for.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Input.h"
#include "engine/InputSource.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

class ScriptedInput : public InputSource {
public:
    struct Event {
        long long frame = 0;
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Text } kind = Kind::Down;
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
        enum class Kind { Press, Fill, WaitObject, WaitScene } kind = Kind::Press;
        std::string target;  // object name or path; the scene name for WaitScene
        std::string text;
        double timeout = kDefaultTimeout;
    };
    static constexpr double kDefaultTimeout = 30;
    using Clock = std::function<double()>;

    void addStep(Step step);
    // Seconds that time-outs are measured in; real time unless a test sets its own.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // Feeds Input with the events of `frame` (call it before Input::nextFrame()) and plays
    // the steps whose time has come.
    void feed(long long frame) override;
    // The last frame that has an event.
    long long lastFrame() const;
    // True once every step has been played.
    bool stepsDone() const { return nextStep_ >= steps_.size(); }
    // The time-out of a step, or empty.
    const std::string& error() const { return error_; }

private:
    void playSteps(long long frame);
    // True when the step's object or scene is there; `object` gets the object.
    bool ready(const Step& step, long long frame, GameObject*& object);
    void act(const Step& step, GameObject& object);
    double now() const;

    std::vector<Event> events_;
    std::vector<Input::Pointer> down_;
    std::vector<Step> steps_;
    std::size_t nextStep_ = 0;
    std::optional<double> stepSince_;
    Ref<GameObject> seen_;
    long long seenFrame_ = 0;
    Clock clock_;
    std::string error_;
};

}  // namespace engine
