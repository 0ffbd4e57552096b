/*
 * Resets the mask canvas to ui::kIdleMaskOrder on each update that finds the mask image disabled.
 * Other code reads and raises the order through the port.
 */
#include "ui/block_massk_can.h"

#include "engine/core/GameObject.h"
#include "ui/SceneObjects.h"

void block_massk_can::start() {
    if (engine::Transform* first = transform()->child(0)) img = first->gameObject()->getComponent<engine::Image>();
    canvas = getComponent<engine::Canvas>();
}

void block_massk_can::update() {
    engine::Image* mask = img.get();
    engine::Canvas* c = canvas.get();
    if (mask && c && !mask->enabled()) c->sortingOrder = ui::kIdleMaskOrder;
}

int block_massk_can::sortingOrder() const {
    // The canvas is looked up here instead of taken from the cached reference, so the port also
    // answers before start() has run.
    engine::Canvas* c = getComponent<engine::Canvas>();
    return c ? c->sortingOrder : ui::kIdleMaskOrder;
}

void block_massk_can::setSortingOrder(int order) {
    if (engine::Canvas* c = getComponent<engine::Canvas>()) c->sortingOrder = order;
}
