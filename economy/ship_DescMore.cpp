/*
 * Finds the record window by its instance name "GetOrderMain(Clone)" and empties its ShipDescMore
 * reference; with no such window the press does nothing.
 */
#include "economy/ship_DescMore.h"

#include "economy/GetOrderMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void ship_DescMore::ButtonClick() {
    engine::GameObject* record = engine::GameObject::find("GetOrderMain(Clone)");
    if (auto* main = record ? record->getComponent<GetOrderMain>() : nullptr) main->ShipDescMore.reset();
}

void ship_DescMore::bind(engine::TypeBuilder<ship_DescMore>& type) {
    type.method("ButtonClick", &ship_DescMore::ButtonClick);
}
