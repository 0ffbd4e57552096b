#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/PackedPayload.h"
#include "platform/messaging/SecureHandshake.h"
#include "server/HostConfig.h"
#include "server/Room.h"
#include "server/RoomPlugin.h"

struct _ENetAddress;
struct _ENetHost;
struct _ENetPeer;

namespace platform {
class SecureSession;
class WireReader;
}  // namespace platform

namespace server {

// The messaging service's server: master, lobby, rooms by name with actor numbers, networked
// objects and the plug-ins rooms name. It is serviced either by the embedding program's own
// loop calling `service()`, or by a `HostThread`, which gives each of the host's sockets a
// thread of its own (`serviceSocket()`). Sessions, rooms and plug-ins are served one event at a
// time whichever thread brought it; each socket's thread alone receives and sends its clients'
// datagrams, what is sent to them waiting in the socket's outbox meanwhile. The host, not the
// client, says who sent each event and remote call.
class MessagingHost {
public:
    explicit MessagingHost(HostConfig config);
    ~MessagingHost();
    MessagingHost(const MessagingHost&) = delete;
    MessagingHost& operator=(const MessagingHost&) = delete;

    // Plug-ins are registered before rooms name them.
    void registerPlugin(const std::string& name, std::shared_ptr<RoomPlugin> plugin);
    // Opens every listener; false (and logged) when one cannot be opened.
    bool open();
    bool isOpen() const { return !sockets_.empty() && sockets_.front()->host != nullptr; }
    std::uint16_t port(std::size_t listener = 0) const;
    std::size_t socketCount() const { return sockets_.size(); }
    // One pass over every socket: waits up to `timeoutMs` for traffic, handles it, sends the
    // answers. A pass takes at most kEventsPerPass events of each socket, so that what the
    // host's thread does after a pass is not held up by a flood; true when it may have left
    // some for the next.
    static constexpr int kEventsPerPass = 64;
    bool service(int timeoutMs);
    // One pass of one socket, for the thread that serves it and no other: as service(), and
    // `afterPass` (when given) runs in it after the events, as a plug-in's call would; true when
    // either may have left work for the next pass.
    bool serviceSocket(std::size_t socket, int timeoutMs, const std::function<bool()>& afterPass);
    // Tells every client that the server is shutting down and closes the listeners.
    void close();
    // Ends the wait of the current or next pass (of the first socket's thread) early; any
    // thread may call it while the host lives, for work done elsewhere that a pass is to send.
    void wake();

    // For plug-ins, within a pass (their calls and `afterPass`). Their events come from actor
    // 0, reliably.
    bool sendToSession(SessionId session, std::uint8_t code, const platform::EventPayload& payload);
    bool sendToSession(SessionId session, std::uint8_t code, const platform::PackedPayload& packed);
    std::size_t sendToKey(const std::string& key, std::uint8_t code, const platform::EventPayload& payload);
    std::size_t sendToActors(const std::string& room, const std::vector<int>& actors, std::uint8_t code,
                             const platform::EventPayload& payload);
    std::size_t sendToRoom(const std::string& room, std::uint8_t code, const platform::EventPayload& payload);
    std::size_t sendToAll(std::uint8_t code, const platform::EventPayload& payload);
    bool setSessionKey(SessionId session, std::string key);
    const SessionInfo* findSession(SessionId session) const;
    // Every session past the handshake.
    std::vector<SessionInfo> sessions() const;
    std::vector<std::string> roomNames() const;
    std::vector<platform::Player> roomPlayers(const std::string& room) const;

private:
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

    // The host's answer to a key offer, or the refusal.
    struct KeyAnswer {
        std::optional<platform::HostHandshake> handshake;
        platform::RefusalCode code = platform::RefusalCode::None;
        std::string why;
    };

    // A frame (or, with `disconnect`, a disconnection with `data`) for a session's peer; queue()
    // fills in the session and its peer.
    struct Outgoing {
        SessionId session = 0;
        _ENetPeer* peer = nullptr;
        std::uint8_t channel = 0;
        bool reliable = true;
        bool disconnect = false;
        std::uint32_t data = 0;
        std::vector<std::uint8_t> bytes;
        // When set, `bytes` are plain and sealed by drain(), on the socket's thread and outside
        // the logic lock; the socket's outbox keeps the order the packets must be sealed in.
        std::shared_ptr<platform::SecureSession> seal;
        // A disconnection that frees the peer at once, without waiting for an acknowledgement.
        bool now = false;
    };
    struct Socket {
        Socket();
        ~Socket();
        Socket(const Socket&) = delete;
        Socket& operator=(const Socket&) = delete;
        void wake() const;
        _ENetHost* host = nullptr;
        std::size_t listener = 0;
        // A pipe whose read end the socket's pass waits on beside the socket, for wake().
        int wakeRead = -1;
        int wakeWrite = -1;
        std::mutex outboxMutex;
        std::vector<Outgoing> outbox;
    };

    std::int64_t now() const;
    std::int64_t halfOpenLimitMs() const { return std::min(config_.handshakeTimeoutMs, config_.timeoutMs); }
    // For the first of a listener's sharing sockets: true, with the port filled in when it asked
    // for any, when no socket holds the address.
    static bool claimPort(_ENetAddress& address);
    void waitForTraffic(std::size_t first, std::size_t end, int timeoutMs);
    // Handles the socket's events, each as it comes; true when it left some for the next pass.
    bool takeEvents(std::size_t socket);
    // The end of a pass, under the logic lock: timeouts, `afterPass` (true sets `left`), the
    // gathered frames queued; returns the sockets that have frames queued since the last end.
    std::vector<bool> endPass(const std::function<bool()>& afterPass, bool& left);
    // Queues for the session's socket (under the logic lock); sent by drain() on its thread.
    void queue(Session& session, Outgoing out);
    void drain(Socket& socket);
    void log(const std::string& line) const;
    void onConnect(_ENetPeer* peer, std::size_t socket);
    void onDisconnect(_ENetPeer* peer);
    // `ready`: the answer to the packet as a key offer, when it was worked out beforehand.
    void onPacket(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size, KeyAnswer* ready);
    KeyAnswer answerKeyOffer(const std::uint8_t* data, std::size_t size) const;
    void onKeyOffer(Session& session, KeyAnswer answer);
    void onFrame(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size);
    // Queues the frames gathered for the session, or for every session that has some, for sealing.
    void sendGathered(Session& session);
    void sendAllGathered();
    void onHello(Session& session, platform::WireReader& in);
    void onRoomRequest(Session& session, platform::protocol::Kind kind, platform::WireReader& in);
    void onLeave(Session& session, platform::WireReader& in);
    void onRaise(Session& session, platform::WireReader& in, bool reliable);
    void onInstantiate(Session& session, platform::WireReader& in);
    void onRemoteCall(Session& session, platform::WireReader& in);
    void refuseRoom(Session& session, bool creating, platform::RefusalCode code, const std::string& message);
    void enter(Session& session, Room& room);
    void depart(Session& session, bool inactive);
    void removeActor(Room& room, int actorNumber, bool inactive);
    void closeRoomIfEmpty(const std::string& name);
    void purge(SessionId session);
    void drop(Session& session, platform::RefusalCode code, const std::string& reason);
    // Drops a half-open session and frees its peer at once; the session is gone on return.
    void dropHalfOpen(SessionId id, platform::RefusalCode code, const std::string& reason);
    // The session no longer counts as half-open (it said hello or is going).
    void settle(Session& session);
    // Refused connections are logged at most once a second, with how many there were.
    void logRefusal(const std::string& reason);
    void expire();
    // The list is a copy: a plug-in's call may change the room it came from.
    void notifyPlugins(std::vector<std::shared_ptr<RoomPlugin>> plugins, const std::string& what,
                       const std::function<void(RoomPlugin&)>& call);
    // Each registered plug-in once, also when it serves under several names.
    std::vector<std::shared_ptr<RoomPlugin>> registeredPlugins() const;
    Session* sessionOf(_ENetPeer* peer);
    std::size_t sendFrame(const std::vector<SessionId>& sessions, const std::vector<std::uint8_t>& bytes,
                          std::uint8_t channel, bool reliable);

    HostConfig config_;
    // Fixed from construction on: each listener's sockets in a row.
    std::vector<std::unique_ptr<Socket>> sockets_;
    // Held while a pass serves an event or its end; everything below is the logic's.
    std::mutex logic_;
    // The sockets that have frames queued since the end of the last pass.
    std::vector<bool> touched_;
    std::map<std::string, std::shared_ptr<RoomPlugin>> plugins_;
    std::map<SessionId, Session> sessions_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
    SessionId nextSession_ = 1;
    std::map<std::uint32_t, std::size_t> halfOpenByAddress_;
    std::size_t halfOpen_ = 0;
    std::size_t refusalsUnlogged_ = 0;
    std::int64_t refusalLoggedAtMs_ = std::numeric_limits<std::int64_t>::min();
    // The sessions with frames gathered since their last packet.
    std::vector<SessionId> gathering_;
    // No handshake or inactive player is due before this: the pass looks at every session and
    // room only then (a pass over a thousand of them, on every pass, was a tenth of the host).
    std::int64_t nextExpiryMs_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace server
