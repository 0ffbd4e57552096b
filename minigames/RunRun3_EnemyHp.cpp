/*
 * Keeps an object's hit points and decides who is hurt when monsters, thrown objects, fruits and
 * meteors touch. onCollisionEnter2D() takes hp from this side when the other is a flung body or a
 * thrown object; onTriggerEnter2D() does so for fruits and meteors. Both end in knockOut() at 0,
 * while update() handles an hp brought to 0 elsewhere. For monsters, dead alone marks a body that
 * can still hurt another, and dead with GetHit one that no longer can.
 */
#include "minigames/RunRun3_EnemyHp.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "minigames/RunRun2_ItemMove.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/RunRun3_CopperMonster.h"
#include "minigames/RunnerHud.h"
#include "ui/SoundManager.h"

namespace RunRun3 {

namespace {

// The hit points of the body a collider is a shape of.
EnemyHp* hpOf(const engine::Collider2D& c) {
    if (const engine::Rigidbody2D* body = c.attachedRigidbody()) return body->gameObject()->getComponent<EnemyHp>();
    return c.gameObject()->getComponentInParent<EnemyHp>();
}

void playHitSound() {
    if (SoundManager* sound = SoundManager::m_soundmanager.get()) sound->PlaySoundEffectRandom(0, 2);
}

void stopAndDrop(engine::GameObject& g, double after) {
    if (auto* body = g.getComponent<engine::Rigidbody2D>()) {
        body->setAngularVelocity(0);
        body->setVelocity({0, 0});
    }
    for (auto* c : g.getComponentsInChildren<engine::Collider2D>()) c->setEnabled(false);
    engine::destroy(&g, after);
}

}  // namespace

void EnemyHp::start() {
    GetUI_Update = engine::GameObject::find("Canvas");
    Savehp = hp;
}

void EnemyHp::IsLittleGiz() {
    // Keeps update() from breaking a thrown object whose hp is 0.
    dead = true;
    GetHit = false;
    GetType = MonsterType::None;
}

void EnemyHp::update() {
    // Reached when hp fell outside the contact handlers here: GetHit stays false, so the dead body
    // can still hurt one monster in onCollisionEnter2D().
    if (hp <= 0 && !dead) {
        effectHere(BreakEffect.get());
        dropItem();
        dead = true;
    }
    if (transform()->position().y < -150) engine::destroy(gameObject());
    // A Savehp of 0 would divide by zero; hp 1 of 2 shows half a bar.
    if (engine::Image* bar = Hpimg.get(); bar && Savehp != 0)
        bar->fillAmount = static_cast<float>(hp) / static_cast<float>(Savehp);
}

void EnemyHp::effectHere(engine::GameObject* effect) const {
    if (!effect) return;
    if (engine::GameObject* copy =
            engine::instantiate(*effect, transform()->position(), engine::Quaternion::identity())) {
        copy->setActive(true);
        engine::destroy(copy, 3);
    }
}

void EnemyHp::sparkHere() const {
    AssetsSave* registry = AssetsSave::m_AssetsSave.get();
    if (engine::GameObject* spark = registry ? registry->InsObj(0) : nullptr) {
        spark->transform()->setPosition(transform()->position());
        engine::destroy(spark, 3);
    }
}

void EnemyHp::switchCollidersOff() const {
    for (auto* c : getComponentsInChildren<engine::Collider2D>()) c->setEnabled(false);
}

void EnemyHp::dropItem() {
    const engine::GameObject* item = Item.get();
    if (!item || GetType == MonsterType::None) return;
    engine::GameObject* copy = engine::instantiate(*item, transform()->position(), item->transform()->rotation());
    if (!copy) return;
    copy->setActive(true);
    if (auto* move = copy->getComponent<RunRun2::ItemMove>()) {
        const RunnerHud* hud = RunnerHud::on(GetUI_Update.get());
        // The kind's number picks the counter, 2 for Copper; without a HUD there is no target.
        move->MoveTraget = hud ? hud->RunCounter(static_cast<int>(GetType)) : nullptr;
        move->Move = true;
    }
}

void EnemyHp::knockOut() {
    // dead keeps update() from dropping a second item; GetHit keeps this body from hurting others.
    dead = true;
    GetHit = true;
    switchCollidersOff();
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        // CopperMonster::standUp() may have frozen the rotation, which would stop the spin set
        // next.
        body->setConstraints(engine::kFreezeNone);
        body->setAngularVelocity(static_cast<float>(engine::Random::shared().range(200, 600)));
        body->setVelocity({0, 0});
        body->addForce({300, 500});
    }
    engine::destroy(gameObject(), 3);
    if (BreakEffect.get()) {
        effectHere(BreakEffect.get());
        dropItem();
    }
}

void EnemyHp::onCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.other) return;
    if (EnemyHp* other = hpOf(*c.other)) {
        // A monster hurts others only when dead and not yet used up: GetHit is set at its first
        // strike, so it hurts one at most. A thrown object hurts while BumpCount is above 0.
        if (other->GetType != MonsterType::None) {
            if (!other->dead || other->GetHit) return;
            other->GetHit = true;
            stopAndDrop(*other->gameObject(), 3);
        } else if (other->BumpCount <= 0) {
            return;
        }
        --hp;
        if (hp <= 0) knockOut();
        sparkHere();
        playHitSound();
        return;
    }
    // Here the other side has no hit points, as with plain ground. Only these contacts use up
    // bounces: a hat with BumpCount 1 loses its colliders at the first.
    if (GetType == MonsterType::None) {
        if (--BumpCount <= 0) {
            switchCollidersOff();
            engine::destroy(gameObject(), 6);
        }
    } else if (dead && !GetHit) {
        // A dead body that has struck no monster gets one more push, then passes through
        // everything with its colliders off.
        if (auto* body = getComponent<engine::Rigidbody2D>()) {
            body->setAngularVelocity(0);
            body->setVelocity({0, 0});
            body->addForce({300, 500});
        }
        switchCollidersOff();
        engine::destroy(gameObject(), 3);
    }
}

void EnemyHp::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.gameObject()->name();
    if ((name != "FruitDef" && name != "BananaMeteor") || GetType == MonsterType::None || GetHit) return;
    --hp;
    // Called after hp is lowered, since standUp() reads it to decide on freezing the rotation.
    if (auto* copper = getComponent<CopperMonster>(); copper && !copper->Hit) copper->HitOnMove();
    if (hp <= 0) {
        knockOut();
    } else {
        if (auto* body = getComponent<engine::Rigidbody2D>()) body->addForce({300, 650});
        sparkHere();
    }
    AssetsSave* registry = AssetsSave::m_AssetsSave.get();
    if (engine::GameObject* burst = registry ? registry->InsObj("BananaBreak") : nullptr) {
        burst->transform()->setPosition(transform()->position());
        engine::destroy(burst, 3);
    }
    // A fruit is used up by the hit; the meteor breaks in its own trigger handler.
    if (name != "BananaMeteor") engine::destroy(other.gameObject());
    playHitSound();
}

void EnemyHp::bind(engine::TypeBuilder<EnemyHp>& type) {
    type.field("hp", &EnemyHp::hp)
        .field("BreakEffect", &EnemyHp::BreakEffect)
        .field("Item", &EnemyHp::Item)
        .field("GetType", &EnemyHp::GetType)
        .field("Hpimg", &EnemyHp::Hpimg)
        .field("BumpCount", &EnemyHp::BumpCount)
        .method("IsLittleGiz", &EnemyHp::IsLittleGiz);
}

}  // namespace RunRun3
