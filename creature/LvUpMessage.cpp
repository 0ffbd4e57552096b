/*
 * Awake reads the creature's level once and fills picture and text from it, while a routine
 * started beforehand animates the button a moment later. Closing plays the button again and adds
 * the component that removes the panel.
 */
#include "creature/LvUpMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "state/earth_sql_creature.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

std::string LvUpMessage::sprite(std::int32_t level) {
    // Level 39 is still copper, 40 to 69 silver, 70 and up gold.
    if (level <= 39) return "img/copperStar";
    if (level <= 69) return "img/silverStar";
    return "img/goldStar";
}

std::string LvUpMessage::message(std::int32_t level) {
    // These limits must stay equal to those in sprite, or the text names another metal than the
    // picture shows.
    const char* metal = level <= 39 ? "銅" : level <= 69 ? "銀" : "金";
    return std::string("您的努嚕獲得了一顆") + metal + "星\n牠的魔力與體質也會隨著增加呦";
}

engine::Routine LvUpMessage::squeezeIn() {
    co_await engine::waitSeconds(0.1f);
    // Searched for after the wait, so no button pointer is held across the suspension.
    if (auto* button = gameObject()->getComponentInChildren<button_ani_public>(true)) {
        button->o_size = {1, 1, 1};
        button->touch_pro();
    }
}

void LvUpMessage::awake() {
    startRoutine(squeezeIn());
    const std::int32_t level = earth_sql_creature::NubuLV();
    if (engine::SpriteRenderer* star = Star.get())
        star->sprite = engine::Resources::load<engine::Sprite>(sprite(level));
    if (engine::Text* label = text.get()) label->text = message(level);
}

void LvUpMessage::CloseBut() {
    if (auto* button = gameObject()->getComponentInChildren<button_ani_public>(true)) button->touch_pro();
    // The check keeps repeated presses from adding a second go_die_in_3ss, though each press still
    // plays the touch.
    if (!gameObject()->getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
}

void LvUpMessage::bind(engine::TypeBuilder<LvUpMessage>& type) {
    type.field("Star", &LvUpMessage::Star).field("text", &LvUpMessage::text).method("CloseBut", &LvUpMessage::CloseBut);
}
