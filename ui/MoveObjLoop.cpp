/*
 * Moves the object in local space while GetSet is GO; with End it stays where it stands.
 */
#include "ui/MoveObjLoop.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/MoveTowards.h"

void MoveObjLoop::update() {
    if (GetSet != SetPos_::GO) return;
    // Scaling by frame time keeps the speed independent of the frame rate: speed 10 and a 0.02 s
    // frame give a step of 0.2.
    float step = ShakeSpeed * static_cast<float>(engine::Time::deltaTime());
    transform()->setLocalPosition(ui::moveTowards(transform()->localPosition(), EndPos, step));
    // The jump happens in the same update as the arriving step, so the object does not rest at
    // EndPos.
    if (engine::Vector3::distance(transform()->localPosition(), EndPos) < 0.1f) transform()->setLocalPosition(GoPos);
}

void MoveObjLoop::bind(engine::TypeBuilder<MoveObjLoop>& type) {
    type.field("GoPos", &MoveObjLoop::GoPos)
        .field("EndPos", &MoveObjLoop::EndPos)
        .field("GetSet", &MoveObjLoop::GetSet)
        .field("ShakeSpeed", &MoveObjLoop::ShakeSpeed);
}
