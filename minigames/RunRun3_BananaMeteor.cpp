/*
 * Moves and spins a projectile until its first trigger contact, then swaps its picture for break
 * effects. start() draws the speed and spin and sets the name by which EnemyHp::onTriggerEnter2D()
 * knows a meteor. Nothing here destroys the meteor itself, and EnemyHp spares it too, so its maker
 * has to arrange the removal.
 */
#include "minigames/RunRun3_BananaMeteor.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "ui/SoundManager.h"

namespace RunRun3 {

void BananaMeteor::start() {
    engine::Random& random = engine::Engine::current()->random();
    speed = random.range(15.0f, 20.0f);
    RotaSpeed = random.range(-800.0f, -500.0f);
    gameObject()->setName("BananaMeteor");
}

void BananaMeteor::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Transform* t = transform();
    // At speed 15 and the default direction, one second moves it 4.5 right and 15 down.
    t->setPosition(t->position() + MoveDirect * (speed * dt));
    const engine::Vector3 e = t->localEulerAngles();
    t->setLocalEulerAngles({e.x, e.y, e.z + RotaSpeed * dt});
}

void BananaMeteor::onTriggerEnter2D(engine::Collider2D&) {
    // Several colliders may be touched before this one is off; the flag keeps effects and sound to
    // one set.
    if (broken_) return;
    broken_ = true;
    if (auto* picture = getComponent<engine::SpriteRenderer>()) picture->setEnabled(false);
    if (auto* sparks = getComponentInChildren<engine::ParticleSystem>()) sparks->stop();
    if (AssetsSave* registry = AssetsSave::m_AssetsSave.get())
        for (const char* name : {"BananaBreak", "BananaEffect"})
            if (engine::GameObject* copy = registry->InsObj(name)) {
                copy->transform()->setPosition(transform()->position());
                copy->setActive(true);
                engine::destroy(copy, 3);
            }
    speed = 0;
    if (auto* collider = getComponent<engine::Collider2D>()) collider->setEnabled(false);
    if (SoundManager* s = SoundManager::m_soundmanager.get()) s->PlaySoundEffectRandom(3, 6);
}

void BananaMeteor::bind(engine::TypeBuilder<BananaMeteor>& type) {
    type.field("MoveDirect", &BananaMeteor::MoveDirect);
}

}  // namespace RunRun3
