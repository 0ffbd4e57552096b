/*
 * Looks up the group and the body once at start, then each frame copies the group's world rotation
 * and adds force, skipping whichever is absent.
 */
#include "creature/elf_rig_target.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

void elf_rig_target::start() {
    elf_img_clup = engine::GameObject::find("elf_img_clup");
    rig = getComponent<engine::Rigidbody2D>();
}

void elf_rig_target::update() {
    if (engine::GameObject* group = elf_img_clup.get()) transform()->setRotation(group->transform()->rotation());
    if (engine::Rigidbody2D* body = rig.get()) body->addForce({1, 0});
}
