#pragma once

#include "state/PlotFields.h"

// A farm plot on the objects "earth_1" … "earth_9": the fields the hub reads and writes.
class notian_infoPort {
public:
    virtual ~notian_infoPort() = default;
    virtual PlotFields& plot() = 0;
    // Reloads the ripe time from the plot's record (after a ripening agent).
    virtual void update_end_time() = 0;
    // The growth stage (0 empty … 7 withered).
    virtual std::int32_t growth_stage() const = 0;
};
