#pragma once

#include <string_view>

// The area code of a map prefix. Changhua's scenes are spelt "cwh" while its area (the area
// table's "chw_" and the travel table's "chw") is "chw"; every other prefix is its area's code.
inline std::string_view gameAreaCode(std::string_view mapPrefix) { return mapPrefix == "cwh" ? "chw" : mapPrefix; }
