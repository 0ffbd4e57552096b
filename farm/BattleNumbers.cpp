/*
 * Formats a value with one decimal and parses that text back, so 12.34 becomes "12.3" and then
 * 12.3f.
 */
#include "farm/BattleNumbers.h"

#include <cstdio>
#include <cstdlib>

namespace farm {

std::string tenthsText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

float roundedToTenth(double value) { return std::strtof(tenthsText(value).c_str(), nullptr); }

}  // namespace farm
