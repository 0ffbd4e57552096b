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
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Input.h"
#include "engine/InputSource.h"

namespace engine {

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

    // Feeds Input with the events of `frame` (call it before Input::nextFrame()).
    void feed(long long frame) override;
    // The last frame that has an event.
    long long lastFrame() const;

private:
    std::vector<Event> events_;
    std::vector<Input::Pointer> down_;
};

}  // namespace engine
