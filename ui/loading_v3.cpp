/*
 * Hands one sorting order to each particle system that the search from this object returns.
 */
#include "ui/loading_v3.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void loading_v3::setParticleSortingOrder(int order) {
    for (auto* particles : getComponentsInChildren<engine::ParticleSystem>(true)) particles->sortingOrder = order;
}
