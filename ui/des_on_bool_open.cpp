/*
 * Waits for die and then books the object's destruction once; scheduled_ keeps later updates from
 * booking it again.
 */
#include "ui/des_on_bool_open.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

void des_on_bool_open::update() {
    if (!die || scheduled_) return;
    scheduled_ = true;
    engine::destroy(gameObject(), 1);
}

void des_on_bool_open::bind(engine::TypeBuilder<des_on_bool_open>& type) {
    type.method("set_ide", &des_on_bool_open::set_ide);
}
