#pragma once
// How the battle report panels come and go: each starts at a hidden scale and shows itself
// 0.2 s later, its own squeeze animation easing it to (1, 1, 1); a removed panel shrinks away
// again and is destroyed 1.5 s later.
#include "engine/core/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace farm {

engine::Routine FixButtonEffect(engine::Component* panel);
void removePanel(engine::GameObject& panel);

}  // namespace farm
