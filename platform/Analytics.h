#pragma once

#include "platform/Journal.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The analytics service: a recording stand-in. Events keep their parameters in order.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    Analytics() : journal_("analytics") {}

    // Answers at once that the service can be used.
    void checkDependencies(const std::function<void(bool available)>& done);
    void logEvent(const std::string& name, const Parameters& parameters = {});

    struct Event {
        std::string name;
        Parameters parameters;
    };
    const std::vector<Event>& events() const { return events_; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    std::vector<Event> events_;
};

}  // namespace platform
