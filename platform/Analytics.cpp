/*
 * Writes each call to the journal, flattening parameters to "key=value" texts, while the event
 * list keeps them as pairs; a missing callback is tolerated.
 */
#include "platform/Analytics.h"

namespace platform {

void Analytics::checkDependencies(const std::function<void(bool)>& done) {
    journal_.record("checkDependencies");
    if (done) done(true);
}

void Analytics::logEvent(const std::string& name, const Parameters& parameters) {
    std::vector<std::string> arguments{name};
    for (const auto& [key, value] : parameters) arguments.push_back(key + "=" + value);
    journal_.record("logEvent", std::move(arguments));
    events_.push_back({name, parameters});
}

}  // namespace platform
