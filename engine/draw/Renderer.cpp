#include "engine/draw/Renderer.h"

#include "engine/core/GameObject.h"

namespace engine {

void Renderer::markVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (GameObject* g = gameObject())
        for (const auto& c : g->components()) c->sendVisibility(visible);
}

}  // namespace engine
