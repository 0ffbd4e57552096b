/*
 * Resets each layer's statics one after another, the core's last, by calling every class's own
 * reset or, where there is none, its setter with a null.
 */
#include "engine/EngineStatics.h"

#include "engine/core/CoreStatics.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void resetStatics() {
    Input::reset();
    DevelopmentKeys::reset();
    EventSystem::reset();
    Screen::reset();
    Text::setDefaultFont(nullptr);
    SpriteLoader::set(nullptr);
    SortingLayer::reset();
    resetCoreStatics();
}

}  // namespace engine
