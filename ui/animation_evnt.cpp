#include "ui/animation_evnt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/ports/s_elf_AIPort.h"

namespace {

s_elf_AIPort* creatureOf(const engine::Transform* t) {
    engine::Transform* first = t->childCount() > 0 ? t->child(0) : nullptr;
    return first ? first->gameObject()->getComponent<s_elf_AIPort>() : nullptr;
}

}  // namespace

void animation_evnt::water_time_over() {
    if (s_elf_AIPort* creature = creatureOf(transform())) creature->water_time_over();
}

void animation_evnt::muck_time_over() {
    if (s_elf_AIPort* creature = creatureOf(transform())) creature->muck_time_over();
}

void animation_evnt::bind(engine::TypeBuilder<animation_evnt>& type) {
    type.method("water_time_over", &animation_evnt::water_time_over)
        .method("muck_time_over", &animation_evnt::muck_time_over)
        .method("butMusic", &animation_evnt::butMusic);
}
