#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/PackedPayload.h"
#include "server/RoomPlugin.h"

namespace server {

class MessagingHost;

// Calls on the host gathered on a thread that does not own it, for the host's own thread to
// make later, in the order they were gathered. Answers to requests are told apart from other
// sends: when the writes a batch of requests made were not kept, its answers become refusals.
class HostCalls {
public:
    void answer(SessionId session, std::uint8_t code, platform::EventPayload payload);
    void answer(SessionId session, std::uint8_t code, std::shared_ptr<const platform::PackedPayload> packed);
    void toKey(const std::string& key, std::uint8_t code, platform::EventPayload payload);
    void toRoom(const std::string& room, std::uint8_t code, platform::EventPayload payload);
    void call(std::function<void(MessagingHost&)> call);
    // Turns every answer gathered so far into a refusal.
    void refuseAnswers();
    void append(HostCalls&& later);
    // Makes the calls and forgets them; true when there were any.
    bool run(MessagingHost& host);

private:
    struct Call {
        std::function<void(MessagingHost&)> other;  // empty for an answer
        SessionId session = 0;
        std::uint8_t code = 0;
        platform::EventPayload payload;
        std::shared_ptr<const platform::PackedPayload> packed;  // instead of the payload
    };
    std::vector<Call> calls_;
};

}  // namespace server
