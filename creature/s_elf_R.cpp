/*
 * Looks up its image and two targets by name once at start, then on every update copies the left
 * target's position to the right one, provided both exist.
 */
#include "creature/s_elf_R.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"

void s_elf_R::start() {
    if (engine::GameObject* image = engine::GameObject::find("elf_img_clup_R"))
        elf_img_clup_R = image->getComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* image = elf_img_clup_R.get()) image->setEnabled(false);
    elf_rig_target_R = engine::GameObject::find("elf_rig_target_R");
    elf_rig_target_L = engine::GameObject::find("elf_rig_target_L");
}

void s_elf_R::update() {
    engine::GameObject* right = elf_rig_target_R.get();
    engine::GameObject* left = elf_rig_target_L.get();
    // The copy runs one way, so a different position given to the right target lasts only until
    // the next update.
    if (right && left) right->transform()->setPosition(left->transform()->position());
}
