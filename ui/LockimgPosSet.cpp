/*
 * start() finds the target through the hierarchy; update() copies its world position and then adds
 * the offset in local space.
 */
#include "ui/LockimgPosSet.h"

#include "engine/core/GameObject.h"

void LockimgPosSet::start() {
    engine::Transform* up = transform();
    // If a parent is missing on the way up, up ends as null and no target is set, so update() does
    // nothing.
    for (int i = 0; i < 3 && up; ++i) up = up->parent();
    engine::Transform* first = up ? up->child(0) : nullptr;
    target = first ? first->gameObject() : nullptr;
}

void LockimgPosSet::update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    transform()->setPosition(t->transform()->position());
    transform()->setLocalPosition(transform()->localPosition() + engine::Vector3{15.9f, -15.5f, 0});
}
