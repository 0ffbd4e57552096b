/*
 * Drains SDL's event queue once per feed and turns it into the state and one-time events that
 * Input takes. Mouse and finger events first update members that last from feed to feed; after the
 * queue is empty these are sent as one set of pointers and buttons. Presses that begin and end
 * within one feed would be missing from that set, so they are sent as taps or clicks while the
 * queue is read. The script is fed last, on top of the result.
 */
#include "engine/backend/SdlEventSource.h"

#include <SDL.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/backend/SdlPainter.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

KeyCode keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>('a' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>('0' + (k - SDLK_0));
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

int buttonIndex(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}

}  // namespace

SdlEventSource::SdlEventSource(SdlPainter& painter, std::unique_ptr<InputSource> script)
    : painter_(painter), script_(std::move(script)) {
    Input::setHasKeyboard(true);
    Input::setMousePresent(true);
    SDL_StartTextInput();
}

// Turns the y axis over and allows for windows whose pixels are denser than their coordinates. In
// an 800x600 window with 1600x1200 output both factors are 2, so (100, 50) becomes (200, 1100).
Vector2 SdlEventSource::toScreen(float x, float y) const {
    PixelSize out = painter_.size();
    // With a resolution of its own the renderer already reports events in it.
    if (!(out == painter_.outputSize())) return {x, static_cast<float>(out.h) - y};
    int ww = out.w, wh = out.h;
    if (SDL_Window* w = painter_.sdlWindow()) SDL_GetWindowSize(w, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(out.w) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(out.h) / static_cast<float>(wh) : 1;
    return {x * sx, static_cast<float>(out.h) - y * sy};
}

void SdlEventSource::feed(long long frame) {
    SDL_Event e;
    PixelSize out = painter_.size();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (Engine* eng = Engine::current()) eng->quit();
                break;
            case SDL_MOUSEMOTION:
                // SDL also reports touches as mouse events; letting those through would count a
                // finger twice, as touch 0 and as its own touch.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    mouse_ = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                mouse_ = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (int b = buttonIndex(e.button.button); b >= 0) {
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    if (down) {
                        // Stays set until the feed ends, so the release can tell a press from this
                        // feed from one that an earlier feed already passed on.
                        pressedThisFeed_[b] = true;
                        if (b == 0) pressedAt_ = mouse_;
                    } else if (pressedThisFeed_[b]) {
                        Input::addClick(b);
                        if (b == 0) Input::addTap({0, pressedAt_});
                    }
                    buttons_[b] = down;
                }
                break;
            case SDL_MOUSEWHEEL:
                Input::addWheel(static_cast<float>(e.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION: {
                // Finger positions come as fractions of the window from the top left: y 0.25 on
                // 800 rows gives 600 from the bottom.
                Vector2 p{e.tfinger.x * static_cast<float>(out.w), (1 - e.tfinger.y) * static_cast<float>(out.h)};
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it == fingers_.end()) {
                    fingers_[e.tfinger.fingerId] = {nextFinger_++, p};
                    fingersBegun_.insert(e.tfinger.fingerId);
                } else
                    it->second.second = p;
                break;
            }
            case SDL_FINGERUP:
                if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                    // A finger that went down in an earlier feed has been seen as a pointer, so
                    // its release sends no tap.
                    if (fingersBegun_.count(e.tfinger.fingerId)) Input::addTap({it->second.first, it->second.second});
                    fingers_.erase(it);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyCode k = keyOf(e.key.keysym.sym); k != KeyCode::None) Input::setKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::addText(e.text.text);
                break;
            default:
                break;
        }
    }
    for (bool& pressed : pressedThisFeed_) pressed = false;
    fingersBegun_.clear();
    // Ids start again at 1 once no finger is down; restarting earlier could give two fingers the
    // same id.
    if (fingers_.empty()) nextFinger_ = 1;
    std::vector<Input::Pointer> down;
    if (buttons_[0]) down.push_back({0, mouse_});
    for (const auto& [sdlId, finger] : fingers_) down.push_back({finger.first, finger.second});
    Input::setPointers(std::move(down));
    Input::setMouse(mouse_, buttons_[0], buttons_[1], buttons_[2]);
    if (script_) script_->feed(frame);
}

}  // namespace engine
