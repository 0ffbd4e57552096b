/*
 * Adds speed times the frame's duration to the local z angle, so the turn rate does not depend on
 * the frame rate: at speed 90, a 0.02 s frame adds 1.8 degrees.
 */
#include "ui/particle_rota.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void particle_rota::update() {
    engine::Vector3 e = transform()->localEulerAngles();
    e.z += speed * static_cast<float>(engine::Time::deltaTime());
    transform()->setLocalEulerAngles(e);
}

void particle_rota::bind(engine::TypeBuilder<particle_rota>& type) { type.field("speed", &particle_rota::speed); }
