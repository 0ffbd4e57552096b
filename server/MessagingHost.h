#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/PackedPayload.h"
#include "server/HostConfig.h"
#include "server/HostHandshake.h"
#include "server/HostPlugins.h"
#include "server/HostRooms.h"
#include "server/HostSessions.h"
#include "server/HostSockets.h"
#include "server/Room.h"
#include "server/RoomPlugin.h"

struct _ENetPeer;

namespace platform {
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
//
// The host ties its parts together: the sockets (`HostSockets`), the sessions and what is sent
// to them (`HostSessions`), the handshake (`HostHandshake`), the lobby and rooms (`HostRooms`)
// and the calls into the plug-ins (`HostPlugins`). It takes each event from its socket, routes
// a packet to the part it is for, and drops a session that a part refused.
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
    bool isOpen() const { return sockets_.isOpen(); }
    std::uint16_t port(std::size_t listener = 0) const { return sockets_.port(listener); }
    std::size_t socketCount() const { return sockets_.count(); }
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
    std::vector<std::string> roomNames() const { return rooms_.names(); }
    std::vector<platform::Player> roomPlayers(const std::string& room) const;

private:
    using Session = HostSessions::Session;

    // Handles the socket's events, each as it comes; true when it left some for the next pass.
    bool takeEvents(std::size_t socket);
    // The end of a pass, under the logic lock: timeouts, `afterPass` (true sets `left`), the
    // gathered frames queued; returns the sockets that have frames queued since the last end.
    std::vector<bool> endPass(const std::function<bool()>& afterPass, bool& left);
    void onDisconnect(_ENetPeer* peer);
    // `ready`: the answer to the packet as a key offer, when it was worked out beforehand.
    void onPacket(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                  HostHandshake::KeyAnswer* ready);
    void onFrame(Session& session, std::uint8_t channel, const std::uint8_t* data, std::size_t size);
    // The frame to the part it is for; the refusal the session is dropped for, if any.
    std::optional<HostSessions::Refusal> route(Session& session, std::uint8_t channel, platform::protocol::Kind kind,
                                               platform::WireReader& in);
    void drop(Session& session, const HostSessions::Refusal& refusal);

    HostConfig config_;
    HostSockets sockets_;
    // Held while a pass serves an event or its end; the parts below are the logic's.
    std::mutex logic_;
    HostPlugins plugins_;
    HostSessions sessions_;
    HostHandshake handshake_;
    HostRooms rooms_;
};

}  // namespace server
