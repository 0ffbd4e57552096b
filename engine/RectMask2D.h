#pragma once
// RectMask2D: clips the interface below it to its object's rectangle (scrolling strips).
#include "engine/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
