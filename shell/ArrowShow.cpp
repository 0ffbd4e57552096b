/*
 * Sets the arrow image's enabled flag anew every frame from the list object's own active flag and
 * child count: four children show it, three hide it.
 */
#include "shell/ArrowShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void ArrowShow::update() {
    auto* image = gameObject()->getComponent<engine::Image>();
    if (!image) return;
    engine::GameObject* view = ItemView.get();
    image->setEnabled(view && view->activeSelf() && view->transform()->childCount() > 3);
}

void ArrowShow::bind(engine::TypeBuilder<ArrowShow>& type) { type.field("ItemView", &ArrowShow::ItemView); }
