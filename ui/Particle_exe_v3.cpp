/*
 * Pulls a burst of particles, one after another, to the object named by Objname and enlarges that
 * object with each arrival. start() sizes the particles and sets two deadlines: time opens the
 * pull and d_time ends the whole effect. Each update() reads the particles into a buffer, changes
 * them there and hands them back with setParticles().
 */
#include "ui/Particle_exe_v3.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "state/earth_sql.h"
#include "ui/Easing.h"
#include "ui/ParticleSizing.h"
#include "ui/audio_soundEffect.h"

void Particle_exe_v3::start() {
    particleSystem_ = getComponent<engine::ParticleSystem>();
    engine::ParticleSystem* ps = particleSystem_.get();
    target = engine::GameObject::find(Objname);
    if (!ps || !target) {
        // Without a particle system or a target there is nothing to animate, so the whole object
        // goes.
        engine::destroy(gameObject());
        return;
    }
    Particles.reserve(static_cast<std::size_t>(ps->maxParticles));
    float now = static_cast<float>(engine::Time::time());
    time = now + 1;
    // The pull starts 1 s after start() and the object is destroyed 7 s after it, which leaves 6 s
    // for the flight.
    d_time = now + 7;
    float s = ui::depthSize(transform()->position().z, size, size_2);
    if (earth_sql::DebugApear) engine::Log::info(s);
    int n = ps->getParticles(Particles);
    for (auto& p : Particles) p.startSize = s;
    ps->startSize = {s * 1.5f, s * 1.5f};
    ps->setParticles(Particles, n);
}

void Particle_exe_v3::update() {
    engine::ParticleSystem* ps = particleSystem_.get();
    engine::GameObject* t = target.get();
    float now = static_cast<float>(engine::Time::time());
    if (!ps || !t || now <= time) return;
    int n = ps->getParticles(Particles);
    bool world = ps->simulationSpace == engine::ParticleSpace::World;
    // The target is brought into the space the particles are simulated in, so positions can be
    // eased and compared directly.
    engine::Vector3 to = ui::intoSystemSpace(*transform(), world, t->transform()->position());
    // Saved before the loop because each arrival lowers maxParticles, which would otherwise cut
    // the loop short.
    int limit = ps->maxParticles;
    for (int i = 0; i < limit && i < n; ++i) {
        engine::Particle& p = Particles[static_cast<std::size_t>(i)];
        // Departures are staggered by 0.1 s per index: particle 5 leaves 0.5 s after the pull
        // opens.
        if (now > time + 0.1f * static_cast<float>(i)) p.position = ui::easeToward(p.position, to, 0.2f);
        p.startSize = ui::depthSize(p.position.z, size, size_2);
        if (engine::Vector3::distance(p.position, to) < dis) {
            p.remainingLifetime = 0;
            ps->maxParticles -= 1;
            // Growth compounds: two arrivals in one frame give 1.4 × 1.4 = 1.96 times the scale.
            t->transform()->setLocalScale(t->transform()->localScale() * 1.4f);
            // The counter lets only the first arrival play the sound.
            if (audio_play_time == 0) {
                audio_soundEffect::play(audio_soundEffect::SoundName::ExeGet);
                ++audio_play_time;
            }
        }
    }
    ps->setParticles(Particles, n);
    // The deadline holds even when some particles are still on their way.
    if (now > d_time) engine::destroy(gameObject());
}

void Particle_exe_v3::bind(engine::TypeBuilder<Particle_exe_v3>& type) {
    type.field("Objname", &Particle_exe_v3::Objname)
        .field("size", &Particle_exe_v3::size)
        .field("size_2", &Particle_exe_v3::size_2)
        .field("dis", &Particle_exe_v3::dis);
}
