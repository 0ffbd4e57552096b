/*
 * Plays input from a JSON script. Entries with a frame number become pointer, key and text input
 * on exactly that frame; entries without one are steps, done in list order once their object or
 * scene is there. load sorts the two kinds apart, and feed, called once per frame with the frame's
 * number, sends the events first and then tries the current step. Held pointers stay in down_
 * between calls. The first step to time out sets error_, which stops all later steps, and asks the
 * engine to quit.
 */
#include "engine/ScriptedInput.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Toggle.h"

namespace engine {

namespace {
// Leaves `out` untouched unless the value is exactly two numbers.
bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// A step entry (one without "frame"); false with `error` when it is not one.
bool readStep(const nlohmann::json& j, ScriptedInput::Step& out, std::string& error) {
    using K = ScriptedInput::Step::Kind;
    static const std::pair<const char*, K> kinds[] = {
        {"press", K::Press}, {"fill", K::Fill}, {"waitObject", K::WaitObject}, {"waitScene", K::WaitScene}};
    // Counts the matches rather than stopping at the first, so an entry with both "press" and
    // "fill" is refused.
    int found = 0;
    for (const auto& [name, kind] : kinds) {
        if (!j.contains(name)) continue;
        ++found;
        if (!j[name].is_string() || j[name].get<std::string>().empty())
            return error = std::string("\"") + name + "\" names an object or scene", false;
        out.kind = kind;
        out.target = j[name].get<std::string>();
    }
    if (found != 1) return error = "needs a \"frame\" or exactly one of press, fill, waitObject, waitScene", false;
    if (out.kind == K::Fill) {
        if (!j.contains("text") || !j["text"].is_string()) return error = "\"fill\" needs a \"text\"", false;
        out.text = j["text"].get<std::string>();
    }
    // Without a "timeout" the step keeps the default it was created with.
    if (j.contains("timeout")) {
        if (!j["timeout"].is_number() || j["timeout"].get<double>() <= 0)
            return error = "\"timeout\" must be a number of seconds above 0", false;
        out.timeout = j["timeout"].get<double>();
    }
    return true;
}

std::string describe(const ScriptedInput::Step& step) {
    using K = ScriptedInput::Step::Kind;
    switch (step.kind) {
    case K::Press: return "press \"" + step.target + "\"";
    case K::Fill: return "fill \"" + step.target + "\"";
    case K::WaitObject: return "wait for the object \"" + step.target + "\"";
    case K::WaitScene: return "wait for the scene \"" + step.target + "\"";
    }
    return {};
}
}  // namespace

bool ScriptedInput::load(const nlohmann::json& script, std::string& error) {
    if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
        return error = "the script has no \"events\" list", false;
    // Both lists are filled locally and added only after the last entry has passed, so a script
    // with an error adds nothing.
    std::vector<Event> read;
    std::vector<Step> steps;
    for (std::size_t i = 0; i < script["events"].size(); ++i) {
        const auto& j = script["events"][i];
        std::string where = "event " + std::to_string(i) + ": ";
        // Entries that are not objects fall through to the next check, which refuses them before
        // "frame" is looked up.
        if (j.is_object() && !j.contains("frame")) {
            Step step;
            if (!readStep(j, step, error)) return error = where + error, false;
            steps.push_back(std::move(step));
            continue;
        }
        if (!j.is_object() || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 1)
            return error = where + "needs a \"frame\" of 1 or more", false;
        Event e;
        e.frame = j["frame"].get<long long>();
        if (j.contains("id")) {
            if (!j["id"].is_number_integer()) return error = where + "\"id\" must be a whole number", false;
            e.id = j["id"].get<int>();
        }
        // The first match in this chain wins: an entry with both "down" and "up" is a down.
        if (j.contains("down") || j.contains("move")) {
            e.kind = j.contains("down") ? Event::Kind::Down : Event::Kind::Move;
            if (!readPoint(j.contains("down") ? j["down"] : j["move"], e.position))
                return error = where + "a position is [x, y]", false;
        } else if (j.contains("up")) {
            e.kind = Event::Kind::Up;
        } else if (j.contains("cancel")) {
            e.kind = Event::Kind::Cancel;
        } else if (j.contains("keyDown") || j.contains("keyUp")) {
            e.kind = j.contains("keyDown") ? Event::Kind::KeyDown : Event::Kind::KeyUp;
            const auto& name = j.contains("keyDown") ? j["keyDown"] : j["keyUp"];
            // KeyCode::None stands for both a value that is not a string and a name that is not
            // known.
            e.key = name.is_string() ? keyCodeFromName(name.get<std::string>()) : KeyCode::None;
            if (e.key == KeyCode::None) return error = where + "unknown key " + name.dump(), false;
        } else if (j.contains("text") && j["text"].is_string()) {
            e.kind = Event::Kind::Text;
            e.text = j["text"].get<std::string>();
        } else {
            return error = where + "expected down, move, up, cancel, keyDown, keyUp or text", false;
        }
        read.push_back(std::move(e));
    }
    for (Event& e : read) add(std::move(e));
    for (Step& step : steps) addStep(std::move(step));
    return true;
}

void ScriptedInput::addStep(Step step) { steps_.push_back(std::move(step)); }

// Only differences between two readings are used, so the clock may start anywhere.
double ScriptedInput::now() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An object must be found on one frame and still be the same on a later one: first seen on frame
// 40, it is ready on 41. If it vanishes or another takes its place, the wait starts again. A scene
// is ready as soon as it is active, and leaves `object` null.
bool ScriptedInput::ready(const Step& step, long long frame, GameObject*& object) {
    object = nullptr;
    if (step.kind == Step::Kind::WaitScene) {
        Engine* engine = Engine::current();
        return engine && engine->scenes().activeSceneName() == step.target;
    }
    GameObject* found = GameObject::find(step.target);
    // An object without a fitting control counts as not found, so the step goes on waiting until
    // its timeout.
    if (step.kind == Step::Kind::Press && found && !found->getComponent<Button>() && !found->getComponent<Toggle>() &&
        !found->getComponent<InputField>())
        found = nullptr;
    if (step.kind == Step::Kind::Fill && found && !found->getComponent<InputField>()) found = nullptr;
    if (!found || found->isBeingDestroyed()) {
        seen_.reset();
        return false;
    }
    if (seen_.get() != found) {
        seen_ = found;
        seenFrame_ = frame;
    }
    object = found;
    return frame > seenFrame_;
}

// Only the first control found is used, in the order button, toggle, input field.
void ScriptedInput::act(const Step& step, GameObject& object) {
    switch (step.kind) {
    case Step::Kind::Press:
        if (auto* button = object.getComponent<Button>()) {
            button->press();
        } else if (auto* toggle = object.getComponent<Toggle>()) {
            if (toggle->isInteractable()) toggle->setIsOn(!toggle->isOn);
        } else if (auto* field = object.getComponent<InputField>()) {
            EventSystem::setSelected(&object);
            field->activateInputField();
        }
        break;
    case Step::Kind::Fill:
        if (auto* field = object.getComponent<InputField>()) field->setText(step.text);
        break;
    case Step::Kind::WaitObject:
    case Step::Kind::WaitScene: break;
    }
}

void ScriptedInput::playSteps(long long frame) {
    // One step a frame at most: what a press opens gets a frame to appear.
    if (stepsDone() || !error_.empty()) return;
    const Step& step = steps_[nextStep_];
    // The time runs from the first try of this step, not from the start of the script.
    if (!stepSince_) stepSince_ = now();
    GameObject* object = nullptr;
    if (ready(step, frame, object)) {
        if (object) act(step, *object);
        ++nextStep_;
        stepSince_.reset();
        // Makes the next step wait its own frame even when it names the same object.
        seen_.reset();
        return;
    }
    // Checked after readiness, so a step that is ready on a late frame still succeeds.
    if (now() - *stepSince_ < step.timeout) return;
    // Counts from 1 and over steps only, while load's messages count all entries from 0.
    error_ = "input script: step " + std::to_string(nextStep_ + 1) + " (" + describe(step) + ") timed out after " +
             std::to_string(static_cast<int>(step.timeout)) + " s";
    Log::error(error_);
    if (Engine* engine = Engine::current()) engine->quit();
}

bool ScriptedInput::loadFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) return error = "cannot open the input script " + file, false;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return error = file + ": not valid JSON", false;
    if (!load(j, error)) return error = file + ": " + error, false;
    return true;
}

// Keeps the list sorted by frame, which feed's search and lastFrame rely on. Events of the same
// frame stay in the order added: with frames 3, 5, 8, another 5 goes in just before the 8.
void ScriptedInput::add(Event event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](long long f, const Event& e) { return f < e.frame; });
    events_.insert(at, std::move(event));
}

// Steps do not count, as they have no frame.
long long ScriptedInput::lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

void ScriptedInput::feed(long long frame) {
    std::vector<int> canceled;
    // Only an exact match plays, so events of a frame number that is never fed are left out.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        const Event& e = *it;
        // Looked up afresh for each event, since adding or erasing a pointer makes old iterators
        // invalid.
        auto pointer = std::find_if(down_.begin(), down_.end(), [&](const Input::Pointer& p) { return p.id == e.id; });
        switch (e.kind) {
        // Down and move are handled alike: a known id gets the new position, an unknown one is
        // added as held.
        case Event::Kind::Down:
        case Event::Kind::Move:
            if (pointer != down_.end()) pointer->position = e.position;
            else down_.push_back({e.id, e.position});
            break;
        case Event::Kind::Cancel:
            // The id is reported as canceled and then released like an up.
            canceled.push_back(e.id);
            [[fallthrough]];
        case Event::Kind::Up:
            if (pointer != down_.end()) down_.erase(pointer);
            break;
        case Event::Kind::KeyDown: Input::setKey(e.key, true); break;
        case Event::Kind::KeyUp: Input::setKey(e.key, false); break;
        case Event::Kind::Text: Input::addText(e.text); break;
        }
        // Pointer 0 also drives the mouse; letting go keeps the last mouse position.
        if (e.id == 0 && (e.kind == Event::Kind::Down || e.kind == Event::Kind::Move))
            Input::setMouse(e.position, true, false, false);
        if (e.id == 0 && (e.kind == Event::Kind::Up || e.kind == Event::Kind::Cancel))
            Input::setMouse(Input::mousePosition(), false, false, false);
    }
    // Sent on every call, even without events, so that held pointers stay down.
    Input::setPointers(down_, std::move(canceled));
    playSteps(frame);
}

}  // namespace engine
