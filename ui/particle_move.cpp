/*
 * Copies the particles out each frame, eases the copy toward the parent and writes it back to the
 * system.
 */
#include "ui/particle_move.h"

#include "engine/core/GameObject.h"
#include "ui/Easing.h"
#include "ui/ParticleSizing.h"

void particle_move::start() {
    particle = getComponent<engine::ParticleSystem>();
    if (engine::Transform* parent = transform()->parent()) target = parent->gameObject();
}

void particle_move::update() {
    engine::ParticleSystem* ps = particle.get();
    engine::GameObject* t = target.get();
    if (!ps || !t) return;
    int n = ps->getParticles(particles);
    // The target's position is converted to the space the system simulates in, because particle
    // positions are held in that space.
    engine::Vector3 to = ui::intoSystemSpace(*transform(), ps->simulationSpace == engine::ParticleSpace::World,
                                             t->transform()->position());
    for (auto& p : particles) p.position = ui::easeToward(p.position, to, 0.2f);
    ps->setParticles(particles, n);
}
