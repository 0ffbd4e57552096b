#pragma once
// battle_goble_value: what a farm scene hands the pest battle, kept across scene loads: the
// build index of the farm scene to return to and the map code of the farm under attack.
#include <cstdint>
#include <string>

class battle_goble_value {
public:
    battle_goble_value() = delete;

    static std::int32_t scene_int;
    static std::string scene_name;

    static void reset();
};
