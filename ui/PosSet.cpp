/*
 * Copies the world position of a named object once at start; when none is found the position
 * stays, and later moves are not followed.
 */
#include "ui/PosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void PosSet::start() {
    if (engine::GameObject* g = engine::GameObject::find(ObjName)) transform()->setPosition(g->transform()->position());
}

void PosSet::bind(engine::TypeBuilder<PosSet>& type) { type.field("ObjName", &PosSet::ObjName); }
