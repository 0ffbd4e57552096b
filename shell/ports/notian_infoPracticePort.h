#pragma once

#include "model/DateTime.h"

// A farm plot as the practice guide changes it: a crop ripe at once.
class notian_infoPracticePort {
public:
    virtual ~notian_infoPracticePort() = default;
    // Ripe from `now` (end time now, stage 5).
    virtual void ripen(const DateTime& now) = 0;
};
