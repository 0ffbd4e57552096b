/*
 * Runs a fixed order each frame: feed, nextFrame(), then a draw list built from the current camera
 * for EventSystem, so touches are matched against the layout as it stands before the updates.
 */
#include "engine/input/InputSystem.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void InputSystem::beforeUpdate() {
    ++frame_;
    if (source_) source_->feed(frame_);
    Input::nextFrame();
    Camera* cam = Camera::main();
    CameraView view;
    if (cam) view = cam->view();
    list_.build(cam ? &view : nullptr, Screen::width(), Screen::height());
    EventSystem::process(list_);
}

void InputSystem::sceneLoaded() { EventSystem::reset(); }

}  // namespace engine
