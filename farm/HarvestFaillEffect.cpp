#include "farm/HarvestFaillEffect.h"

void HarvestFaillEffect::start() {
    if (!particleSystem) particleSystem = getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = particleSystem.get(); ps && !Img.empty()) ps->addSprite(Img);
}
