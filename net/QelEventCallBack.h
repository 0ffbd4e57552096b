#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Enum_EventStatus.h"
#include "model/Enum_QelEvent.h"

// The server link's status callback: every outcome of the link is posted here and reaches
// each subscriber synchronously, in subscription order. A subscriber may post, subscribe or
// unsubscribe from inside a report; changes to the list count from the next report on, so
// the report being delivered still reaches everyone who was subscribed when it was posted.
class QelEventCallBack {
public:
    using Handler = std::function<void(Enum_QelEvent, Enum_EventStatus, const std::string&)>;
    // Names one subscription; 0 is never given out.
    using Subscription = std::uint64_t;

    Subscription add(Handler handler);
    // False when the subscription was not (or no longer) present.
    bool remove(Subscription subscription);
    bool contains(Subscription subscription) const;
    std::size_t count() const { return subscribers_.size(); }

    // Delivers one report; a report with nobody subscribed is dropped.
    void post(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) const;

private:
    struct Entry {
        Subscription id;
        std::shared_ptr<const Handler> handler;
    };
    std::vector<Entry> subscribers_;
    Subscription next_ = 1;
};
