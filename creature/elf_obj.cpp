/*
 * Each show() switches the two figures oppositely from the creature's current health, so revival
 * or death appears on the next frame.
 */
#include "creature/elf_obj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"

void elf_obj::show() {
    const Member_Mascot* m = HubContext::creature();
    // With no creature, dead is false and the living figure shows.
    const bool dead = m && FloatText::toFloat(m->mm_hp) <= 0;
    if (engine::GameObject* living = Nuru.get()) living->setActive(!dead);
    if (engine::GameObject* angel = AngelNuru.get()) angel->setActive(dead);
}

void elf_obj::bind(engine::TypeBuilder<elf_obj>& type) {
    type.field("Nuru", &elf_obj::Nuru).field("AngelNuru", &elf_obj::AngelNuru);
}
