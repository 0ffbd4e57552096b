#pragma once

#include <cstdint>
#include <string>

#include "engine/draw/Sprite.h"

// The capsule prize display on the object "prop_get_manager"; it shows the prize and grants
// it through the hub's get_prop; the prize wheel's pop-up flies the won prop's picture to the
// creature's slot.
class gift_sprite_changePort {
public:
    virtual ~gift_sprite_changePort() = default;
    // The drawn row's code grants the prop; its name and description are only shown.
    virtual void change_spr(const std::string& code, const std::string& name, const std::string& description,
                            std::int32_t candidates, std::int32_t saveLocation) = 0;
    virtual std::int32_t save_pos() const = 0;
    virtual engine::SpritePtr get_prop() const = 0;
};
