/*
 * Each frame looks ObjName up again and copies the found object's position; without a match the
 * hint stays where it is.
 */
#include "shell/teachPosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void teachPosSet::update() {
    if (engine::GameObject* target = engine::GameObject::find(ObjName))
        transform()->setPosition(target->transform()->position());
}

void teachPosSet::bind(engine::TypeBuilder<teachPosSet>& type) { type.field("ObjName", &teachPosSet::ObjName); }
