#pragma once

#include <string>

#include "model/DateTime.h"

// One mark of the rain timeline: "Prop7" (a rain cover) or "Weather" (a rain event) and when.
struct NameAndTime {
    std::string name;
    DateTime Time;
};
