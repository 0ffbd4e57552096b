/*
 * Adds the picture named by Img to a particle system on start, looking on its own object when the
 * field is unset; an empty Img adds nothing.
 */
#include "farm/HarvestFaillEffect.h"

#include "engine/core/Registry.h"

void HarvestFaillEffect::start() {
    if (!particleSystem) particleSystem = getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = particleSystem.get(); ps && !Img.empty()) ps->addSprite(Img);
}

void HarvestFaillEffect::bind(engine::TypeBuilder<HarvestFaillEffect>& type) {
    type.field("particleSystem", &HarvestFaillEffect::particleSystem).field("Img", &HarvestFaillEffect::Img);
}
