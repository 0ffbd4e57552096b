#pragma once
// The number texts of the pest battle: hit points, damage and attack.
#include <cstdio>
#include <string>

namespace farm {

// A value with one decimal ("12.5").
inline std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace farm
