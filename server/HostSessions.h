#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "server/HostConfig.h"
#include "server/HostSockets.h"
#include "server/RoomPlugin.h"

struct _ENetPeer;

namespace platform {
class SecureSession;
}  // namespace platform

namespace server {

// The host's sessions, one for each connection, numbered in the order they came. A session that
// has not finished the handshake is half-open: it holds a session and a peer for nothing, so it
// is dropped when its time is up, one address may hold only so many, and when all of them
// together reach their bound the oldest gives way to the newcomer. What is sent to a session is
// queued here for its socket, sealed with the session's own keys.
class HostSessions {
public:
    enum class Phase { Handshake, Master, Lobby, InRoom, Closing };
    struct Session {
        SessionInfo info;
        _ENetPeer* peer = nullptr;
        std::size_t socket = 0;
        Phase phase = Phase::Handshake;
        std::string room;
        int actor = 0;
        std::int64_t connectedAtMs = 0;
        // The client's address, and whether the session counts among the half-open ones.
        std::uint32_t address = 0;
        bool halfOpen = false;
        // The key offer named this host's key as the one its client pins.
        bool pinsThisHost = false;
        // Made from the key offer; until then the session is only waiting for one. Shared with
        // the frames queued for sealing, which may be sealed after the session has gone.
        std::shared_ptr<platform::SecureSession> secure;
    };
    // Why a session is dropped.
    struct Refusal {
        platform::RefusalCode code = platform::RefusalCode::None;
        std::string reason;
    };

    HostSessions(const HostConfig& config, HostSockets& sockets);
    HostSessions(const HostSessions&) = delete;
    HostSessions& operator=(const HostSessions&) = delete;

    // A new connection on the socket: its session, unless its address holds too many half-open ones.
    void connect(_ENetPeer* peer, std::size_t socket);
    Session* of(_ENetPeer* peer);
    Session* find(SessionId id);
    const Session* find(SessionId id) const;
    const std::map<SessionId, Session>& all() const { return sessions_; }
    void erase(SessionId id) { sessions_.erase(id); }
    // The session no longer counts as half-open (it said hello or is going).
    void settle(Session& session);
    // Sends what was gathered for the session, then its disconnection with `code`.
    void close(Session& session, platform::RefusalCode code);
    // Tells every client that the server is shutting down, at once, and forgets them.
    void shutDown();
    // Drops the half-open sessions whose time is up.
    void expire(std::int64_t current);

    // Queues for the session's socket; sent by its thread.
    void queue(Session& session, HostSockets::Outgoing out);
    // Sends the frame to each of the sessions that can take it; returns how many could.
    std::size_t send(const std::vector<SessionId>& sessions, const std::vector<std::uint8_t>& bytes,
                     std::uint8_t channel, bool reliable);
    // An event from `sender` (an actor number, or the plug-in's), on the reliable or unreliable channel.
    std::size_t sendEvent(const std::vector<SessionId>& sessions, std::uint8_t code, int sender,
                          const platform::EventPayload& payload, bool reliable = true);
    // Queues the frames gathered for the session, or for every session that has some, for sealing.
    void sendGathered(Session& session);
    void sendAllGathered();

private:
    std::int64_t halfOpenLimitMs() const { return std::min(config_.handshakeTimeoutMs, config_.timeoutMs); }
    // Drops a half-open session and frees its peer at once; the session is gone on return.
    void dropHalfOpen(SessionId id, platform::RefusalCode code, const std::string& reason);
    // Refused connections are logged at most once a second, with how many there were.
    void logRefusal(const std::string& reason);

    const HostConfig& config_;
    HostSockets& sockets_;
    std::map<SessionId, Session> sessions_;
    SessionId nextSession_ = 1;
    std::map<std::uint32_t, std::size_t> halfOpenByAddress_;
    std::size_t halfOpen_ = 0;
    std::size_t refusalsUnlogged_ = 0;
    std::int64_t refusalLoggedAtMs_ = std::numeric_limits<std::int64_t>::min();
    // The sessions with frames gathered since their last packet.
    std::vector<SessionId> gathering_;
    // No handshake is due before this: only then does the pass look at every session (a pass
    // over a thousand of them, on every pass, was a tenth of the host).
    std::int64_t nextExpiryMs_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace server
