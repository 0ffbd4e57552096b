/*
 * Moves a monster left by hand while it climbs and sinks in a band that follows the player's
 * height. Each update steps the position, then tests the band's edge to switch mode; the switch at
 * the top may also release a leaf that is told who dropped it. Touching the ground layer forces a
 * climb.
 */
#include "minigames/RunRun3_GrassMonster.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/RunRun3_EnemyHp.h"
#include "minigames/RunRun3_GrassAtk.h"

namespace RunRun3 {

void GrassMonster::start() {
    // Looked up once, so the player must already exist under this name; without it update does
    // nothing.
    if (engine::GameObject* p = engine::GameObject::find("Player")) PlayerPos = p->transform();
}

void GrassMonster::update() {
    const EnemyHp* hp = getComponent<EnemyHp>();
    const engine::Transform* player = PlayerPos.get();
    // A monster out of health is left to physics from here on; clearing its velocity below would
    // cancel the throw of the killing blow.
    if ((hp && hp->hp <= 0) || !player) return;
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
    // With the default heights and a player at y 0, base is 2: the climb turns above 5 and the
    // descent turns below 1.
    const float base = player->position().y + MidPos;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    if (mode == MoveMode::Up) {
        t->setPosition(t->position() + engine::Vector3{-ForwordSpeed, speed, 0} * dt);
        if (t->position().y > base + UpPos) {
            mode = MoveMode::Down;
            if (engine::Random::shared().range(0, 3) == 0 && AtkObj.get()) {
                engine::GameObject* leaf = engine::instantiate(*AtkObj, t->position(), AtkObj->transform()->rotation());
                if (leaf) {
                    leaf->setActive(true);
                    // The leaf needs its mother before its first contact, or touching this monster
                    // would count as a hit.
                    if (auto* drop = leaf->getComponent<GrassAtk>()) drop->mother = gameObject();
                    // This limit covers a leaf that touches nothing; a contact removes it 3 s
                    // later.
                    engine::destroy(leaf, 6);
                }
            }
        }
    } else {
        t->setPosition(t->position() + engine::Vector3{-ForwordSpeed, -speed, 0} * dt);
        if (t->position().y < base + DownPos) mode = MoveMode::Up;
    }
}

void GrassMonster::onCollisionEnter2D(const engine::Collision2D& c) {
    const int ground = engine::PhysicsSystem2D::of(*engine::Engine::current()).nameToLayer("PostProcessing");
    if (c.other && c.other->gameObject()->layer() == ground) mode = MoveMode::Up;
}

void GrassMonster::bind(engine::TypeBuilder<GrassMonster>& type) {
    type.field("UpPos", &GrassMonster::UpPos)
        .field("DownPos", &GrassMonster::DownPos)
        .field("MidPos", &GrassMonster::MidPos)
        .field("speed", &GrassMonster::speed)
        .field("ForwordSpeed", &GrassMonster::ForwordSpeed)
        .field("AtkObj", &GrassMonster::AtkObj);
}

}  // namespace RunRun3
