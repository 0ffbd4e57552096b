#include "ui/PosSet.h"

#include "engine/GameObject.h"

void PosSet::start() {
    if (engine::GameObject* g = engine::GameObject::find(ObjName)) transform()->setPosition(g->transform()->position());
}
