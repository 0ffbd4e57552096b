/*
 * Reads the rain switch once at start, then follows the particles' emission rate every frame.
 */
#include "ui/sound_check.h"

#include "engine/core/GameObject.h"
#include "state/earth_sql.h"
#include "ui/ports/print_EtcPort.h"

void sound_check::start() {
    audio = getComponent<engine::AudioSource>();
    particle = getComponent<engine::ParticleSystem>();
    if (engine::GameObject* hub = engine::GameObject::find("Game_manager")) GetEtc = hub->getComponent<print_EtcPort>();
    if (engine::AudioSource* a = audio.get()) a->setEnabled(earth_sql::LoadLoacalInfo().RainEffect);
}

void sound_check::update() {
    engine::AudioSource* a = audio.get();
    engine::ParticleSystem* p = particle.get();
    // Volume is muted rather than the source stopped, so the sound can return without a new
    // play().
    if (a && p) a->volume = p->rateOverTimeMultiplier > 0 ? 1.0f : 0.0f;
}
