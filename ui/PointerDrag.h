#pragma once
// The drag of the panels' strips, lists and carousels: the mouse on the desktop, one finger
// (scaled by the screen's touch speed) on a phone, nothing with no finger or several.
namespace engine {
class GameObject;
}

namespace ui {

// How far the pointer moved sideways this frame, in the strip's local units.
float sidewaysDragStep();

// Moves the strip sideways by this frame's step; nothing for a missing strip.
void dragSideways(engine::GameObject* strip);

// Moves the list up or down by this frame's step; nothing for a missing list.
void dragUpright(engine::GameObject* list);

}  // namespace ui
