/*
 * Keeps the sign in step with two counts, which start reads from the stored stock so that they
 * hold before the hub's first call.
 */
#include "creature/nubu_warning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "state/earth_sql_creature.h"

void nubu_warning::start() {
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d"))
        sprr = body->getComponent<engine::SpriteRenderer>();
    g_sprr = getComponent<engine::SpriteRenderer>();
    earth_sql_creature::check_save_water_muck(water, muck);
}

void nubu_warning::update() {
    engine::SpriteRenderer* own = g_sprr.get();
    if (!own) return;
    const engine::SpriteRenderer* plain = sprr.get();
    // Tied to the plain sprite, the sign vanishes while the creature rests or is away.
    own->setEnabled(wanting() && plain && plain->enabled());
}

void nubu_warning::bind(engine::TypeBuilder<nubu_warning>& type) { type.field("time", &nubu_warning::time); }
