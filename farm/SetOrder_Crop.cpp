/*
 * Sets the crop's sorting order once at start from its parent's name.
 */
#include "farm/SetOrder_Crop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"

int SetOrder_Crop::orderOf(char plot) {
    // With the plots numbered in rows of three, each group is one diagonal of the grid, from 7 at
    // the front to 3 at the back, 10 apart.
    switch (plot) {
        case '7':
            return 100;
        case '4':
        case '8':
            return 90;
        case '1':
        case '5':
        case '9':
            return 80;
        case '2':
        case '6':
            return 70;
        case '3':
            return 60;
        default:
            return 0;
    }
}

void SetOrder_Crop::start() {
    engine::Transform* parent = transform()->parent();
    const std::string& name = parent ? parent->gameObject()->name() : std::string();
    // Only the last character counts, so a name ending in 12 is treated as plot 2.
    GetInt = name.empty() ? std::string() : name.substr(name.size() - 1);
    const int order = orderOf(GetInt.empty() ? '\0' : GetInt[0]);
    if (engine::SpriteRenderer* sprite = getComponent<engine::SpriteRenderer>(); sprite && order != 0)
        sprite->sortingOrder = order;
}

void SetOrder_Crop::bind(engine::TypeBuilder<SetOrder_Crop>& type) { type.field("GetInt", &SetOrder_Crop::GetInt); }
