/*
 * Start sets a deadline and finds the stage manager through the shared parent; once the deadline
 * passes, update shows the stage creature's sprite again and destroys this object.
 */
#include "creature/EatAni.h"

#include "creature/NuruStage_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"

void EatAni::start() {
    // An absolute moment, not a duration: started at 10 s, the pose ends at 15.6 s.
    time = static_cast<float>(engine::Time::time()) + 5.6f;
    engine::Transform* parent = transform()->parent();
    engine::Transform* manager = parent ? parent->find("find_nubu_manager") : nullptr;
    if (manager) find_Nubu = manager->gameObject()->getComponent<NuruStage_manager>();
}

void EatAni::update() {
    if (static_cast<float>(engine::Time::time()) < time) return;
    if (NuruStage_manager* stage = find_Nubu.get())
        if (engine::SpriteRenderer* sprite = stage->find_nubu_boss.get()) sprite->setEnabled(true);
    // Runs even when the manager or its sprite is missing, so the pose still goes.
    engine::destroy(gameObject());
}

void EatAni::bind(engine::TypeBuilder<EatAni>& type) { type.field("time", &EatAni::time); }
