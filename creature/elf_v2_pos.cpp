/*
 * Measures the vector from this part to "UI_elf" once in start, then subtracts it from that
 * object's position every frame. With the target at x 5 and the part at 3, pos is 2, so a target
 * at 9 puts the part at 7.
 */
#include "creature/elf_v2_pos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void elf_v2_pos::start() {
    UI_elf = engine::GameObject::find("UI_elf");
    if (engine::GameObject* figure = UI_elf.get()) pos = figure->transform()->position() - transform()->position();
}

void elf_v2_pos::update() {
    if (engine::GameObject* figure = UI_elf.get()) transform()->setPosition(figure->transform()->position() - pos);
}
