#include "net/QelEventCallBack.h"

#include <algorithm>

QelEventCallBack::Subscription QelEventCallBack::add(Handler handler) {
    Subscription id = next_++;
    subscribers_.push_back({id, std::make_shared<const Handler>(std::move(handler))});
    return id;
}

bool QelEventCallBack::remove(Subscription subscription) {
    auto it =
        std::find_if(subscribers_.begin(), subscribers_.end(), [&](const Entry& e) { return e.id == subscription; });
    if (it == subscribers_.end()) return false;
    subscribers_.erase(it);
    return true;
}

bool QelEventCallBack::contains(Subscription subscription) const {
    return std::any_of(subscribers_.begin(), subscribers_.end(), [&](const Entry& e) { return e.id == subscription; });
}

void QelEventCallBack::post(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) const {
    if (subscribers_.empty()) return;
    // A snapshot: handlers may change the list while they run, and each keeps its own function
    // alive until it has returned.
    std::vector<std::shared_ptr<const Handler>> snapshot;
    snapshot.reserve(subscribers_.size());
    for (const Entry& e : subscribers_) snapshot.push_back(e.handler);
    const std::string copy = text;  // the text may live in something a handler replaces
    for (const auto& handler : snapshot) (*handler)(event, status, copy);
}
