/*
 * Takes its height from the player once, on awake, and from then on changes only x.
 */
#include "minigames/RunRun_InsSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace RunRun {

void InsSprite::awake() {
    O_pos = transform()->position();
    Player = engine::GameObject::find("Player");
    // Without a player the authored position stays; with one, z becomes 0 and only x is kept.
    if (Player) transform()->setPosition({O_pos.x, Player->transform()->position().y, 0});
}

void InsSprite::update() {
    engine::Vector3 p = transform()->position();
    p.x -= Speed * static_cast<float>(engine::Time::deltaTime());
    transform()->setPosition(p);
}

void InsSprite::bind(engine::TypeBuilder<InsSprite>& type) { type.field("Speed", &InsSprite::Speed); }

}  // namespace RunRun
