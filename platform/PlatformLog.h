#pragma once

#include <string_view>

namespace platform {

// Where the platform layer writes its lines. Errors are always written; debug lines only while
// the debug switch is on.
void logError(std::string_view line);
void logDebug(std::string_view line);
bool debugEnabled();
void setDebugEnabled(bool on);

}  // namespace platform
