/*
 * Puts the sickle at the point FarmSickle::heldPoint delivers; without a main camera or a held
 * point it stays where it is.
 */
#include "farm/sickle_obj.h"

#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "farm/FarmSickle.h"

void sickle_obj::update() {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 point;
    if (camera && FarmSickle::heldPoint(*camera->transform(), point)) transform()->setPosition(point);
}
