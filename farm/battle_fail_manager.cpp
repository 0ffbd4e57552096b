/*
 * Writes the fruit loss once, when the panel starts, from drop_time of the drop_crop on
 * "NOTIAN_V3"; later changes are not shown. If that object or component is not found, the loss
 * reads 0.
 */
#include "farm/battle_fail_manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "farm/drop_crop.h"

void battle_fail_manager::start() {
    engine::GameObject* field = engine::GameObject::find("NOTIAN_V3");
    auto* taken = field ? field->getComponent<drop_crop>() : nullptr;
    if (engine::Text* text = fruitCount.get()) text->text = "水果損失 -" + std::to_string(taken ? taken->drop_time : 0);
}

void battle_fail_manager::bind(engine::TypeBuilder<battle_fail_manager>& type) {
    type.field("fruitCount", &battle_fail_manager::fruitCount)
        .field("failText", &battle_fail_manager::failText)
        .field("nubu", &battle_fail_manager::nubu);
}
