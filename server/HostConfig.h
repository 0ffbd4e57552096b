#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingProtocol.h"

namespace server {

struct ListenerConfig {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0: a free port, readable from the host once open
};

// Which remote calls need more than the owner check. A call the object's owner-side code
// accepts from anyone is let through from every player; a speaker argument is overwritten
// by the host with the id of the sender's own object, so nobody can speak as someone else.
struct RemoteCallRule {
    std::string method;
    bool acceptFromAnyone = false;
    std::optional<std::size_t> speakerArgument;
};

struct HostConfig {
    // The first is the main server; a second one serves the review and development roles.
    std::vector<ListenerConfig> listeners{ListenerConfig{}};
    std::string applicationId;
    // The long-term key that clients pin; the host does not open without one.
    std::optional<platform::HostKey> key;
    // Frames unsealed, with no key exchange: only for measuring what the sealing costs, against
    // clients configured the same way. The game server never sets it.
    bool plaintext = false;
    std::size_t maxPeersPerListener = 1024;
    // Sockets sharing each listener's port, each served by a thread of its own under a
    // HostThread; each takes up to maxPeersPerListener clients.
    std::size_t socketsPerListener = 1;
    // A silent client is dropped after this long; a connection that has not finished the
    // handshake (key offer and hello) by then is dropped too.
    std::uint32_t timeoutMs = 10000;
    // A connection that has not finished the handshake is half-open: it holds a session and an
    // ENet peer for nothing. Half-open connections are dropped after this long (or the timeout
    // above when it is shorter), at once rather than waiting for the client's acknowledgement;
    // one address may hold only so many, and when all of them together reach their bound, the
    // oldest gives way to the newcomer. A flood of abandoned handshakes from one address then
    // keeps neither that address's players nor anyone else's from connecting.
    std::uint32_t handshakeTimeoutMs = 3000;
    std::size_t maxHalfOpenPerAddress = 16;
    std::size_t maxHalfOpen = 256;
    std::size_t maxFrameBytes = platform::protocol::kDefaultMaxFrameBytes;
    // Everything a player brings into a room is repeated to every newcomer, so it is bounded:
    // the player's properties as a whole, and its networked objects.
    std::size_t maxPropertyBytes = 1024;
    std::size_t maxObjectsPerActor = 64;
    // How long a player who left a room as inactive keeps its place.
    std::uint32_t inactivePlayerTtlMs = 60000;
    // Codes below this are the game's protocol: a player may address them to the room's
    // plug-in only.
    std::uint8_t firstPlayerEventCode = 200;
    // The village's speech: arguments x, y, z, text, the speaker's avatar id.
    std::vector<RemoteCallRule> remoteCallRules{RemoteCallRule{"SendText", false, 4}};
    // Milliseconds of a steady clock; the host's own when empty.
    std::function<std::int64_t()> clockMs;
    std::function<void(const std::string&)> log;

    // The clock above, or the host's own.
    std::int64_t nowMs() const;
    // To the log above, or to standard error.
    void logLine(const std::string& line) const;
};

}  // namespace server
