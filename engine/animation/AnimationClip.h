#pragma once
// An animation clip as data: keyframed float curves on properties of the
// animated object or its descendants, sprite curves, and events that call a
// method by name at a time. The clip only evaluates; the animators bind the
// curves to objects.
//
// JSON form:
//   { "length": 1.0, "loop": false,
//     "curves":  [ { "path": "arm/hand", "property": "position.x", "interpolation": "linear",
//                    "keys": [[0, 0], [0.5, 2]] } ],
//     "sprites": [ { "path": "", "keys": [[0, "Bugs/a"], [0.2, "Bugs/b"]] } ],
//     "events":  [ { "time": 0.5, "function": "bug_hp_reduce", "int": 3 } ] }
// Properties: position.x|y|z, rotation.x|y|z (degrees), scale.x|y|z (local),
// color.r|g|b|a, active, or "<ComponentType>.<field>" for a component's float field.
// "length" defaults to the last key or event; "interpolation" to linear.
// As a resource: "<path>.anim" under assets/resources/ holding that JSON.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

enum class Interpolation { Linear, Step };

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct FloatCurve {
    std::string path;
    std::string property;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<FloatKey> keys;  // sorted by time

    float evaluate(float time) const;
};

struct SpriteKey {
    float time = 0.0f;
    std::string sprite;
};

struct SpriteCurve {
    std::string path;
    std::vector<SpriteKey> keys;  // sorted by time

    // The sprite shown at `time` (the last key at or before it).
    const std::string& evaluate(float time) const;
};

struct AnimationEvent {
    enum class Argument { None, Int, Text };
    float time = 0.0f;
    std::string function;
    Argument argument = Argument::None;
    int intValue = 0;
    std::string textValue;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<FloatCurve> curves;
    std::vector<SpriteCurve> sprites;
    std::vector<AnimationEvent> events;  // sorted by time

    // Reads the JSON form; on failure returns false with the reason in `error`.
    static bool fromJson(const nlohmann::json& j, AnimationClip& out, std::string& error);
    // Missing: nullptr; unreadable: nullptr with the error logged.
    static std::shared_ptr<AnimationClip> loadResource(const Resources& resources, std::string_view path);
};

}  // namespace engine
