/*
 * Places the object on a circle around the player found at start, at angle w.
 */
#include "minigames/FruitDef.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FruitDef::start() { player = engine::GameObject::find("Player"); }

void FruitDef::update() {
    // The angle advances before the player check, so it keeps turning while there is no player to
    // follow.
    w += wadd * static_cast<float>(engine::Time::deltaTime());
    const engine::GameObject* p = player.get();
    if (!p) return;
    transform()->setPosition(p->transform()->position() + engine::Vector3{std::cos(w) * dis, std::sin(w) * dis, 0});
}

void FruitDef::bind(engine::TypeBuilder<FruitDef>& type) {
    type.field("dis", &FruitDef::dis).field("w", &FruitDef::w).field("wadd", &FruitDef::wadd);
}
