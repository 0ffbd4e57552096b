/*
 * Passes two argument-free calls on to the particle system, which is looked up anew each time;
 * without one, nothing happens. bind() registers both methods by name.
 */
#include "ui/LightStop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/particles/ParticleSystem.h"

void LightStop::PlayParticle() {
    if (auto* ps = getComponent<engine::ParticleSystem>()) ps->play();
}

void LightStop::StopParticle() {
    if (auto* ps = getComponent<engine::ParticleSystem>()) ps->stop();
}

void LightStop::bind(engine::TypeBuilder<LightStop>& type) {
    type.method("PlayParticle", &LightStop::PlayParticle).method("StopParticle", &LightStop::StopParticle);
}
