#include "ui/LightStop.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void LightStop::PlayParticle() {
    if (auto* ps = getComponent<engine::ParticleSystem>()) ps->play();
}

void LightStop::StopParticle() {
    if (auto* ps = getComponent<engine::ParticleSystem>()) ps->stop();
}
