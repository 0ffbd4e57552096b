#pragma once
// AudioListener: marks the object that hears the scene (the main camera's). Sounds are
// not placed in space, so it carries no settings.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
