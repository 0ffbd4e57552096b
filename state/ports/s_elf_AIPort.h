#pragma once

#include <cstdint>

#include "state/Nubu_Mood.h"

// The farm creature on the object "s_elf".
class s_elf_AIPort {
public:
    virtual ~s_elf_AIPort() = default;
    // 0 makes it check the farm's water and fertiliser again at its next step.
    virtual void setCheckTime(float seconds) = 0;
    virtual void setNowNubuMood(Nubu_Mood mood) = 0;
    // Plantings since its last planting-driven fertilising run.
    virtual std::int32_t planting_crop() const = 0;
    virtual void setPlanting_crop(std::int32_t count) = 0;
    // Its cheer for a harvest of that many fruit.
    virtual void update_time(std::int32_t fruit) = 0;
    // The end of its watering and of its fertilising animation.
    virtual void water_time_over() = 0;
    virtual void muck_time_over() = 0;
};
