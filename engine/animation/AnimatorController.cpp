/*
 * Turns controller JSON into AnimatorController data and checks it on the way, so that the state
 * machine can use the stored indexes without testing them again. Parameters and states are read
 * first, because the entry, the transitions and their conditions name them and are stored as
 * positions in those lists. The first problem found stops the parse. loadResource() wraps this for
 * files: it parses the text, runs fromJson() and then loads the clips that states name by path.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

// A linear search whose result is an index into states, the form in which entry and transitions
// refer to a state. -1 means not found, and fromJson() tests for it before keeping the index.
int AnimatorController::findState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Fails on the first key outside the list, so a misspelt optional field such as "exittime" is
// reported instead of being silently ignored.
bool onlyKnown(const nlohmann::json& j, std::initializer_list<const char*> known, const std::string& what,
               std::string& error) {
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
            error = "unknown " + what + " field \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Leaves out unchanged when the key is absent or not a string, and sets no error: the caller
// decides whether that is a failure or means a default.
bool text(const nlohmann::json& j, const char* key, std::string& out) {
    if (!j.contains(key) || !j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
}

}  // namespace

// The error returns use the comma operator: the message is assigned, then false is returned. After
// a failure, out may hold the part read so far and should not be used.
bool AnimatorController::fromJson(const nlohmann::json& j, AnimatorController& out, std::string& error) {
    out = AnimatorController{};
    if (!j.is_object() || !onlyKnown(j, {"parameters", "entry", "states", "transitions"}, "controller", error)) {
        // onlyKnown() has already named an unknown field; the general message is for a value that
        // is not an object. This relies on error being empty on entry.
        if (error.empty()) error = "a controller must be an object";
        return false;
    }
    if (j.contains("parameters")) {
        if (!j["parameters"].is_array()) return error = "parameters must be a list", false;
        for (const auto& p : j["parameters"]) {
            AnimatorParameter param;
            std::string type;
            if (!p.is_object() || !onlyKnown(p, {"name", "type", "default"}, "parameter", error)) return false;
            if (!text(p, "name", param.name) || !text(p, "type", type))
                return error = "a parameter needs a name and a type", false;
            if (type == "float")
                param.type = ParameterType::Float;
            else if (type == "int")
                param.type = ParameterType::Int;
            else if (type == "bool")
                param.type = ParameterType::Bool;
            else if (type == "trigger")
                param.type = ParameterType::Trigger;
            else
                return error = "parameter " + param.name + " has an unknown type \"" + type + "\"", false;
            // Parameter values of every type are kept as one float, so true becomes 1 and an int
            // default of 3 becomes 3.0. Without a default the value starts at 0.
            if (p.contains("default")) {
                if (p["default"].is_boolean())
                    param.defaultValue = p["default"].get<bool>() ? 1.0f : 0.0f;
                else if (p["default"].is_number())
                    param.defaultValue = p["default"].get<float>();
                else
                    return error = "parameter " + param.name + " has a bad default", false;
            }
            // Tested before the push, so a parameter is compared with the earlier ones and not
            // with itself. A second entry of the same name could never be reached by
            // findParameter().
            if (out.findParameter(param.name) >= 0)
                return error = "parameter " + param.name + " is listed twice", false;
            out.parameters.push_back(std::move(param));
        }
    }
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        return error = "a controller needs states", false;
    for (const auto& s : j["states"]) {
        AnimatorState state;
        if (!s.is_object() || !onlyKnown(s, {"name", "clip", "speed", "behaviours"}, "state", error)) return false;
        if (!text(s, "name", state.name)) return error = "a state needs a name", false;
        if (out.findState(state.name) >= 0) return error = "state " + state.name + " is listed twice", false;
        if (s.contains("clip")) {
            if (s["clip"].is_string()) {
                // Only the path is stored here, and clip stays null until loadResource() fills it
                // in. A caller that uses fromJson() directly has to load such clips itself.
                state.clipPath = s["clip"].get<std::string>();
            } else {
                auto clip = std::make_shared<AnimationClip>();
                if (!AnimationClip::fromJson(s["clip"], *clip, error))
                    return error = "state " + state.name + ": " + error, false;
                // An inline clip has no resource path to be known by, so an unnamed one takes the
                // state's name.
                if (clip->name.empty()) clip->name = state.name;
                state.clip = std::move(clip);
            }
        }
        if (s.contains("speed")) {
            if (!s["speed"].is_number()) return error = "state " + state.name + " speed must be a number", false;
            state.speed = s["speed"].get<float>();
        }
        if (s.contains("behaviours")) {
            if (!s["behaviours"].is_array()) return error = "state " + state.name + " behaviours must be a list", false;
            for (const auto& b : s["behaviours"]) {
                StateBehaviourData data;
                if (!b.is_object() || !onlyKnown(b, {"type", "fields"}, "behaviour", error)) return false;
                if (!text(b, "type", data.type)) return error = "a behaviour of " + state.name + " needs a type", false;
                // A missing "fields" becomes an empty object, so the pointer is set for each
                // behaviour and the animator can loop over it without a null test.
                data.fields = std::make_shared<const nlohmann::json>(b.contains("fields") ? b["fields"]
                                                                                          : nlohmann::json::object());
                state.behaviours.push_back(std::move(data));
            }
        }
        out.states.push_back(std::move(state));
    }
    std::string entry;
    if (j.contains("entry")) {
        // The index is assigned inside the test. Without an "entry" key, entry keeps its default
        // 0, the first state listed.
        if (!text(j, "entry", entry) || (out.entry = out.findState(entry)) < 0)
            return error = "entry state \"" + entry + "\" is not a state", false;
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) return error = "transitions must be a list", false;
        for (const auto& t : j["transitions"]) {
            AnimatorTransition tr;
            std::string from, to;
            if (!t.is_object() || !onlyKnown(t, {"from", "to", "conditions", "exitTime"}, "transition", error))
                return false;
            if (!text(t, "from", from) || !text(t, "to", to)) return error = "a transition needs from and to", false;
            // "any" is reserved as a source: a state with that name could be a target, but not the
            // start of a transition of its own.
            tr.from = from == "any" ? -1 : out.findState(from);
            tr.to = out.findState(to);
            // -1 stands both for any state and for a failed lookup, so the text of from has to
            // tell the two apart.
            if ((tr.from < 0 && from != "any") || tr.to < 0)
                return error = "transition " + from + " -> " + to + " names an unknown state", false;
            if (t.contains("exitTime")) {
                // Values above 1 are allowed: 2.5 waits until the state has run for two and a half
                // clip lengths.
                if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0.0f)
                    return error = "transition " + from + " -> " + to + " has a bad exit time", false;
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            }
            if (t.contains("conditions")) {
                if (!t["conditions"].is_array()) return error = "conditions must be a list", false;
                for (const auto& c : t["conditions"]) {
                    AnimatorCondition cond;
                    std::string param, mode;
                    if (!c.is_object() || !onlyKnown(c, {"parameter", "mode", "threshold"}, "condition", error))
                        return false;
                    // The state machine indexes its values with this number unchecked, so a
                    // condition on an undeclared parameter must be refused here.
                    if (!text(c, "parameter", param) || (cond.parameter = out.findParameter(param)) < 0)
                        return error = "a condition of " + from + " -> " + to + " names an unknown parameter \"" +
                                       param + "\"",
                               false;
                    // text() also fails for a value that is not a string, so that counts as "if"
                    // as well.
                    if (!text(c, "mode", mode)) mode = "if";
                    if (mode == "if")
                        cond.mode = ConditionMode::If;
                    else if (mode == "ifNot")
                        cond.mode = ConditionMode::IfNot;
                    else if (mode == "greater")
                        cond.mode = ConditionMode::Greater;
                    else if (mode == "less")
                        cond.mode = ConditionMode::Less;
                    else if (mode == "equals")
                        cond.mode = ConditionMode::Equals;
                    else if (mode == "notEqual")
                        cond.mode = ConditionMode::NotEqual;
                    else
                        return error = "condition mode \"" + mode + "\" is unknown", false;
                    if (c.contains("threshold")) {
                        if (!c["threshold"].is_number()) return error = "a condition threshold must be a number", false;
                        cond.threshold = c["threshold"].get<float>();
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // With neither, both tests in the state machine would pass at once and the state would
            // be left on its first update.
            if (tr.conditions.empty() && !tr.hasExitTime)
                return error = "transition " + from + " -> " + to + " needs a condition or an exit time", false;
            out.transitions.push_back(std::move(tr));
        }
    }
    return true;
}

std::shared_ptr<AnimatorController> AnimatorController::loadResource(const Resources& resources,
                                                                     std::string_view path) {
    const std::filesystem::path file = resources.findFile(path, {".controller"});
    if (file.empty()) return nullptr;
    std::ifstream in(file);
    // With exceptions turned off, malformed text gives a discarded value, which is tested below,
    // instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    if (j.is_discarded())
        error = "not valid JSON";
    else if (fromJson(j, *controller, error)) {
        // The loop goes on after a missing clip, and each failure overwrites the message. With two
        // clips missing, the log names the later state.
        for (AnimatorState& state : controller->states) {
            if (state.clipPath.empty()) continue;
            state.clip = Resources::load<AnimationClip>(state.clipPath);
            if (!state.clip) error = "state " + state.name + ": no clip \"" + state.clipPath + "\"";
        }
        // One missing clip rejects the whole controller: control falls through to the log line and
        // nullptr.
        if (error.empty()) return controller;
    }
    Log::error(file.string(), ": ", error);
    return nullptr;
}

}  // namespace engine
