/*
 * Keeps one process-wide screen state. A requested resolution waits there until the backend takes
 * it; width() and height() change only when setSize() reports a new size.
 */
#include "engine/draw/Screen.h"

namespace engine {

namespace {
struct State {
    int width = 720, height = 1280;
    bool fullScreen = false;
    bool requested = false;
    int requestedWidth = 0, requestedHeight = 0;
    std::string model;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
bool Screen::fullScreen() { return state().fullScreen; }

// A later request replaces one not yet taken. The full-screen flag changes at once, and the
// refresh rate is ignored.
void Screen::setResolution(int width, int height, bool fullScreen, int) {
    if (width <= 0 || height <= 0) return;
    State& s = state();
    s.requested = true;
    s.requestedWidth = width;
    s.requestedHeight = height;
    s.fullScreen = fullScreen;
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    state().width = width;
    state().height = height;
}

// Hands out each request once: the next call returns false and leaves both outputs untouched.
bool Screen::takeRequestedResolution(int& width, int& height) {
    State& s = state();
    if (!s.requested) return false;
    s.requested = false;
    width = s.requestedWidth;
    height = s.requestedHeight;
    return true;
}

const std::string& Screen::deviceModel() { return state().model; }
void Screen::setDeviceModel(std::string model) { state().model = std::move(model); }

void Screen::reset() { state() = State{}; }

}  // namespace engine
