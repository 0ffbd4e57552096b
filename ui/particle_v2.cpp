/*
 * Pulls the particles into the target one after another from 1 s after the start, and destroys the
 * object once 7 s have passed, even if particles remain. start finds the target and sizes the
 * particles already alive; update then edits a copy of them each frame and writes it back.
 */
#include "ui/particle_v2.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "ui/Easing.h"
#include "ui/ParticleSizing.h"
#include "ui/audio_soundEffect.h"

void particle_v2::start() {
    particleSystem_ = getComponent<engine::ParticleSystem>();
    target = engine::GameObject::find("Elf");
    if (!target) target = engine::GameObject::find("AngleNuru");
    // The animator is taken from the target's parent, not from the target itself; without a parent
    // no trigger is played.
    if (engine::GameObject* t = target.get())
        if (engine::Transform* parent = t->transform()->parent())
            ani = parent->gameObject()->getComponent<engine::Animator>();
    float now = static_cast<float>(engine::Time::time());
    time = now + 1;
    d_time = now + 7;
    engine::ParticleSystem* ps = particleSystem_.get();
    if (!ps) return;
    float s = ui::depthSize(transform()->position().z, size, size_2);
    int n = ps->getParticles(Particles);
    for (auto& p : Particles) p.startSize = s;
    // Particles already alive get s, while the system's start size becomes 1.5 times that: an s of
    // 2 gives 3. update sizes them by their own depth once the pull begins.
    ps->startSize = {s * 1.5f, s * 1.5f};
    ps->setParticles(Particles, n);
}

void particle_v2::update() {
    float now = static_cast<float>(engine::Time::time());
    if (now > d_time) {
        engine::destroy(gameObject());
        return;
    }
    engine::ParticleSystem* ps = particleSystem_.get();
    engine::GameObject* t = target.get();
    if (!ps || !t || now <= time) return;
    int n = ps->getParticles(Particles);
    engine::Vector3 to = ui::intoSystemSpace(*transform(), ps->simulationSpace == engine::ParticleSpace::World,
                                             t->transform()->position());
    int limit = ps->maxParticles;
    for (int i = 0; i < limit && i < n; ++i) {
        engine::Particle& p = Particles[static_cast<std::size_t>(i)];
        // Particle i waits a further 0.1 * i seconds: with a start at 10 s, `time` is 11 and
        // particle 5 moves once the clock passes 11.5.
        if (now > time + 0.1f * static_cast<float>(i)) p.position = ui::easeToward(p.position, to, 0.2f);
        p.startSize = ui::depthSize(p.position.z, size, size_2);
        // dis is the arrival radius. At its default of 0 no particle arrives, because a distance
        // is never below 0.
        if (engine::Vector3::distance(p.position, to) < dis) {
            p.remainingLifetime = 0;
            ps->maxParticles -= 1;
            if (engine::Animator* a = ani.get()) a->setTrigger("go");
            if (audio_play_time == 0) {
                audio_soundEffect::play(audio_soundEffect::SoundName::ExeGet);
                ++audio_play_time;
            }
        }
    }
    ps->setParticles(Particles, n);
}

void particle_v2::bind(engine::TypeBuilder<particle_v2>& type) {
    type.field("size", &particle_v2::size).field("size_2", &particle_v2::size_2).field("dis", &particle_v2::dis);
}
