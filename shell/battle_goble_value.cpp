#include "shell/battle_goble_value.h"

std::int32_t battle_goble_value::scene_int = 0;
std::string battle_goble_value::scene_name;

void battle_goble_value::reset() {
    scene_int = 0;
    scene_name.clear();
}
