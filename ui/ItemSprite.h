#pragma once
// ItemSprite: the picture record of a village room, a data file under assets/resources/
// ({"RoomItem": sprite path, "AddX": how far its side walls move out}).
#include <memory>
#include <string_view>

#include "engine/draw/Sprite.h"

namespace engine {
class Resources;
}

struct ItemSprite {
    engine::SpritePtr RoomItem;
    float AddX = 0;

    static std::shared_ptr<ItemSprite> loadResource(const engine::Resources& resources, std::string_view path);
};
