/*
 * Holds the world offset from the pivot measured at start, so it follows the pivot's movement but
 * not its rotation; without one it stays put.
 */
#include "creature/elf_rota_mid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void elf_rota_mid::start() {
    s_elf_rig_target = engine::GameObject::find("s_elf_rig_target");
    if (engine::GameObject* pivot = s_elf_rig_target.get())
        pos = transform()->position() - pivot->transform()->position();
}

void elf_rota_mid::update() {
    if (engine::GameObject* pivot = s_elf_rig_target.get())
        transform()->setPosition(pivot->transform()->position() + pos);
}
