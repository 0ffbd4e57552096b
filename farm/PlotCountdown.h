#pragma once
// The countdown text of a plot page: the time left to ripeness in whole hours, minutes and
// seconds (zero parts left out, so 26 hours read "26時"), then the harvest and withering states.
#include <cstdint>
#include <string>

#include "model/DateTime.h"

namespace farm {

std::string countdownText(const DateTime& end, const DateTime& now, std::int32_t cropStatus);

}  // namespace farm
