/*
 * Plays a script through Input: timed entries become events on given frames, while steps wait for
 * what they name and then schedule such events themselves. feed() first lets playSteps() run at
 * most one step, through ready() and then act(), and afterwards hands this frame's events to
 * Input. Both kinds meet in events_, which is kept sorted by frame. busyUntil_ holds back the next
 * step until the last one's events have been played. A step that fails goes through stop(), which
 * records and logs the error and asks the engine to quit; playSteps() does nothing while an error
 * is set.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodCall.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {
bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool isName(const nlohmann::json& j) { return j.is_string() && !j.get<std::string>().empty(); }

// "HH:MM" as seconds after midnight.
std::optional<int> secondsOfDay(const std::string& text) {
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1; };
    // The length is checked before the first call of digit(), which indexes the text unchecked.
    // "07:30" gives 7 * 3600 + 30 * 60 = 27000; "7:30" is refused for its length and "24:00" for
    // its hour.
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    const int h1 = digit(0), h2 = digit(1), m1 = digit(3), m2 = digit(4);
    if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0) return std::nullopt;
    const int hours = h1 * 10 + h2, minutes = m1 * 10 + m2;
    if (hours > 23 || minutes > 59) return std::nullopt;
    return hours * 3600 + minutes * 60;
}

// A step entry (one without "frame"); false with `error` when it is not one.
bool readStep(const nlohmann::json& j, ScriptedInput::Step& out, std::string& error) {
    using K = ScriptedInput::Step::Kind;
    // The key that is present decides the kind. A new kind needs an entry here, a branch below if
    // its value is not a plain name, the list in the error text, and cases in describeStep(),
    // ready() and act().
    static const std::pair<const char*, K> kinds[] = {{"press", K::Press},
                                                      {"fill", K::Fill},
                                                      {"waitObject", K::WaitObject},
                                                      {"waitScene", K::WaitScene},
                                                      {"tap", K::Tap},
                                                      {"drag", K::Drag},
                                                      {"waitFrames", K::WaitFrames},
                                                      {"screenshot", K::Screenshot},
                                                      {"advanceClock", K::AdvanceClock},
                                                      {"timeOfDay", K::TimeOfDay},
                                                      {"seed", K::Seed},
                                                      {"invoke", K::Invoke},
                                                      {"quit", K::Quit}};
    // The loop goes on after a match so that an entry with two kinds, such as "tap" and "fill", is
    // counted as 2 and refused below instead of silently taking one of them.
    int found = 0;
    for (const auto& [name, kind] : kinds) {
        if (!j.contains(name)) continue;
        ++found;
        out.kind = kind;
        const nlohmann::json& value = j[name];
        const std::string quoted = std::string("\"") + name + "\"";
        if (kind == K::Drag) {
            // The errors here use the comma operator: the message is assigned first, then false is
            // returned.
            if (!value.is_array() || value.size() < 2 || !std::all_of(value.begin(), value.end(), isName))
                return error = quoted + " names two objects or more", false;
            out.target = value[0].get<std::string>();
            // The first name is where the drag starts; the others are passed through in order, and
            // the last is where it is let go.
            for (std::size_t i = 1; i < value.size(); ++i) out.through.push_back(value[i].get<std::string>());
        } else if (kind == K::WaitFrames) {
            if (!value.is_number_integer() || value.get<long long>() < 1)
                return error = quoted + " needs a whole number of frames above 0", false;
            out.amount = static_cast<double>(value.get<long long>());
        } else if (kind == K::AdvanceClock) {
            if (!value.is_number() || value.get<double>() <= 0)
                return error = quoted + " needs a number of seconds above 0", false;
            out.amount = value.get<double>();
        } else if (kind == K::TimeOfDay) {
            const std::optional<int> seconds =
                value.is_string() ? secondsOfDay(value.get<std::string>()) : std::nullopt;
            if (!seconds) return error = quoted + " is a time of day written \"HH:MM\"", false;
            out.amount = *seconds;
        } else if (kind == K::Seed) {
            // The amount is kept as a double, which holds every 32-bit whole number exactly, so
            // the cast back in act() gives the same seed. A negative or fractional number is not
            // an unsigned JSON number and fails here.
            if (!value.is_number_unsigned() || value.get<std::uint64_t>() > UINT32_MAX)
                return error = quoted + " needs a whole number from 0 to 4294967295", false;
            out.amount = static_cast<double>(value.get<std::uint64_t>());
        } else if (kind == K::Quit) {
            if (value != true) return error = quoted + " is written \"quit\": true", false;
        } else if (!isName(value)) {
            return error = quoted + (kind == K::Screenshot ? " needs a name" : " names an object or scene"), false;
        } else {
            out.target = value.get<std::string>();
        }
    }
    if (found != 1)
        return error =
                   "needs a \"frame\" or exactly one of press, fill, waitObject, waitScene, tap, drag, "
                   "waitFrames, screenshot, advanceClock, timeOfDay, seed, invoke, quit",
               false;
    // Only these kinds choose a point themselves, so only they accept "at" and "offset". A fill
    // presses its field too but accepts just "showing".
    const bool touches = out.kind == K::Press || out.kind == K::Tap || out.kind == K::Drag;
    if (j.contains("showing")) {
        if (!touches && out.kind != K::Fill) return error = "\"showing\" belongs to a press, fill, tap or drag", false;
        if (!isName(j["showing"])) return error = "\"showing\" needs the text the target shows", false;
        out.showing = j["showing"].get<std::string>();
    }
    for (const char* name : {"at", "offset"}) {
        if (!j.contains(name)) continue;
        if (!touches) return error = std::string("\"") + name + "\" belongs to a press, tap or drag", false;
        Vector2 v;
        if (!readPoint(j[name], v))
            return error =
                       std::string("\"") + name + "\" is two numbers" +
                       (name == std::string("at") ? " (fractions of the target's size)" : " (canvas reference units)"),
                   false;
        // The name is compared as a std::string because == on two char pointers would compare
        // addresses and not the letters.
        if (name == std::string("at"))
            out.at = v;
        else
            out.offset = v;
    }
    for (const char* name : {"line", "layer", "pastX"})
        if (j.contains(name) && out.kind != K::WaitObject)
            return error = std::string("\"") + name + "\" belongs to a waitObject", false;
    if (j.contains("line")) {
        const auto& l = j["line"];
        if (!l.is_array() || l.size() < 2)
            return error = "\"line\" is two points or more (world units from the object)", false;
        for (const auto& p : l) {
            Vector2 v;
            if (!readPoint(p, v)) return error = "\"line\" is two points or more (world units from the object)", false;
            out.line.push_back(v);
        }
        nlohmann::json layers = j.contains("layer") ? j["layer"] : nlohmann::json();
        // A single name is turned into a list of one, so the check and the loop below handle both
        // spellings.
        if (isName(layers)) layers = nlohmann::json::array({layers});
        if (!layers.is_array() || layers.empty() || !std::all_of(layers.begin(), layers.end(), isName))
            return error = "\"line\" needs the \"layer\" it meets (a name or a list of names)", false;
        for (const auto& name : layers) out.layers.push_back(name.get<std::string>());
    } else if (j.contains("layer")) {
        return error = "\"layer\" belongs to a \"line\"", false;
    }
    if (j.contains("pastX")) {
        if (!j["pastX"].is_number()) return error = "\"pastX\" is a world x", false;
        out.pastX = j["pastX"].get<float>();
    }
    if (out.kind == K::Fill) {
        if (!j.contains("text") || !j["text"].is_string()) return error = "\"fill\" needs a \"text\"", false;
        out.text = j["text"].get<std::string>();
    }
    if (out.kind == K::Invoke) {
        if (!j.contains("method") || !isName(j["method"])) return error = "\"invoke\" needs a \"method\"", false;
        out.text = j["method"].get<std::string>();
    }
    if (j.contains("timeout")) {
        if (!j["timeout"].is_number() || j["timeout"].get<double>() <= 0)
            return error = "\"timeout\" must be a number of seconds above 0", false;
        out.timeout = j["timeout"].get<double>();
    }
    return true;
}

std::string describeStep(const ScriptedInput::Step& step);

// "Ground" or "Ground" or "Enemy".
std::string layerNames(const std::vector<std::string>& layers) {
    std::string out;
    for (const std::string& name : layers) out += (out.empty() ? "\"" : " or \"") + name + "\"";
    return out;
}

std::string describe(const ScriptedInput::Step& step) {
    const std::string what = describeStep(step);
    return step.showing.empty() ? what : what + " showing \"" + step.showing + "\"";
}

std::string describeStep(const ScriptedInput::Step& step) {
    using K = ScriptedInput::Step::Kind;
    switch (step.kind) {
        case K::Press:
            return "press \"" + step.target + "\"";
        case K::Fill:
            return "fill \"" + step.target + "\"";
        case K::WaitObject:
            return "wait for the object \"" + step.target + "\"" +
                   (step.pastX ? " past x " + std::to_string(static_cast<long long>(*step.pastX)) : "") +
                   (step.line.empty() ? "" : " to meet " + layerNames(step.layers));
        case K::WaitScene:
            return "wait for the scene \"" + step.target + "\"";
        case K::Tap:
            return "tap \"" + step.target + "\"";
        case K::Drag:
            return "drag from \"" + step.target + "\"";
        case K::WaitFrames:
            return "wait " + std::to_string(static_cast<long long>(step.amount)) + " frames";
        case K::Screenshot:
            return "screenshot \"" + step.target + "\"";
        case K::AdvanceClock:
            return "advance the clock";
        case K::TimeOfDay:
            return "set the time of day";
        case K::Seed:
            return "seed the generator";
        case K::Invoke:
            return "invoke " + step.text + " on \"" + step.target + "\"";
        case K::Quit:
            return "quit";
    }
    return {};
}
// True when `g` is `root` or lies under it.
bool within(const GameObject* g, const GameObject& root) {
    // A null `g` gives false, so callers can pass the result of a lookup directly. The walk starts
    // at `g` itself, which is why an object counts as within itself.
    for (const Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}

// The copy of `object` (same name, same parent) that `g` lies under, else `object` itself: a
// point beside a target may be meant for the next of several copies, such as the next row.
const GameObject& namesake(const GameObject* g, const GameObject& object) {
    // With rows "Row", "Row", "Row" under one list and a touch that lands on a label in the
    // second, the climb from that label stops at the second row. The match needs the same parent,
    // so an object of the same name elsewhere in the hierarchy is not taken for a copy.
    const Transform* parent = object.transform()->parent();
    for (const Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->parent() == parent && t->gameObject()->name() == object.name()) return *t->gameObject();
    return object;
}

std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const Transform* t = g.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// Searches the object and everything below it, since a world object may carry its collider on a
// child.
bool hasCollider(const Transform& t) {
    if (t.gameObject()->getComponent<Collider3D>()) return true;
    for (int i = 0; i < t.childCount(); ++i)
        if (hasCollider(*t.child(i))) return true;
    return false;
}

std::string pixels(Vector2 p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); }

// The object of the path whose first object shows `text` in a Text of its own or of a child.
GameObject* findShowing(std::string_view path, const std::string& text) {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    const std::size_t slash = path.find('/');
    // For "Row/Buy" the text is looked for under each active "Row", and the result is the "Buy"
    // below the one that shows it. Without a slash, substr() gives the whole path and the match
    // itself is returned.
    const std::string_view first = path.substr(0, slash);
    for (const auto& g : engine->objects()) {
        if (!g->activeInHierarchy() || g->isBeingDestroyed() || g->name() != first) continue;
        const std::vector<Text*> texts = g->getComponentsInChildren<Text>();
        if (std::none_of(texts.begin(), texts.end(), [&](const Text* t) { return t->text == text; })) continue;
        if (slash == std::string_view::npos) return g.get();
        // When this copy has no such child, or an inactive one, the search goes on with the next
        // object of the name instead of giving up.
        if (Transform* t = g->transform()->find(path.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
            return t->gameObject();
    }
    return nullptr;
}

// Input pixels per canvas reference unit.
float referenceScale() { return static_cast<float>(Screen::height()) / Canvas::referenceHeight; }
}  // namespace

bool ScriptedInput::load(const nlohmann::json& script, std::string& error) {
    if (!script.is_object() || !script.contains("events") || !script["events"].is_array())
        return error = "the script has no \"events\" list", false;
    // Everything is collected first and added only after the last entry has been read, so a script
    // with an error in its tenth entry leaves no events or steps from the first nine behind.
    std::vector<Event> read;
    std::vector<Step> steps;
    for (std::size_t i = 0; i < script["events"].size(); ++i) {
        const auto& j = script["events"][i];
        std::string where = "event " + std::to_string(i) + ": ";
        // The "frame" key alone separates the two kinds of entry: with it the entry is a timed
        // event, without it a step. Steps run one after another in the order written, whatever
        // timed events stand between them.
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
        // The keys are tried in this order, so an entry with both "down" and "move" counts as a
        // down and its "move" is ignored.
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
            // A value that is no string is treated like an unknown name, so both get the same
            // message with the value printed as JSON.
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

double ScriptedInput::now() const {
    // A clock that was set replaces the steady clock, so the timeouts follow it.
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Tells whether the step can act in this frame and gives the object it acts on. `object` stays
// null for the kinds that need none, and act() does not use it for those. False means try again
// next frame; the timeout in playSteps() ends the waiting.
bool ScriptedInput::ready(const Step& step, long long frame, GameObject*& object) {
    object = nullptr;
    if (step.kind == Step::Kind::WaitScene) {
        Engine* engine = Engine::current();
        return engine && engine->scenes().activeSceneName() == step.target;
    }
    if (step.kind == Step::Kind::WaitFrames || step.kind == Step::Kind::Screenshot ||
        step.kind == Step::Kind::AdvanceClock || step.kind == Step::Kind::TimeOfDay || step.kind == Step::Kind::Seed ||
        step.kind == Step::Kind::Quit)
        return true;
    // Each object of a drag's path must exist before the drag starts, because act() looks them up
    // again and dereferences the result.
    for (const std::string& name : step.through) {
        GameObject* next = GameObject::find(name);
        if (!next || next->isBeingDestroyed()) return false;
    }
    GameObject* found = step.showing.empty() ? GameObject::find(step.target) : findShowing(step.target, step.showing);
    // An object of the right name without one of these controls counts as not found yet, so the
    // step keeps waiting. This also ensures that typeInto() finds an InputField on the target of a
    // fill.
    if (step.kind == Step::Kind::Press && found && !found->getComponent<Button>() && !found->getComponent<Toggle>() &&
        !found->getComponent<InputField>())
        found = nullptr;
    if (step.kind == Step::Kind::Fill && found && !found->getComponent<InputField>()) found = nullptr;
    if (!found || found->isBeingDestroyed()) {
        seen_.reset();
        return false;
    }
    // A target must have been found in an earlier frame before the step acts: first seen in frame
    // 40, it is ready in frame 41. If it disappears, or another object takes its name, the count
    // starts anew.
    if (seen_.get() != found) {
        seen_ = found;
        seenFrame_ = frame;
    }
    object = found;
    return frame > seenFrame_;
}

// Gives the centre of a rectangle or the position of a world object in input pixels. A
// RectTransform that localToScreen() cannot place falls through to the camera, as does an object
// with a plain Transform; without a main camera there is no point.
bool ScriptedInput::screenPoint(const GameObject& object, Vector2& point) {
    const Transform& t = *object.transform();
    Affine2 toScreen;
    if (const auto* rect = dynamic_cast<const RectTransform*>(&t); rect && DrawList::localToScreen(t, toScreen)) {
        const Rect r = rect->rect();
        float x = 0, y = 0;
        toScreen.apply(r.x + r.width / 2, r.y + r.height / 2, x, y);
        // The result of localToScreen() counts y from the top and Input counts it from the bottom,
        // so on a screen 1080 high a y of 200 becomes 880.
        point = {x, static_cast<float>(Screen::height()) - y};
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 p = camera->worldToScreenPoint(t.position());
    point = {p.x, p.y};
    return true;
}

// Returns why a touch at `point` would miss the object, or an empty string when nothing stands in
// the way. The checks run from the screen's edges through the control's own state to what is drawn
// above it, so the message names the first obstacle.
std::string ScriptedInput::unreachable(const GameObject& object, Vector2 point, bool press) {
    const std::string name = "\"" + object.name() + "\"";
    const int width = Screen::width(), height = Screen::height();
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // also counts as off the screen. The upper edges are exclusive: on a screen 1920 wide, x
    // 1919.5 is inside and 1920 is not.
    if (!(point.x >= 0 && point.x < static_cast<float>(width) && point.y >= 0 && point.y < static_cast<float>(height)))
        return name + " is off the screen (at " + pixels(point) + " of " + std::to_string(width) + "x" +
               std::to_string(height) + ")";
    if (const auto* control = object.getComponent<Selectable>()) {
        if (!control->enabled()) return name + " is inactive";
        if (!control->isInteractable()) return name + " is not interactable";
    }
    Camera* camera = Camera::main();
    CameraView view;
    if (camera) view = camera->view();
    // The list is built afresh for this check, so it reflects the objects as they are now and not
    // as they were last drawn.
    DrawList list;
    list.build(camera ? &view : nullptr, width, height);
    const std::vector<GameObject*> hits = list.raycast(point);
    GameObject* top = hits.empty() ? nullptr : hits.front();
    Affine2 toScreen;
    if (dynamic_cast<const RectTransform*>(object.transform()) &&
        DrawList::localToScreen(*object.transform(), toScreen)) {
        // From here on the check is made against the copy the point fell on, so an offset that
        // leads from one row to the next is not reported as covered by that next row.
        const GameObject& aim = namesake(top, object);
        // The topmost hit is an ancestor of the target: the touch would go to the parent, and the
        // target itself would get none.
        if (top && within(&aim, *top) && top != &aim)
            return name + " takes no touch at its point: it goes to " + pathOf(*top);
        if (top && !within(top, aim)) return name + " is covered by " + pathOf(*top);
        // With nothing hit at all only a press or fill fails, since they need a control to receive
        // them. A tap or drag may be meant for code that reads the touches directly.
        if (!top && press) return name + " takes no touch at its point (no ray target there)";
        return {};
    }
    // The target is not part of the interface, so whatever part of the interface lies at the point
    // would take the touch first.
    if (top) return name + " is covered by " + pathOf(*top);
    // The 3D test is made only for targets with a collider of their own; for others, a collider
    // behind them would be hit and wrongly named as the cover.
    if (camera && hasCollider(*object.transform())) {
        const Ray ray = camera->screenPointToRay(point);
        const RaycastHit3D hit = Physics3D::of(*object.engine()).raycast(ray.origin, ray.direction);
        if (hit && !within(hit.collider->gameObject(), object))
            return name + " is covered by " + pathOf(*hit.collider->gameObject());
    }
    return {};
}

// Finds where the touch starts. It calls stop() itself when there is no such point, so the caller
// only has to return Failed.
bool ScriptedInput::firstPoint(const Step& step, const GameObject& object, Vector2& point) {
    if (step.at) {
        const Transform& t = *object.transform();
        const auto* rect = dynamic_cast<const RectTransform*>(&t);
        Affine2 toScreen;
        if (!rect || !DrawList::localToScreen(t, toScreen))
            return stop("\"" + step.target + "\" has no rectangle on the screen to place \"at\" in"), false;
        const Rect r = rect->rect();
        float x = 0, y = 0;
        // The fractions run across the rectangle in its own units: with x -50 and width 100, an
        // "at" of 0.25 gives -25, and 0.5 gives the centre.
        toScreen.apply(r.x + r.width * step.at->x, r.y + r.height * step.at->y, x, y);
        point = {x, static_cast<float>(Screen::height()) - y};
    } else if (!screenPoint(object, point)) {
        return stop("\"" + step.target + "\" is not on the screen"), false;
    }
    // A drag still starts on the object itself; its offset is added in act() to the later points
    // only.
    if (step.kind != Step::Kind::Drag)
        point = {point.x + step.offset.x * referenceScale(), point.y + step.offset.y * referenceScale()};
    return true;
}

// Schedules the whole touch in advance from `frame` on. A tap started in frame 100 hovers in 100,
// goes down in 101 and comes up in 102. The hover is still played in this same frame, because
// feed() looks up its events after playSteps() has returned.
void ScriptedInput::touchPath(const std::vector<Vector2>& points, long long frame) {
    long long at = frame;
    // The mouse comes to the point a frame before its button goes down, as a hand moves it
    // there: pressed where it jumped to, the jump would read as a drag across the screen.
    add({at, Event::Kind::Hover, 0, points.front(), KeyCode::None, {}});
    add({++at, Event::Kind::Down, 0, points.front(), KeyCode::None, {}});
    for (std::size_t i = 1; i < points.size(); ++i)
        for (int n = 1; n <= kFramesPerDragLeg; ++n) {
            // The last part of each leg has f = 1, so the pointer reaches every named point
            // exactly before it turns to the next.
            const float f = static_cast<float>(n) / kFramesPerDragLeg;
            const Vector2 p = {points[i - 1].x + (points[i].x - points[i - 1].x) * f,
                               points[i - 1].y + (points[i].y - points[i - 1].y) * f};
            add({++at, Event::Kind::Move, 0, p, KeyCode::None, {}});
        }
    add({++at, Event::Kind::Up, 0, points.back(), KeyCode::None, {}});
    // The up event's frame is included in the wait, so the next step runs in the frame after it at
    // the earliest.
    busyUntil_ = at;
}

// Carries out a step that ready() has let through. Done moves on to the next step, Wait tries this
// one again next frame, and Failed means stop() has already been called. For the kinds that name
// an object, `object` must not be null.
ScriptedInput::Outcome ScriptedInput::act(const Step& step, GameObject* object, long long frame) {
    switch (step.kind) {
        case Step::Kind::Press:
        case Step::Kind::Fill:
        case Step::Kind::Tap:
        case Step::Kind::Drag: {
            std::vector<Vector2> points(1);
            if (!firstPoint(step, *object, points.front())) return Outcome::Failed;
            // Only a drag has names in `through`, so for the other kinds `points` keeps its single
            // point.
            for (const std::string& name : step.through) {
                points.emplace_back();
                if (!screenPoint(*GameObject::find(name), points.back()))
                    return stop("\"" + name + "\" is not on the screen"), Outcome::Failed;
                points.back() = {points.back().x + step.offset.x * referenceScale(),
                                 points.back().y + step.offset.y * referenceScale()};
            }
            // Only the first point is checked for obstacles, because that is where the touch goes
            // down.
            const std::string why =
                unreachable(*object, points.front(), step.kind == Step::Kind::Press || step.kind == Step::Kind::Fill);
            if (!why.empty()) {
                // The count starts at the first blocked frame and goes on even if the obstacle
                // changes: blocked from frame 200, the step fails once it is still blocked in
                // frame 200 + kSettleFrames. This gives a closing panel or fade time to clear.
                if (unreachable_.empty()) unreachableSince_ = frame;
                unreachable_ = why;
                if (frame - unreachableSince_ >= kSettleFrames) return stop(why), Outcome::Failed;
                return Outcome::Wait;
            }
            // The points, in pixels from the bottom-left, let a run with a real pointer follow the
            // same path (the window test drives one from these).
            std::string at;
            for (const Vector2& p : points) at += " " + pixels(p);
            if (realPointer_) {
                // A hand follows a moment later: wait until the point has stopped moving (a
                // panel sliding in), or for as long as a covered target may wait.
                const Vector2 p = points.front();
                // stillSince_ starts again with each move of more than a pixel, while stillFrom_
                // keeps the frame the watch began. The second bounds the wait, so a target that
                // never rests is still announced after kSettleFrames.
                if (!stillSince_ || std::abs(p.x - stillAt_.x) > 1 || std::abs(p.y - stillAt_.y) > 1) {
                    if (!stillSince_) stillFrom_ = frame;
                    stillSince_ = frame;
                    stillAt_ = p;
                }
                if (frame - *stillSince_ < kStillFrames && frame - stillFrom_ < kSettleFrames) return Outcome::Wait;
                stillSince_.reset();
                Log::info("input script: finger ", describe(step), " at", at);
                // Breaking out below counts the step as done and raises nextStep_ although the
                // touch is still to come. That is why fingerDone() and currentStep() look at
                // nextStep_ - 1 while this flag is set.
                awaitingFinger_ = true;
                fingerSince_ = now();
                // Typing has to wait until the real touch has focused the field, so the field and
                // text are put aside for fingerDone().
                if (step.kind == Step::Kind::Fill) {
                    filled_ = object;
                    fingerText_ = step.text;
                }
                break;
            }
            Log::debug("input script: ", describe(step), " at", at);
            // Must come before typeInto(), which starts from the busyUntil_ set here; otherwise
            // the keys would arrive before the field is focused.
            touchPath(points, frame);
            // Focused by the press's click; then erased and typed.
            if (step.kind == Step::Kind::Fill) typeInto(*object, step.text, busyUntil_);
            break;
        }
        case Step::Kind::WaitFrames:
            // Waiting 3 frames from frame 10 sets this to 13, so the next step runs in frame 14.
            busyUntil_ = frame + static_cast<long long>(step.amount);
            break;
        case Step::Kind::Screenshot:
            if (!screenshot_ || !screenshot_(step.target)) return stop("no screenshot was written"), Outcome::Failed;
            break;
        case Step::Kind::AdvanceClock:
            if (!advanceClock_ || !advanceClock_(step.amount))
                return stop("the device clock cannot be moved"), Outcome::Failed;
            break;
        case Step::Kind::TimeOfDay: {
            // Forward to the next such time: a device clock put back behind times the game
            // already wrote would read them as being in the future.
            const DateTime now = DeviceClock::now();
            // At 23:00, a target of 06:00 gives 21600 - 82800 = -61200, and adding a day makes it
            // 25200, seven hours ahead. If the time matches to the second, the clock is asked to
            // move by 0.
            double ahead = step.amount - (now.hour() * 3600 + now.minute() * 60 + now.second());
            if (ahead < 0) ahead += 86400;
            if (!advanceClock_ || !advanceClock_(ahead))
                return stop("the device clock cannot be moved"), Outcome::Failed;
            break;
        }
        case Step::Kind::Seed:
            if (!seed_ || !seed_(static_cast<std::uint32_t>(step.amount)))
                return stop("the generator cannot be seeded"), Outcome::Failed;
            break;
        case Step::Kind::Invoke:
            // A result of 0 is taken to mean that no component has the method, so a misspelt name
            // fails at once and does not wait for the timeout.
            if (sendMessage(*object, step.text) == 0)
                return stop("no component of \"" + step.target + "\" has " + step.text), Outcome::Failed;
            break;
        case Step::Kind::Quit:
            if (Engine* engine = Engine::current()) engine->quit();
            break;
        case Step::Kind::WaitObject:
            return awaitWorld(step, *object);
        case Step::Kind::WaitScene:
            break;
    }
    return Outcome::Done;
}

// Checks the extra conditions of a waitObject; with neither "pastX" nor "line" it is done as soon
// as the object is ready. With both, the x must be reached first and the line is then tested from
// the place the object has in that frame.
ScriptedInput::Outcome ScriptedInput::awaitWorld(const Step& step, const GameObject& object) {
    const Vector3 at = object.transform()->position();
    if (step.pastX && at.x < *step.pastX) {
        // Kept for the timeout message, which then tells how far the object got.
        unreachable_ = "\"" + step.target + "\" is at x " + std::to_string(std::lround(at.x));
        return Outcome::Wait;
    }
    if (step.line.empty()) return Outcome::Done;
    auto* physics = PhysicsSystem2D::current();
    std::uint32_t mask = 0;
    for (const std::string& name : step.layers) {
        // Without a 2D physics system the layer is -1, the same as for an unknown name. Both stop
        // the script at once, since waiting would not add a layer.
        const int layer = physics ? physics->nameToLayer(name) : -1;
        if (layer < 0) return stop("there is no 2D physics layer \"" + name + "\""), Outcome::Failed;
        // Each layer sets its own bit: layers 3 and 8 give 8 + 256 = 264, and one cast then covers
        // them all.
        mask |= 1u << layer;
    }
    for (std::size_t i = 1; i < step.line.size(); ++i) {
        // The line's points are offsets from the object's position, so the line moves along with
        // it but does not turn or scale.
        const Vector2 from{at.x + step.line[i - 1].x, at.y + step.line[i - 1].y};
        const Vector2 d{step.line[i].x - step.line[i - 1].x, step.line[i].y - step.line[i - 1].y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Two equal points make a leg without direction, and dividing by its length of 0 would
        // give NaN. A leg from (0, 0) to (3, 4) has length 5 and direction (0.6, 0.8).
        if (length <= 0) continue;
        // All hits are looked at because the line usually starts inside the object, whose own
        // colliders would otherwise be the first and only answer.
        for (const RaycastHit2DInfo& hit : physics->raycastAll(from, {d.x / length, d.y / length}, length, mask))
            if (!within(hit.collider->gameObject(), object)) {
                Log::debug("input script: ", describe(step), " at x ", std::lround(at.x));
                return Outcome::Done;
            }
    }
    unreachable_ = "the line from \"" + step.target + "\" meets nothing on " + layerNames(step.layers);
    return Outcome::Wait;
}

// Schedules the keys that empty the field and then the new text. `field` must have an InputField,
// as its text is read without a check.
void ScriptedInput::typeInto(GameObject& field, const std::string& text, long long frame) {
    long long key = frame;
    // One backspace goes to each character and not to each byte, so "né" takes two. Down and up
    // need a frame each, since two downs in a row would show no new edge. For two characters from
    // frame 102, the downs fall in 103 and 105, the ups in 104 and 106, and the text in 107.
    for (std::size_t n = decodeUtf8(field.getComponent<InputField>()->text).size(); n > 0; --n) {
        add({++key, Event::Kind::KeyDown, 0, {}, KeyCode::Backspace, {}});
        add({++key, Event::Kind::KeyUp, 0, {}, KeyCode::Backspace, {}});
    }
    add({++key, Event::Kind::Text, 0, {}, KeyCode::None, text});
    busyUntil_ = key;
    // Remembered so that checkFilled() can compare the field with the text before the next step
    // runs.
    filled_ = &field;
    filledText_ = text;
}

bool ScriptedInput::fingerDone(long long frame) {
    // feed() runs before Input::nextFrame(), so these are the touches of the previous frame and
    // the game has already seen the one that ended.
    const auto& touches = Input::touches();
    const bool ended = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    if (!ended) {
        // The wait for a real touch has its own start time, fingerSince_, and uses the full
        // timeout of the step that asked for it, which nextStep_ has already passed.
        if (now() - *fingerSince_ >= steps_[nextStep_ - 1].timeout)
            stop("no real touch within " + std::to_string(static_cast<int>(steps_[nextStep_ - 1].timeout)) + " s",
                 nextStep_ - 1);
        return false;
    }
    awaitingFinger_ = false;
    // filled_ is cleared first and set again by typeInto(). If the touch closed the field, it
    // stays empty, nothing is typed and there is nothing to check later.
    if (fingerText_) {
        GameObject* field = filled_.get();
        filled_.reset();
        if (field && field->getComponent<InputField>()) typeInto(*field, *fingerText_, frame);
        fingerText_.reset();
    }
    return true;
}

bool ScriptedInput::checkFilled() {
    GameObject* object = filled_.get();
    // Cleared before the comparison so that each fill is checked once.
    filled_.reset();
    const auto* field = object ? object->getComponent<InputField>() : nullptr;
    if (!field) return true;  // closed by what was typed
    // The text can differ when the field limits or changes what is typed; going on would then hide
    // the real cause behind a later step's failure.
    if (field->text == filledText_) return true;
    stop("the field reads \"" + field->text + "\" after typing", nextStep_ - 1);
    return false;
}

void ScriptedInput::stop(const std::string& why, std::optional<std::size_t> step) {
    // The failing step is the current one unless the caller names another, as the checks made
    // after nextStep_ has moved on do. Steps are counted from 1 in messages, so index 4 is
    // reported as step 5.
    const std::size_t n = step.value_or(nextStep_);
    error_ = "input script: step " + std::to_string(n + 1) + " (" + describe(steps_[n]) + ") " + why;
    Log::error(error_);
    if (Engine* engine = Engine::current()) engine->quit();
}

std::string ScriptedInput::currentStep() const {
    if (stepsDone()) return {};
    const std::size_t n = awaitingFinger_ ? nextStep_ - 1 : nextStep_;
    return "step " + std::to_string(n + 1) + " (" + describe(steps_[n]) + ")";
}

void ScriptedInput::playSteps(long long frame) {
    // One step a frame at most: what a press opens gets a frame to appear.
    if (!error_.empty() || frame <= busyUntil_) return;
    if (awaitingFinger_) {
        // The next step gets the frame after, on the screen the touch left.
        fingerDone(frame);
        return;
    }
    if (stepsDone()) return;
    // A fill is checked here, after its last key has been played and before the next step can
    // change the screen.
    if (filled_ && !checkFilled()) return;
    const Step& step = steps_[nextStep_];
    // The timeout starts when the step is first tried and not when the script starts, so a slow
    // earlier step takes nothing from it.
    if (!stepSince_) stepSince_ = now();
    GameObject* object = nullptr;
    if (ready(step, frame, object)) {
        const Outcome outcome = act(step, object, frame);
        if (outcome == Outcome::Failed) return;
        if (outcome == Outcome::Done) {
            // All that was remembered about the finished step is cleared, so the next one starts
            // with its own timeout, sighting and obstacle message.
            ++nextStep_;
            stepSince_.reset();
            seen_.reset();
            unreachable_.clear();
            return;
        }
    }
    // Reached when the step was not ready or act() returned Wait. With a timeout of 5, a step
    // first tried at 12.0 s stops in the first frame at or after 17.0 s.
    if (now() - *stepSince_ < step.timeout) return;
    stop("timed out after " + std::to_string(static_cast<int>(step.timeout)) + " s" +
         (unreachable_.empty() ? "" : ": " + unreachable_));
}

bool ScriptedInput::loadFile(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) return error = "cannot open the input script " + file, false;
    // The last argument turns exceptions off; a syntax error then gives a discarded value, which
    // is tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return error = file + ": not valid JSON", false;
    if (!load(j, error)) return error = file + ": " + error, false;
    return true;
}

void ScriptedInput::add(Event event) {
    // upper_bound puts the event after those already there for its frame, so events of one frame
    // are played in the order they were added. Both this search and the one in feed() need events_
    // sorted by frame.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.frame,
                               [](long long f, const Event& e) { return f < e.frame; });
    events_.insert(at, std::move(event));
}

// Covers only what is scheduled so far: a step adds its events when it runs, so the value can
// still grow.
long long ScriptedInput::lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

void ScriptedInput::feed(long long frame) {
    // First the steps, so that a touch they start lands this frame, on the screen they checked.
    playSteps(frame);
    std::vector<int> canceled;
    bool pointersMoved = false;
    // Finds the first event of this frame. Events of frames already past are skipped, so one added
    // for an earlier frame would not be played.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const Event& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        const Event& e = *it;
        auto pointer = std::find_if(down_.begin(), down_.end(), [&](const Input::Pointer& p) { return p.id == e.id; });
        pointersMoved = pointersMoved || e.kind == Event::Kind::Down || e.kind == Event::Kind::Move ||
                        e.kind == Event::Kind::Up || e.kind == Event::Kind::Cancel;
        switch (e.kind) {
            case Event::Kind::Down:
            case Event::Kind::Move:
                // A move for an id that is not down puts it down, so down and move share this
                // code.
                if (pointer != down_.end())
                    pointer->position = e.position;
                else
                    down_.push_back({e.id, e.position});
                break;
            case Event::Kind::Cancel:
                canceled.push_back(e.id);
                // A canceled pointer must also leave down_, or it would still be reported as held.
                [[fallthrough]];
            case Event::Kind::Up:
                if (pointer != down_.end()) down_.erase(pointer);
                break;
            case Event::Kind::KeyDown:
                Input::setKey(e.key, true);
                break;
            case Event::Kind::KeyUp:
                Input::setKey(e.key, false);
                break;
            case Event::Kind::Text:
                Input::addText(e.text);
                break;
            case Event::Kind::Hover:
                Input::setMouse(e.position, false, false, false);
                break;
        }
        // Pointer 0 also drives the mouse with its left button held, so code that reads the mouse
        // sees the same touch.
        if (e.id == 0 && (e.kind == Event::Kind::Down || e.kind == Event::Kind::Move))
            Input::setMouse(e.position, true, false, false);
        // An up event needs no position: the button is let go where the mouse was in the last
        // frame, which Input still reports because nextFrame() has not run yet.
        if (e.id == 0 && (e.kind == Event::Kind::Up || e.kind == Event::Kind::Cancel))
            Input::setMouse(Input::mousePosition(), false, false, false);
    }
    // While the script has no touch of its own, the window's pointers stay as they are.
    if (pointersMoved || !down_.empty()) Input::setPointers(down_, std::move(canceled));
}

}  // namespace engine
