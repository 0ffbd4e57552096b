/*
 * Steers the particles of a system on the same object toward a target and removes each one as it
 * arrives. start() chooses the target and the flight mode and works out when the flight begins.
 * From then on update() copies the particles out, moves those already released, and writes the
 * copy back. Each arrival calls hitEffect(), whose spawned object removes itself through
 * go_die_in_3ss.
 */
#include "ui/effect_move_to.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "ui/Easing.h"
#include "ui/MoveTowards.h"
#include "ui/ParticleSizing.h"
#include "ui/audio_soundEffect.h"
#include "ui/go_die_in_3ss.h"

void effect_move_to::start() {
    GetParticle = getComponent<engine::ParticleSystem>();
    // A copy of its own: the trails of one burst never change another's.
    if (auto trails = engine::Resources::load<engine::Material>("effect/Trails"))
        Trails = std::make_shared<engine::Material>(*trails);
    target = engine::GameObject::find("effect_pos_elf");
    engine::GameObject* creature = engine::GameObject::find("elf_v7_3d");
    auto* look = creature ? creature->getComponent<engine::SpriteRenderer>() : nullptr;
    // A disabled renderer on the creature means it is shown elsewhere. The first child of
    // "RestPos(Club)" with an enabled renderer becomes the target and mode stays 0; if there is
    // none, "elf_obj" is used with mode 1. When the creature or its renderer is not found,
    // "effect_pos_elf" stays the target.
    if (look && !look->enabled()) {
        target = nullptr;
        if (engine::GameObject* rest = engine::GameObject::find("RestPos(Club)"))
            for (engine::Transform* child : rest->transform()->children())
                if (auto* s = child->gameObject()->getComponent<engine::SpriteRenderer>(); s && s->enabled()) {
                    target = child->gameObject();
                    break;
                }
        if (!target) {
            target = engine::GameObject::find("elf_obj");
            mode = 1;
        }
    }
    // From here on time holds a moment on the engine clock, not a duration: a start at 10 s with a
    // delay of 3 gives 13.
    time = static_cast<float>(engine::Time::time()) + delay_time;
}

void effect_move_to::hitEffect(engine::Vector3 at, float spreadX, float spreadY, bool small) {
    auto prefab = engine::Resources::load<engine::Prefab>(effect_2);
    if (!prefab) return;
    engine::Random& random = engine::Engine::current()->random();
    // The random offset spreads the hits around the target, so arrivals close together do not land
    // on one spot.
    engine::Vector3 p = at + engine::Vector3{random.range(-spreadX, spreadX), random.range(-spreadY, spreadY), 0};
    engine::GameObject* hit = engine::instantiate(*prefab, p, {});
    if (!hit) return;
    hit->transform()->setLocalScale({1, 1, 1});
    // The small form shrinks the first two children to a tenth and leaves the root at scale 1.
    if (small)
        for (int k = 0; k < 2; ++k)
            if (engine::Transform* c = hit->transform()->child(k)) c->setLocalScale(c->localScale() * 0.1f);
    hit->addComponent<go_die_in_3ss>();
}

void effect_move_to::update() {
    engine::ParticleSystem* ps = GetParticle.get();
    engine::GameObject* t = target.get();
    float now = static_cast<float>(engine::Time::time());
    if (!ps || !t || now <= time) return;
    ps->trailsEnabled = true;
    ps->trailMaterial = Trails;
    if (mode == 1) ps->trailWidth = 0.4f;
    int n = ps->getParticles(particles);
    engine::Vector3 world = t->transform()->position();
    // Particle positions are in the system's simulation space, so the target is converted to it
    // before distances are taken. The hit effects below use the unconverted world position.
    engine::Vector3 to = ui::intoSystemSpace(*transform(), ps->simulationSpace == engine::ParticleSpace::World, world);
    float step = speed * static_cast<float>(engine::Time::deltaTime());
    // The cap is read before the loop because each arrival lowers maxParticles; testing the live
    // value would cut off particles at the end of the same pass.
    int limit = ps->maxParticles;
    for (int i = 0; i < limit && i < n; ++i) {
        engine::Particle& p = particles[static_cast<std::size_t>(i)];
        // Particles leave one after another by index. With wait_time 0.02, particle 0 goes at time
        // and particle 10 goes 0.2 s later.
        if (now <= time + wait_time * static_cast<float>(i)) continue;
        if (mode == 1) {
            p.position = ui::easeToward(p.position, to, 0.3f);
            if (engine::Vector3::distance(p.position, to) < 0.1f) {
                p.remainingLifetime = 0;
                ps->maxParticles -= 1;
                hitEffect(world, 0.1f, 0.1f, true);
            }
        } else {
            p.position = ui::moveTowards(p.position, to, step);
            // An arrival within 0.01 ends the particle by setting its remaining life to 0 and
            // takes one off the cap, so the burst shrinks as it lands.
            if (engine::Vector3::distance(p.position, to) < 0.01f) {
                if (!playSoundEffect) {
                    audio_soundEffect::play(audio_soundEffect::SoundName::EnergyUp);
                    playSoundEffect = true;
                }
                p.remainingLifetime = 0;
                ps->maxParticles -= 1;
                hitEffect(world, 0.5f, 0.7f, false);
            }
        }
    }
    // The loop changed just the local copy; without this call neither the movement nor the ended
    // lives would reach the system.
    ps->setParticles(particles, n);
}

void effect_move_to::bind(engine::TypeBuilder<effect_move_to>& type) {
    type.field("effect_2", &effect_move_to::effect_2)
        .field("speed", &effect_move_to::speed)
        .field("wait_time", &effect_move_to::wait_time)
        .field("delay_time", &effect_move_to::delay_time);
}
