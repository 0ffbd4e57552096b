/*
 * Passes visibility changes on to the object's components and registers the shared renderer
 * fields.
 */
#include "engine/draw/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

void Renderer::markVisible(bool visible) {
    if (visible == visible_) return;
    // Stored before the components are told, so isVisible() already gives the new value inside
    // their handlers.
    visible_ = visible;
    if (GameObject* g = gameObject())
        for (const auto& c : g->components()) c->sendVisibility(visible);
}

void Renderer::bind(TypeBuilder<Renderer>& type) {
    type.field("sortingLayerName", &Renderer::sortingLayerName)
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("material", &Renderer::material);
}

}  // namespace engine
