#include "ui/des_on_bool_open.h"

#include "engine/Engine.h"

void des_on_bool_open::update() {
    if (!die || scheduled_) return;
    scheduled_ = true;
    engine::destroy(gameObject(), 1);
}
