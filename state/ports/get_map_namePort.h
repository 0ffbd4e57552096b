#pragma once

#include <string>

// The map code of a farm scene, on its object "Game_manager".
class get_map_namePort {
public:
    virtual ~get_map_namePort() = default;
    virtual std::string map_code() const = 0;
};
