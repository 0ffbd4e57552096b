/*
 * Renames its object and books its destruction on starting; a delay_time changed after that has no
 * effect.
 */
#include "ui/go_die_in_3ss.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

void go_die_in_3ss::start() {
    gameObject()->setName("des_in_3_time");
    engine::destroy(gameObject(), delay_time);
}

void go_die_in_3ss::bind(engine::TypeBuilder<go_die_in_3ss>& type) {
    type.field("delay_time", &go_die_in_3ss::delay_time);
}
