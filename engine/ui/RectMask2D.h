#pragma once
// RectMask2D: clips the interface below it to its object's rectangle (scrolling strips).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
