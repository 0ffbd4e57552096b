#pragma once
// The grocery shop panel `ui_shop_manager` as its item cards and the flying picture of a
// bought item reach it.
#include <cstdint>

#include "engine/draw/Sprite.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class ui_shop_manager_cardPort {
public:
    virtual ~ui_shop_manager_cardPort() = default;
    // The count text of the touched card.
    virtual void setGetSeedCount(engine::Text* text) = 0;
    // Its children 0 … 3 are the grow, harvest, wither and fruit count texts.
    virtual engine::GameObject* text_info() const = 0;
    // Where the buy effect starts.
    virtual void setEffect2Target(engine::Transform* from) = 0;
    virtual void setPrice(std::int32_t price) = 0;
    virtual void setPriceUnit(std::int32_t unit) = 0;
    virtual engine::Text* coin_you_have() const = 0;
    virtual std::int32_t gold_coin() const = 0;
    virtual std::int32_t farm_coin() const = 0;
    virtual engine::SpritePtr gold_coin_img() const = 0;
    virtual void drag_item_pos() = 0;
    // The bought item's count text takes the new count and grows.
    virtual void text_get_big() = 0;
};
