/*
 * Fills the prize popup for a drawn prop: it hands the code to earth_sql_battle::get_prop, loads
 * the picture named by the start of the code, and writes name and description into objects found
 * by name. Missing objects or components are skipped, so the code is passed on even when there is
 * no popup to fill.
 */
#include "minigames/gift_sprite_change.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/earth_sql_battle.h"
#include "ui/text_typewriter.h"

std::string gift_sprite_change::pictureName(const std::string& code) {
    // The seventh character belongs to the picture name only if it is a digit: "abcdef1x" gives
    // "abcdef1", but "abcdefx" gives "abcdef". A code shorter than six characters comes back
    // whole, since substr stops at its end.
    const bool twoDigits = code.size() >= 7 && code[6] >= '0' && code[6] <= '9';
    return code.substr(0, twoDigits ? 7 : 6);
}

void gift_sprite_change::change_spr(const std::string& code, const std::string& name, const std::string& description,
                                    std::int32_t candidates, std::int32_t saveLocation) {
    save_pos_ = saveLocation;
    engine::Log::debug("capsule draw among ", candidates);
    earth_sql_battle::get_prop(code);
    get_prop_ = engine::SpriteLoader::load("prop/" + pictureName(code));
    if (engine::GameObject* shown = engine::GameObject::find("prop_sprite")) {
        if (auto* picture = shown->getComponent<engine::SpriteRenderer>()) picture->sprite = get_prop_;
        // The popup on the interface shows it through its image.
        if (auto* picture = shown->getComponent<engine::Image>()) picture->sprite = get_prop_;
    }
    if (engine::GameObject* label = engine::GameObject::find("prop_name"))
        if (auto* t = label->getComponent<engine::Text>()) t->text = name + " X1";
    if (engine::GameObject* label = engine::GameObject::find("prop_desc"))
        if (auto* t = label->getComponent<engine::Text>())
            startRoutine(text_typewriter::text_typewrite(description, t));
}

void gift_sprite_change::bind(engine::TypeBuilder<gift_sprite_change>& type) {
    type.field("get_prop", &gift_sprite_change::get_prop_)
        .field("save_pos", &gift_sprite_change::save_pos_)
        .field("prop", &gift_sprite_change::prop);
}
