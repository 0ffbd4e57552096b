#include "ui/PosSet.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

void PosSet::start() {
    if (engine::GameObject* g = engine::GameObject::find(ObjName)) transform()->setPosition(g->transform()->position());
}

void PosSet::bind(engine::TypeBuilder<PosSet>& type) { type.field("ObjName", &PosSet::ObjName); }
