/*
 * Queues calls for the host as plain records and replays them in order. An entry whose function is
 * empty is an answer to a session; anything else is wrapped in a function. That one test decides
 * both what run does and what refuseAnswers may rewrite.
 */
#include "server/HostCalls.h"

#include <iterator>
#include <utility>

#include "server/MessagingHost.h"

namespace server {

void HostCalls::answer(SessionId session, std::uint8_t code, platform::EventPayload payload) {
    calls_.push_back({{}, session, code, std::move(payload), nullptr});
}

void HostCalls::answer(SessionId session, std::uint8_t code, std::shared_ptr<const platform::PackedPayload> packed) {
    calls_.push_back({{}, session, code, {}, std::move(packed)});
}

void HostCalls::toKey(const std::string& key, std::uint8_t code, platform::EventPayload payload) {
    call([key, code, payload = std::move(payload)](MessagingHost& host) { host.sendToKey(key, code, payload); });
}

void HostCalls::toRoom(const std::string& room, std::uint8_t code, platform::EventPayload payload) {
    call([room, code, payload = std::move(payload)](MessagingHost& host) { host.sendToRoom(room, code, payload); });
}

void HostCalls::call(std::function<void(MessagingHost&)> call) {
    calls_.push_back({std::move(call), 0, 0, {}, nullptr});
}

// A refused answer keeps its session, code and place in the queue, so each request still gets its
// reply, only without content. Room and key sends are left as they are.
void HostCalls::refuseAnswers() {
    for (Call& c : calls_)
        if (!c.other) {
            c.payload = std::monostate{};
            // run prefers the packed payload, so leaving it set would still send the original
            // answer.
            c.packed.reset();
        }
}

// The later calls go behind those already held, which keeps the order of gathering across both
// queues.
void HostCalls::append(HostCalls&& later) {
    if (calls_.empty()) {
        calls_ = std::move(later.calls_);
    } else {
        calls_.insert(calls_.end(), std::make_move_iterator(later.calls_.begin()),
                      std::make_move_iterator(later.calls_.end()));
    }
    later.calls_.clear();
}

// A call made here must not add to this same queue, as that could invalidate the loop.
bool HostCalls::run(MessagingHost& host) {
    for (const Call& c : calls_) {
        if (c.other)
            c.other(host);
        else if (c.packed)
            host.sendToSession(c.session, c.code, *c.packed);
        else
            host.sendToSession(c.session, c.code, c.payload);
    }
    const bool any = !calls_.empty();
    calls_.clear();
    return any;
}

}  // namespace server
