/*
 * Passes a change of visibility on to the object's components, and does nothing when the state
 * repeats.
 */
#include "engine/Renderer.h"

#include "engine/GameObject.h"

namespace engine {

void Renderer::markVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (GameObject* g = gameObject())
        for (const auto& c : g->components()) c->sendVisibility(visible);
}

}  // namespace engine
