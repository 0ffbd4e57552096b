/*
 * Supplies what the two optional hooks leave open: a steady clock, good for differences but not
 * dates, and standard error for log lines.
 */
#include "server/HostConfig.h"

#include <chrono>
#include <iostream>

namespace server {

std::int64_t HostConfig::nowMs() const {
    if (clockMs) return clockMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void HostConfig::logLine(const std::string& line) const {
    if (log) {
        log(line);
    } else {
        std::cerr << "[host] " << line << '\n';
    }
}

}  // namespace server
