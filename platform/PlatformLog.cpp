#include "platform/PlatformLog.h"

#include <iostream>

namespace platform {
namespace {
bool debugSwitch = false;
}

void logError(std::string_view line) { std::cerr << "[platform] " << line << '\n'; }

void logDebug(std::string_view line) {
    if (debugSwitch) std::cerr << "[platform] " << line << '\n';
}

bool debugEnabled() { return debugSwitch; }
void setDebugEnabled(bool on) { debugSwitch = on; }

}  // namespace platform
