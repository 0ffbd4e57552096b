/*
 * Scans the engine's objects on each call and caches nothing, so a changed Priority counts from
 * the next call.
 */
#include "engine/draw/VirtualCamera.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace engine {

VirtualCamera* VirtualCamera::live() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    VirtualCamera* best = nullptr;
    for (const auto& g : e->objects()) {
        if (!g->activeInHierarchy() || g->isBeingDestroyed()) continue;
        // The strict comparison keeps the earlier of equals: of 5, 5 and 3 the first 5 wins.
        for (VirtualCamera* v : g->getComponents<VirtualCamera>())
            if (v->enabled() && (!best || v->Priority > best->Priority)) best = v;
    }
    return best;
}

void VirtualCamera::bind(TypeBuilder<VirtualCamera>& type) { type.field("Priority", &VirtualCamera::Priority); }

}  // namespace engine
