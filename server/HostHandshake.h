#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/SecureHandshake.h"
#include "server/HostConfig.h"
#include "server/HostPlugins.h"
#include "server/HostSessions.h"

namespace platform {
class WireReader;
}  // namespace platform

namespace server {

// What takes a connection to a session past the handshake: the client's key offer, answered
// with the host's key unless it pins another, then its sealed hello with the application, the
// protocol version and the player's properties. The plug-ins hear of the session at its hello.
class HostHandshake {
public:
    // The host's answer to a key offer, or the refusal.
    struct KeyAnswer {
        std::optional<platform::HostHandshake> handshake;
        platform::RefusalCode code = platform::RefusalCode::None;
        std::string why;
    };

    HostHandshake(const HostConfig& config, HostSessions& sessions, HostPlugins& plugins);

    // The key exchange's curve arithmetic is most of what a connection costs the host and needs
    // nothing shared, so a packet that looks like a key offer is answered before the logic lock
    // is taken; nothing when the packet does not look like one or the host does not seal.
    std::optional<KeyAnswer> answerAhead(const std::uint8_t* data, std::size_t size) const;
    // The first packet of a sealing session. `ready`: its answer, when it was worked out ahead.
    std::optional<HostSessions::Refusal> onKeyOffer(HostSessions::Session& session, const std::uint8_t* data,
                                                    std::size_t size, KeyAnswer* ready);
    // A session still waiting for its hello sent a sealed packet that does not open.
    HostSessions::Refusal unopenedHello(const HostSessions::Session& session) const;
    std::optional<HostSessions::Refusal> onHello(HostSessions::Session& session, platform::WireReader& in);

private:
    KeyAnswer answer(const std::uint8_t* data, std::size_t size) const;

    const HostConfig& config_;
    HostSessions& sessions_;
    HostPlugins& plugins_;
};

}  // namespace server
