#pragma once
// gift_sprite_change: the prize display on "prop_get_manager" of the prize popup. It grants the
// drawn prop, shows its picture and name and types its description.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"
#include "state/ports/gift_sprite_changePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class gift_sprite_change : public engine::Component, public gift_sprite_changePort {
public:
    static void bind(engine::TypeBuilder<gift_sprite_change>& type);

    engine::SpritePtr get_prop_;  // "get_prop" in data
    std::int32_t save_pos_ = 0;   // "save_pos" in data
    std::vector<engine::SpritePtr> prop;

    // The picture of a prop code: its code cut after the number ("prop_14_50" shows "prop_14").
    static std::string pictureName(const std::string& code);

    // gift_sprite_changePort
    void change_spr(const std::string& code, const std::string& name, const std::string& description,
                    std::int32_t candidates, std::int32_t saveLocation) override;
    std::int32_t save_pos() const override { return save_pos_; }
    engine::SpritePtr get_prop() const override { return get_prop_; }
};
