/*
 * Reads animation clips from JSON and evaluates their curves at a given time. fromJson checks the
 * data and sorts keys and events by time; the evaluate functions rely on that order for their
 * binary search. loadResource finds the file, parses it and logs what went wrong.
 */
#include "engine/animation/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keys must be sorted by time. Outside their range the first or last value holds, and a curve
// without keys gives 0.
float FloatCurve::evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The two returns above guarantee that it exists and
    // has a key before it, so both dereferences are valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FloatKey& k) { return t < k.time; });
    const FloatKey& b = *next;
    const FloatKey& a = *(next - 1);
    // A step curve keeps the earlier value until the next key. The time test also keeps the
    // division below from dividing by zero.
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    // Keys (1, 10) and (3, 20) at time 1.5 give u = 0.25 and the value 12.5.
    const float u = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * u;
}

// Sprites do not blend: the latest key at or before `time` wins, and before the first key the
// first sprite already shows. The result refers into the curve, or to a static empty string when
// there are no keys, so don't keep it longer than the curve.
const std::string& SpriteCurve::evaluate(float time) const {
    static const std::string none;
    if (keys.empty()) return none;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

namespace {

bool isNumber(const nlohmann::json& j) { return j.is_number(); }

// Accepts finite times from 0 up. `out` may be written even when the result is false.
bool readTime(const nlohmann::json& j, float& out) {
    if (!isNumber(j)) return false;
    out = j.get<float>();
    return std::isfinite(out) && out >= 0.0f;
}

}  // namespace

// Stops at the first problem with `error` set. `out` is reset at the start and filled along the
// way, so after a failure it can hold part of a clip and must not be used.
bool AnimationClip::fromJson(const nlohmann::json& j, AnimationClip& out, std::string& error) {
    out = AnimationClip{};
    if (!j.is_object()) {
        error = "a clip must be an object";
        return false;
    }
    static const char* known[] = {"name", "length", "loop", "curves", "sprites", "events"};
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        // Rejecting unknown names turns a misspelt field into an error instead of a silently
        // missing part. Only the top level is checked this way.
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) ==
            std::end(known)) {
            error = "unknown clip field \"" + key + "\"";
            return false;
        }
    }
    // The latest time seen in any key or event, from which the default length is taken.
    float last = 0.0f;
    if (j.contains("name")) {
        // The comma expression sets the message and then returns false; the same form is used
        // throughout this function.
        if (!j["name"].is_string()) return error = "clip name must be text", false;
        out.name = j["name"].get<std::string>();
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return error = "loop must be true or false", false;
        out.loop = j["loop"].get<bool>();
    }
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) return error = "curves must be a list", false;
        for (const auto& c : j["curves"]) {
            FloatCurve curve;
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string())
                return error = "a curve needs a property", false;
            curve.property = c["property"].get<std::string>();
            if (c.contains("path")) {
                if (!c["path"].is_string()) return error = "curve path must be text", false;
                curve.path = c["path"].get<std::string>();
            }
            if (c.contains("interpolation")) {
                // A value that is not text becomes "", which matches neither mode and ends in the
                // error below.
                const auto mode = c["interpolation"].is_string() ? c["interpolation"].get<std::string>() : "";
                if (mode == "step")
                    curve.interpolation = Interpolation::Step;
                else if (mode != "linear")
                    return error = "interpolation must be \"linear\" or \"step\"", false;
            }
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
                return error = "curve " + curve.property + " needs keys", false;
            for (const auto& k : c["keys"]) {
                FloatKey key;
                // A key is a [time, value] pair. The size is tested before the elements are read.
                if (!k.is_array() || k.size() != 2 || !readTime(k[0], key.time) || !isNumber(k[1]))
                    return error = "curve " + curve.property + " has a bad key", false;
                key.value = k[1].get<float>();
                curve.keys.push_back(key);
                last = std::max(last, key.time);
            }
            // The sort is stable, so keys with equal times keep their file order. That allows a
            // sudden jump: with (0, 0), (1, 0), (1, 5), (2, 5) the value is 0 up to time 1 and 5
            // from there on.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const FloatKey& a, const FloatKey& b) { return a.time < b.time; });
            out.curves.push_back(std::move(curve));
        }
    }
    if (j.contains("sprites")) {
        if (!j["sprites"].is_array()) return error = "sprites must be a list", false;
        for (const auto& c : j["sprites"]) {
            SpriteCurve curve;
            if (!c.is_object()) return error = "a sprite curve must be an object", false;
            if (c.contains("path")) {
                if (!c["path"].is_string()) return error = "sprite curve path must be text", false;
                curve.path = c["path"].get<std::string>();
            }
            if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
                return error = "a sprite curve needs keys", false;
            for (const auto& k : c["keys"]) {
                SpriteKey key;
                if (!k.is_array() || k.size() != 2 || !readTime(k[0], key.time) || !k[1].is_string())
                    return error = "a sprite curve has a bad key", false;
                key.sprite = k[1].get<std::string>();
                curve.keys.push_back(std::move(key));
                last = std::max(last, key.time);
            }
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
            out.sprites.push_back(std::move(curve));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return error = "events must be a list", false;
        for (const auto& e : j["events"]) {
            AnimationEvent ev;
            if (!e.is_object() || !e.contains("time") || !readTime(e["time"], ev.time) || !e.contains("function") ||
                !e["function"].is_string())
                return error = "an event needs a time and a function", false;
            ev.function = e["function"].get<std::string>();
            // An event carries at most one argument, so giving both is an error rather than a
            // silent choice.
            if (e.contains("int") && e.contains("text"))
                return error = "event " + ev.function + " has two arguments", false;
            if (e.contains("int")) {
                if (!e["int"].is_number_integer())
                    return error = "event " + ev.function + " int must be a whole number", false;
                ev.argument = AnimationEvent::Argument::Int;
                ev.intValue = e["int"].get<int>();
            } else if (e.contains("text")) {
                if (!e["text"].is_string()) return error = "event " + ev.function + " text must be text", false;
                ev.argument = AnimationEvent::Argument::Text;
                ev.textValue = e["text"].get<std::string>();
            }
            last = std::max(last, ev.time);
            out.events.push_back(std::move(ev));
        }
        // Animation::advance walks the events in list order, so this makes them fire in time order
        // within a pass; those at the same time keep their file order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Keys up to 0.5 and an event at 0.8 give a length of 0.8. An explicit "length" replaces this
    // and may be shorter or longer; when it is shorter, Animation::advance moves later events to
    // the clip's end.
    out.length = last;
    if (j.contains("length")) {
        if (!readTime(j["length"], out.length)) return error = "length must be a number of seconds", false;
    }
    return true;
}

// A path without a file returns null without logging, which leaves the report to the caller. A
// file that exists but fails to parse or to pass fromJson is logged here with its name.
std::shared_ptr<AnimationClip> AnimationClip::loadResource(const Resources& resources, std::string_view path) {
    const std::filesystem::path file = resources.findFile(path, {".anim"});
    if (file.empty()) return nullptr;
    std::ifstream in(file);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    auto clip = std::make_shared<AnimationClip>();
    std::string error;
    if (j.is_discarded())
        error = "not valid JSON";
    else if (fromJson(j, *clip, error)) {
        // An unnamed clip takes the last part of its resource path, since Animation looks clips up
        // by name.
        if (clip->name.empty()) clip->name = std::string(path.substr(path.find_last_of('/') + 1));
        return clip;
    }
    Log::error(file.string(), ": ", error);
    return nullptr;
}

}  // namespace engine
