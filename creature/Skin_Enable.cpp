/*
 * Copies the sprite's enabled flag to the root's active state every frame; an unset sprite
 * reference hides the root, and a missing root is skipped.
 */
#include "creature/Skin_Enable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"

void Skin_Enable::update() {
    engine::Transform* root = transform()->find("Root Unit 0");
    const engine::SpriteRenderer* sprite = Sprr.get();
    if (root) root->gameObject()->setActive(sprite && sprite->enabled());
}

void Skin_Enable::bind(engine::TypeBuilder<Skin_Enable>& type) { type.field("Sprr", &Skin_Enable::Sprr); }
