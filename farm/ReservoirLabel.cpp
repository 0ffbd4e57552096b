/*
 * Formats the reservoir with snprintf, where the doubled % prints one percent sign.
 */
#include "farm/ReservoirLabel.h"

#include <cstdio>

namespace farm {

std::string reservoirText(const Decimal& reservoir) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", reservoir.toDouble());
    return buffer;
}

}  // namespace farm
