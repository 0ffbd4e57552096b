/*
 * Keeps all input in one static State with two halves: what the source has fed so far, and what
 * the game reads during the frame. The feeding calls touch the first half, and nextFrame() moves
 * it into the second after keeping the last frame's values as the previous ones. Down and up
 * edges, axis movement and touch phases come from comparing the two frames. What is fed therefore
 * stays unseen until nextFrame(), and calling that twice in a frame would lose the edges.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

struct State {
    // Fed by the source.
    std::vector<Input::Pointer> pointers;
    std::vector<int> canceled;
    std::vector<Input::Pointer> taps;
    // Buttons pressed and released between two frames; `buttons` alone would already read up again
    // and the click would be lost.
    std::array<bool, 3> clicks{};
    Vector2 mouse;
    bool mouseSeen = false;
    std::array<bool, 3> buttons{};
    float wheel = 0;
    std::unordered_set<int> keys;
    std::string text;
    bool hasKeyboard = false;
    bool mousePresent = false;

    // This frame.
    std::vector<Touch> touches;
    // The pointers still down after the last nextFrame(), in the order they went down. Phases,
    // movement and touch order are all worked out against this list.
    std::vector<Input::Pointer> previous;
    Vector2 frameMouse, previousMouse;
    std::array<bool, 3> frameButtons{}, previousButtons{};
    float frameWheel = 0;
    std::unordered_set<int> frameKeys, previousKeys;
    std::string frameText;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

KeyCode keyCodeFromName(std::string_view name) {
    std::string n(name);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes of a UTF-8 name can be where char is signed.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    // Letters and digits have their character code as KeyCode, so "Q" becomes 'q' and needs no
    // table entry.
    if (n.size() == 1 && ((n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9')))
        return static_cast<KeyCode>(n[0]);
    struct Named {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Named names[] = {
        {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},        {"escape", KeyCode::Escape},  {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},       {"up", KeyCode::UpArrow},     {"down", KeyCode::DownArrow},
        {"right", KeyCode::RightArrow},    {"left", KeyCode::LeftArrow},
    };
    for (const Named& k : names)
        if (k.name == n) return k.key;
    return KeyCode::None;
}

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::getTouch(int index) {
    const auto& t = state().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

const std::vector<Touch>& Input::touches() { return state().touches; }

bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && state().frameButtons[b]; }
bool Input::getMouseButtonDown(int b) {
    return b >= 0 && b < 3 && state().frameButtons[b] && !state().previousButtons[b];
}
bool Input::getMouseButtonUp(int b) {
    return b >= 0 && b < 3 && !state().frameButtons[b] && state().previousButtons[b];
}
Vector2 Input::mousePosition() { return state().frameMouse; }

float Input::getAxis(std::string_view name) {
    const State& s = state();
    // Moving from x 100 to x 120 within a frame gives 2.0.
    if (name == "Mouse X") return (s.frameMouse.x - s.previousMouse.x) * 0.1f;
    if (name == "Mouse Y") return (s.frameMouse.y - s.previousMouse.y) * 0.1f;
    if (name == "Mouse ScrollWheel") return s.frameWheel * 0.1f;
    return 0;
}

bool Input::getKey(KeyCode key) { return state().frameKeys.contains(static_cast<int>(key)); }
bool Input::getKeyDown(KeyCode key) {
    return state().frameKeys.contains(static_cast<int>(key)) && !state().previousKeys.contains(static_cast<int>(key));
}
bool Input::getKeyUp(KeyCode key) {
    return !state().frameKeys.contains(static_cast<int>(key)) && state().previousKeys.contains(static_cast<int>(key));
}
const std::string& Input::inputString() { return state().frameText; }
bool Input::hasKeyboard() { return state().hasKeyboard; }
bool Input::mousePresent() { return state().mousePresent; }

void Input::setPointers(std::vector<Pointer> down, std::vector<int> canceled) {
    state().pointers = std::move(down);
    state().canceled = std::move(canceled);
}
void Input::addTap(Pointer pointer) { state().taps.push_back(pointer); }
void Input::addClick(int button) {
    if (button >= 0 && button < 3) state().clicks[button] = true;
}
void Input::setMouse(Vector2 position, bool left, bool right, bool middle) {
    State& s = state();
    // nextFrame() copies frameMouse to previousMouse before it takes the new position, so a first
    // report at (400, 300) gives both the same value and the axes read 0.
    if (!s.mouseSeen) s.frameMouse = position;  // no jump of the axes on the first report
    s.mouseSeen = true;
    s.mouse = position;
    s.buttons = {left, right, middle};
}
void Input::addWheel(float notches) { state().wheel += notches; }
void Input::setKey(KeyCode key, bool down) {
    if (down)
        state().keys.insert(static_cast<int>(key));
    else
        state().keys.erase(static_cast<int>(key));
}
void Input::addText(std::string_view utf8) { state().text += utf8; }
void Input::setHasKeyboard(bool on) { state().hasKeyboard = on; }
void Input::setMousePresent(bool on) { state().mousePresent = on; }

void Input::nextFrame() {
    State& s = state();
    // A tap is down for this frame only: absent from the next frame's pointers, it ends there.
    std::vector<Pointer> down = s.pointers;
    // A tap whose id is already held down is dropped, since two touches with one id could not be
    // told apart in the next frame.
    for (const Pointer& t : s.taps)
        if (std::none_of(down.begin(), down.end(), [&](const Pointer& p) { return p.id == t.id; })) down.push_back(t);
    s.taps.clear();
    std::vector<Touch> touches;
    for (const Pointer& p : down) {
        auto was = std::find_if(s.previous.begin(), s.previous.end(), [&](const Pointer& q) { return q.id == p.id; });
        Touch t{p.id, p.position, {}, TouchPhase::Began};
        if (was != s.previous.end()) {
            t.deltaPosition = p.position - was->position;
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches.push_back(t);
    }
    // A pointer that has gone is reported one last time, at its last known position and with no
    // movement.
    for (const Pointer& q : s.previous) {
        bool still = std::any_of(down.begin(), down.end(), [&](const Pointer& p) { return p.id == q.id; });
        if (still) continue;
        bool canceled = std::find(s.canceled.begin(), s.canceled.end(), q.id) != s.canceled.end();
        touches.push_back({q.id, q.position, {}, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
    }
    // Fingers keep the order in which they went down.
    std::stable_sort(touches.begin(), touches.end(), [&](const Touch& a, const Touch& b) {
        // The rank is the place in the previous list, and new pointers share the rank after its
        // end. With 4 and 7 down before and 9 and 7 down now, the order is 4 (ended), 7, 9. The
        // stable sort leaves several new pointers in the order they were fed.
        auto rank = [&](int id) {
            auto it = std::find_if(s.previous.begin(), s.previous.end(), [&](const Pointer& q) { return q.id == id; });
            return it == s.previous.end() ? s.previous.size() : static_cast<std::size_t>(it - s.previous.begin());
        };
        return rank(a.fingerId) < rank(b.fingerId);
    });
    s.touches = std::move(touches);
    std::vector<Pointer> ordered;
    // Ended and canceled touches are left out here, otherwise they would end again in the next
    // frame.
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            ordered.push_back({t.fingerId, t.position});
    s.previous = std::move(ordered);
    s.canceled.clear();

    s.previousMouse = s.frameMouse;
    s.frameMouse = s.mouse;
    s.previousButtons = s.frameButtons;
    // A click holds the button for this one frame; with clicks cleared below, the next frame shows
    // the up edge.
    for (std::size_t b = 0; b < s.buttons.size(); ++b) s.frameButtons[b] = s.buttons[b] || s.clicks[b];
    s.clicks = {};
    s.frameWheel = s.wheel;
    s.wheel = 0;
    s.previousKeys = s.frameKeys;
    s.frameKeys = s.keys;
    s.frameText = std::move(s.text);
    // A moved-from string has an unspecified value, so it is emptied before more text is appended.
    s.text.clear();
}

// Whether a keyboard and a mouse exist describes the device and not the input, so both flags
// survive. mouseSeen is cleared too, so the next mouse report again causes no axis jump.
void Input::reset() {
    bool keyboard = state().hasKeyboard, mouse = state().mousePresent;
    state() = State{};
    state().hasKeyboard = keyboard;
    state().mousePresent = mouse;
}

}  // namespace engine
