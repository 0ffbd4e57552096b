/*
 * Runs the burst against two clock marks that start sets: until `time` the particles are left
 * alone, and from `d_time` on the object may destroy itself. In between, update copies the
 * particles out each frame, moves, sizes and retires them in the copy, and writes it back.
 */
#include "ui/particle_v1.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "ui/Easing.h"
#include "ui/ParticleSizing.h"

void particle_v1::start() {
    particle_sys = getComponent<engine::ParticleSystem>();
    // An "Elf" in the scene replaces a target set through the binding; "AngleNuru" is looked up
    // only if there is still no target.
    if (engine::GameObject* elfTarget = engine::GameObject::find("Elf")) target = elfTarget;
    if (!target) target = engine::GameObject::find("AngleNuru");
    if (engine::GameObject* obj = engine::GameObject::find("elf_obj")) {
        elf = obj->getComponent<engine::Animator>();
        elf_sound = obj->getComponent<engine::AudioSource>();
    }
    if (engine::Camera* c = engine::Camera::main()) camara = c->gameObject();
    float now = static_cast<float>(engine::Time::time());
    time = now + 0.5f;
    d_time = now + 7;
    engine::ParticleSystem* ps = particle_sys.get();
    if (ps && !fruit_name.empty() && !m) {
        ps->addSprite("fruit_false/" + fruit_name);
        m = true;
    }
}

void particle_v1::update() {
    engine::ParticleSystem* ps = particle_sys.get();
    float now = static_cast<float>(engine::Time::time());
    if (!ps) return;
    int n = ps->getParticles(particles);
    // Both conditions are needed: the count can be zero before anything was emitted, and particles
    // can still be in flight after 7 s.
    if (now > d_time && n == 0) {
        engine::destroy(gameObject());
        return;
    }
    engine::GameObject* t = target.get();
    if (!t || now <= time) return;
    engine::GameObject* creature = engine::GameObject::find("elf_obj");
    engine::Vector3 to = ui::intoSystemSpace(*transform(), ps->simulationSpace == engine::ParticleSpace::World,
                                             t->transform()->position());
    // Read once before the loop, since each arrival lowers maxParticles while the loop runs.
    int limit = ps->maxParticles;
    for (int i = 0; i < limit && i < n; ++i) {
        engine::Particle& p = particles[static_cast<std::size_t>(i)];
        // Particle i sets off 0.05 * i seconds after `time`: with a start at 10 s, `time` is 10.5
        // and particle 4 moves once the clock passes 10.7.
        if (now > time + 0.05f * static_cast<float>(i)) p.position = ui::easeToward(p.position, to, 0.1f);
        // A particle at depth exactly 0 gets size 1 and skips the arrival test for this frame.
        if (p.position.z == 0) {
            p.startSize = 1;
            continue;
        }
        p.startSize = ui::depthSize(p.position.z, size, size_3);
        if (engine::Vector3::distance(p.position, to) < 0.5f) {
            p.remainingLifetime = 0;
            ps->maxParticles -= 1;
            // The growth compounds: two arrivals scale the creature by 1.3 * 1.3 = 1.69.
            if (creature) creature->transform()->setLocalScale(creature->transform()->localScale() * 1.3f);
            if (audio_time == 0) {
                if (engine::AudioSource* s = elf_sound.get()) s->play();
                ++audio_time;
            }
        }
    }
    ps->setParticles(particles, n);
}

void particle_v1::bind(engine::TypeBuilder<particle_v1>& type) {
    type.field("target", &particle_v1::target)
        .field("fruit_name", &particle_v1::fruit_name)
        .field("size", &particle_v1::size)
        .field("size_3", &particle_v1::size_3);
}
