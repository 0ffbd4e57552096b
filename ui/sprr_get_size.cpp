/*
 * Samples the sprite's size on a one-second timer.
 */
#include "ui/sprr_get_size.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "state/earth_sql.h"

void sprr_get_size::start() {
    sprite = getComponent<engine::SpriteRenderer>();
    time = static_cast<float>(engine::Time::time()) + 1;
}

void sprr_get_size::update() {
    if (engine::Time::time() < time) return;
    // The timer advances even with the switch off, so turning it on logs at the next tick, not at
    // once.
    time = static_cast<float>(engine::Time::time()) + 1;
    engine::SpriteRenderer* s = sprite.get();
    if (earth_sql::DebugApear && s && s->sprite) engine::Log::info(s->sprite->rect.w, " x ", s->sprite->rect.h);
}
