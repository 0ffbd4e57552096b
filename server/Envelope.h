#pragma once

#include <string>
#include <vector>

#include "model/DateTime.h"

namespace server {

// The reply envelope's text: result, time, the record texts and the status "finish".
std::string makeEnvelope(const std::vector<std::string>& data, const std::string& result, const DateTime& time);

}  // namespace server
