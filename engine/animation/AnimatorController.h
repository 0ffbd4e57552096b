#pragma once
// An animator controller as data: parameters, states with clips, and
// transitions on triggers, bools, integers, floats and exit time.
//
// JSON form:
//   { "parameters": [ { "name": "go", "type": "trigger" },
//                     { "name": "NowSpeed", "type": "float", "default": 0 } ],
//     "entry": "idle",
//     "states": [ { "name": "idle", "clip": "anim/idle", "speed": 1,
//                   "behaviours": [ { "type": "RunRun3.Die", "fields": { } } ] } ],
//     "transitions": [ { "from": "idle", "to": "run", "exitTime": 0.9,
//                        "conditions": [ { "parameter": "NowSpeed", "mode": "greater", "threshold": 0.1 } ] } ] }
// "clip" is a resource path or an inline clip object; "from": "any" leaves any
// state. Condition modes: if, ifNot, greater, less, equals, notEqual.
// As a resource: "<path>.controller" under assets/resources/ holding that JSON; its
// states' clips are loaded as resources too.

#include "engine/animation/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct StateBehaviourData {
    std::string type;
    std::shared_ptr<const nlohmann::json> fields;  // an object, applied by whoever creates the behaviour
};

struct AnimatorState {
    std::string name;
    std::string clipPath;                       // when the clip is a resource
    std::shared_ptr<const AnimationClip> clip;  // inline, or filled in once loaded
    float speed = 1.0f;
    std::vector<StateBehaviourData> behaviours;
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entry = 0;

    int findState(const std::string& name) const;
    int findParameter(const std::string& name) const;

    static bool fromJson(const nlohmann::json& j, AnimatorController& out, std::string& error);
    // Missing: nullptr; unreadable or naming a missing clip: nullptr with the error logged.
    static std::shared_ptr<AnimatorController> loadResource(const Resources& resources, std::string_view path);
};

}  // namespace engine
