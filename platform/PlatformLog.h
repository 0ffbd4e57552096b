#pragma once

#include <string_view>

namespace platform {

// The platform layer's lines, written to the engine's log. Errors always go out; debug lines
// only while the engine's debug switch is on.
void logError(std::string_view line);
void logDebug(std::string_view line);
bool debugEnabled();
void setDebugEnabled(bool on);

}  // namespace platform
