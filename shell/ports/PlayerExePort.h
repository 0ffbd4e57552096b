#pragma once
#include <cstdint>

// The player's level (1 to 60), from the player's experience.
class PlayerExePort {
public:
    virtual ~PlayerExePort() = default;
    virtual std::int32_t Player_Exe() = 0;
};
