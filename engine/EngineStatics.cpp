#include "engine/EngineStatics.h"

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace engine {

void resetStatics() {
    Input::reset();
    EventSystem::reset();
    Screen::reset();
    Text::setDefaultFont(nullptr);
    SpriteLoader::set(nullptr);
    SortingLayer::reset();
    Log::setSink(nullptr);
    Log::setDebugEnabled(false);
    Random::resetFallback();
}

}  // namespace engine
