#include "ui/go_die_in_3ss.h"

#include "engine/Engine.h"

void go_die_in_3ss::start() {
    gameObject()->setName("des_in_3_time");
    engine::destroy(gameObject(), delay_time);
}
