#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/MessagingProtocol.h"
#include "server/HostConfig.h"
#include "server/HostPlugins.h"
#include "server/HostSessions.h"
#include "server/Room.h"

namespace platform {
class WireReader;
}  // namespace platform

namespace server {

// The lobby and the rooms by name: creating, entering and leaving them, an inactive player's
// place kept for its time, and what players do in a room (events, networked objects, remote
// calls), the host saying who did it. Each request answers with the refusal its session is
// dropped for when it was malformed; what a well-formed request may not do is logged and refused.
class HostRooms {
public:
    using Session = HostSessions::Session;
    using Refusal = HostSessions::Refusal;

    HostRooms(const HostConfig& config, HostSessions& sessions, HostPlugins& plugins);
    HostRooms(const HostRooms&) = delete;
    HostRooms& operator=(const HostRooms&) = delete;

    std::optional<Refusal> onJoinLobby(Session& session, platform::WireReader& in);
    std::optional<Refusal> onRoomRequest(Session& session, platform::protocol::Kind kind, platform::WireReader& in);
    std::optional<Refusal> onLeave(Session& session, platform::WireReader& in);
    std::optional<Refusal> onRaise(Session& session, platform::WireReader& in, bool reliable);
    std::optional<Refusal> onInstantiate(Session& session, platform::WireReader& in);
    std::optional<Refusal> onRemoteCall(Session& session, platform::WireReader& in);

    // A session that is gone leaves its room, and the places it kept go too.
    void purge(SessionId session);
    // Removes the inactive players whose time is up, and the rooms that leaves empty.
    void expire(std::int64_t current);
    // Forgets every room, telling no one.
    void clear() { rooms_.clear(); }

    Room* find(const std::string& name);
    const Room* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    // What the requests ask, read and found well-formed.
    void joinOrCreate(Session& session, platform::protocol::Kind kind, const std::string& name,
                      const platform::RoomOptions& options);
    void raise(Session& session, std::uint8_t code, platform::Receivers receivers, const std::vector<int>& targets,
               const platform::EventPayload& payload, bool reliable);
    void instantiate(Session& session, platform::NetworkedObject object);
    void remoteCall(Session& session, int objectId, const std::string& method, platform::RemoteCallTarget target,
                    std::vector<platform::RemoteCallArgument> arguments);

    void refuseRoom(Session& session, bool creating, platform::RefusalCode code, const std::string& message);
    void enter(Session& session, Room& room);
    void depart(Session& session, bool inactive);
    void removeActor(Room& room, int actorNumber, bool inactive);
    void closeRoomIfEmpty(const std::string& name);

    const HostConfig& config_;
    HostSessions& sessions_;
    HostPlugins& plugins_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
    // No inactive player is due before this: only then does the pass look at every room.
    std::int64_t nextExpiryMs_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace server
