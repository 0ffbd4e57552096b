/*
 * Runs the rooms: entering and leaving, events, networked objects and remote calls. The on...
 * methods decode a request and return a refusal only when it is malformed; a well-formed request
 * that is not allowed is logged or answered with RoomFailed, and the session goes on. A session's
 * phase, room and actor number must agree with the map of rooms, so enter and depart change them
 * together. Departures of each kind pass through removeActor, and closeRoomIfEmpty follows it.
 */
#include "server/HostRooms.h"

#include <algorithm>
#include <utility>

#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace server {

namespace {

using platform::RefusalCode;
using platform::WireReader;
using platform::WireWriter;
using platform::protocol::Kind;
using Phase = HostSessions::Phase;

constexpr std::size_t kMaxNameBytes = 256;

// Serves for room names and for objects' resource paths; the limit counts bytes, not characters.
bool validName(const std::string& name) { return !name.empty() && name.size() <= kMaxNameBytes; }

}  // namespace

HostRooms::HostRooms(const HostConfig& config, HostSessions& sessions, HostPlugins& plugins)
    : config_(config), sessions_(sessions), plugins_(plugins) {}

Room* HostRooms::find(const std::string& name) {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : found->second.get();
}

const Room* HostRooms::find(const std::string& name) const {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : found->second.get();
}

std::vector<std::string> HostRooms::names() const {
    std::vector<std::string> names;
    for (const auto& [name, room] : rooms_) names.push_back(name);
    return names;
}

std::optional<HostRooms::Refusal> HostRooms::onJoinLobby(Session& session, WireReader& in) {
    if (!in.finish()) return Refusal{RefusalCode::ProtocolError, "malformed lobby request"};
    // A player in a room must leave first; moving the phase to Lobby here would leave its actor
    // behind in the room.
    if (session.phase == Phase::InRoom) {
        config_.logLine("session " + std::to_string(session.info.id) + " asked for the lobby from a room");
        return std::nullopt;
    }
    session.phase = Phase::Lobby;
    sessions_.send({session.info.id}, WireWriter(Kind::LobbyJoined).bytes(), platform::protocol::kSystemChannel, true);
    return std::nullopt;
}

std::optional<HostRooms::Refusal> HostRooms::onRoomRequest(Session& session, Kind kind, WireReader& in) {
    std::string name = in.text();
    platform::RoomOptions options;
    // A plain join carries no options on the wire, so reading them would make finish fail.
    if (kind != Kind::JoinRoom) options = in.roomOptions();
    if (!in.finish()) return Refusal{RefusalCode::ProtocolError, "malformed room request"};
    joinOrCreate(session, kind, name, options);
    return std::nullopt;
}

// Changes nothing in the session, which may try again. RoomFailed names the operation as Create
// only for CreateRoom; a join that may also create is reported as Join.
void HostRooms::refuseRoom(Session& session, bool creating, RefusalCode code, const std::string& message) {
    WireWriter out(Kind::RoomFailed);
    out.u8(static_cast<std::uint8_t>(creating ? platform::protocol::RoomOperation::Create
                                              : platform::protocol::RoomOperation::Join));
    out.u8(static_cast<std::uint8_t>(code)).text(message);
    sessions_.send({session.info.id}, out.bytes(), platform::protocol::kSystemChannel, true);
}

// Handles three kinds of request: CreateRoom fails if the room exists, JoinRoom fails if it does
// not, and the remaining kind enters an existing room or makes one.
void HostRooms::joinOrCreate(Session& session, Kind kind, const std::string& name,
                             const platform::RoomOptions& options) {
    const bool creating = kind == Kind::CreateRoom;
    if (session.phase == Phase::InRoom) {
        return refuseRoom(session, creating, RefusalCode::NotAllowed, "already in a room");
    }
    if (!validName(name)) return refuseRoom(session, creating, RefusalCode::InvalidRoomName, "invalid room name");
    const auto existing = rooms_.find(name);
    if (existing != rooms_.end()) {
        if (kind == Kind::CreateRoom) return refuseRoom(session, true, RefusalCode::RoomExists, "room exists: " + name);
        if (!existing->second->hasRoomFor(session.info.id)) {
            return refuseRoom(session, false, RefusalCode::RoomFull, "room is full: " + name);
        }
        return enter(session, *existing->second);
    }
    if (kind == Kind::JoinRoom) return refuseRoom(session, false, RefusalCode::UnknownRoom, "no such room: " + name);
    // All plug-in names are resolved before the room is made, so an unknown one leaves no
    // half-built room behind. A plug-in named twice, or under two names, is listed once.
    HostPlugins::List plugins;
    for (const std::string& pluginName : options.plugins) {
        const std::shared_ptr<RoomPlugin> found = plugins_.find(pluginName);
        if (found == nullptr) {
            return refuseRoom(session, creating, RefusalCode::UnknownPlugin, "no such plug-in: " + pluginName);
        }
        if (std::find(plugins.begin(), plugins.end(), found) == plugins.end()) plugins.push_back(found);
    }
    auto created = std::make_unique<Room>(name, options, plugins);
    // The room lives on the heap, so this reference stays good when its owning pointer moves into
    // the map.
    Room& room = *created;
    rooms_[name] = std::move(created);
    // The plug-ins hear of the room after it can be found by name and before its creator enters,
    // so roomCreated comes ahead of the first playerJoined.
    plugins_.roomCreated(plugins, name);
    enter(session, room);
}

// The caller has already checked that the session is in no room and that this one can take it.
void HostRooms::enter(Session& session, Room& room) {
    platform::Player base;
    base.userId = session.info.userId;
    base.properties = session.info.properties;
    Room::Actor& actor = room.admit(session.info.id, base);
    session.phase = Phase::InRoom;
    session.room = room.name();
    session.actor = actor.player.actorNumber;
    // A copy, so that the messages and the plug-ins' call below do not depend on the actor's
    // record staying in place.
    const platform::Player player = actor.player;

    // Written after admit, so the list of players includes the newcomer. Each count goes ahead of
    // its entries, for the reader to know how many follow; inactive players are listed too.
    WireWriter joined(Kind::RoomJoined);
    joined.text(room.name()).i32(player.actorNumber);
    joined.u32(static_cast<std::uint32_t>(room.actors().size()));
    for (const auto& [number, member] : room.actors()) joined.player(member.player);
    joined.u32(static_cast<std::uint32_t>(room.objects().size()));
    for (const auto& [id, object] : room.objects()) joined.object(object);
    sessions_.send({session.info.id}, joined.bytes(), platform::protocol::kSystemChannel, true);

    // The others learn of the newcomer by a message of its own, and the newcomer is left out of
    // it. The plug-ins come last, when both messages have been handed over for sending.
    WireWriter entered(Kind::PlayerEntered);
    entered.player(player);
    sessions_.send(room.activeSessions(session.info.id), entered.bytes(), platform::protocol::kSystemChannel, true);
    plugins_.playerJoined(room.plugins(), room.name(), session.info, player);
}

std::optional<HostRooms::Refusal> HostRooms::onLeave(Session& session, WireReader& in) {
    const bool inactive = in.u8() != 0;
    if (!in.finish()) return Refusal{RefusalCode::ProtocolError, "malformed leave request"};
    if (session.phase != Phase::InRoom) {
        config_.logLine("session " + std::to_string(session.info.id) + " asked to leave outside a room");
        return std::nullopt;
    }
    // The room's side is settled before RoomLeft confirms it to the player.
    depart(session, inactive);
    sessions_.send({session.info.id}, WireWriter(Kind::RoomLeft).bytes(), platform::protocol::kSystemChannel, true);
    return std::nullopt;
}

// The session's fields are cleared first, so code reached through the plug-ins' calls already
// finds the session outside the room. The name is kept locally because the lookup and the closing
// still need it.
void HostRooms::depart(Session& session, bool inactive) {
    const std::string name = std::exchange(session.room, {});
    const int actor = std::exchange(session.actor, 0);
    session.phase = Phase::Master;
    const auto found = rooms_.find(name);
    if (found == rooms_.end()) return;
    removeActor(*found->second, actor, inactive);
    closeRoomIfEmpty(name);
}

// Does the room's side of a departure and leaves the session alone. It is used for a player who
// leaves now and for one who left as inactive earlier, which may therefore be announced twice:
// first as inactive, then as gone.
void HostRooms::removeActor(Room& room, int actorNumber, bool inactive) {
    Room::Actor* actor = room.find(actorNumber);
    if (actor == nullptr) return;
    const SessionId sessionId = actor->session;
    // Copied before the actor may be removed, because the plug-ins are told of the player at the
    // end.
    platform::Player player = actor->player;
    player.inactive = inactive;
    if (inactive) {
        // An inactive player keeps its record and actor number, marked with the time it left; only
        // its objects go.
        actor->player.inactive = true;
        actor->leftAtMs = config_.nowMs();
        // Keeps the earliest deadline of all rooms: leaving at 5000 with a time of 60000 gives
        // 65000, and a later deadline does not replace it.
        nextExpiryMs_ = std::min(nextExpiryMs_, actor->leftAtMs + config_.inactivePlayerTtlMs);
    } else {
        room.remove(actorNumber);
    }
    // Taken after the actor was removed or marked, so that it reflects the departure.
    const auto others = room.activeSessions();
    // Objects are announced as destroyed before their owner is announced as gone.
    for (int id : room.removeObjectsOf(actorNumber)) {
        WireWriter destroyed(Kind::ObjectDestroyed);
        destroyed.i32(id);
        sessions_.send(others, destroyed.bytes(), platform::protocol::kSystemChannel, true);
    }
    WireWriter left(Kind::PlayerLeft);
    left.i32(actorNumber).u8(inactive ? 1 : 0);
    sessions_.send(others, left.bytes(), platform::protocol::kSystemChannel, true);
    SessionInfo gone;
    gone.id = sessionId;
    // For a player who left earlier the session may no longer exist; the plug-ins then get an info
    // holding just the session's id.
    const Session* known = sessions_.find(sessionId);
    plugins_.playerLeft(room.plugins(), room.name(), known != nullptr ? known->info : gone, player);
}

void HostRooms::closeRoomIfEmpty(const std::string& name) {
    const auto found = rooms_.find(name);
    if (found == rooms_.end() || !found->second->empty()) return;
    // The room leaves the map before the plug-ins are called, so a lookup by name no longer finds
    // it, while this pointer keeps it alive to the end of the call. `name` must not refer to the
    // map's own key, which erase destroys; the callers pass copies.
    const std::unique_ptr<Room> room = std::move(found->second);
    rooms_.erase(found);
    plugins_.roomClosed(room->plugins(), name);
}

// Removes each trace of a session: the room it is in now, then the places it still holds as
// inactive in others. It needs the session to be known still.
void HostRooms::purge(SessionId id) {
    Session* session = sessions_.find(id);
    if (session == nullptr) return;
    if (session->phase == Phase::InRoom) depart(*session, false);
    // Names are gathered first because closing an emptied room erases from the map, which must not
    // happen while it is being walked.
    std::vector<std::string> names;
    for (const auto& [name, room] : rooms_) {
        if (room->findInactive(id) != nullptr) names.push_back(name);
    }
    for (const std::string& name : names) {
        Room& room = *rooms_[name];
        removeActor(room, room.findInactive(id)->player.actorNumber, false);
        closeRoomIfEmpty(name);
    }
}

void HostRooms::expire(std::int64_t current) {
    // Makes frequent calls cheap: until the earliest deadline comes, no room is looked at.
    if (current < nextExpiryMs_) return;
    // The deadline is worked out anew from the players that remain. With departures at 5000 and
    // 20000, a time of 60000 and a clock of 65000, the first player is removed and the next
    // deadline becomes 80000. With no inactive player left it stays at the maximum.
    nextExpiryMs_ = std::numeric_limits<std::int64_t>::max();
    // Gathered by name and number, since the removals below alter both the actors and the map of
    // rooms.
    std::vector<std::pair<std::string, int>> stale;
    for (const auto& [name, room] : rooms_) {
        for (const auto& [number, actor] : room->actors()) {
            if (!actor.player.inactive) continue;
            if (current - actor.leftAtMs >= config_.inactivePlayerTtlMs)
                stale.emplace_back(name, number);
            else
                nextExpiryMs_ = std::min(nextExpiryMs_, actor.leftAtMs + config_.inactivePlayerTtlMs);
        }
    }
    for (const auto& [name, number] : stale) {
        removeActor(*rooms_[name], number, false);
        closeRoomIfEmpty(name);
    }
}

std::optional<HostRooms::Refusal> HostRooms::onRaise(Session& session, WireReader& in, bool reliable) {
    const std::uint8_t code = in.u8();
    const std::uint8_t receiverByte = in.u8();
    std::vector<int> targets;
    // The count comes from the client; the loop also stops once the reader has failed, so a huge
    // count with little data behind it ends early.
    for (std::uint32_t k = 0, n = in.u32(); k < n && in.ok(); ++k) targets.push_back(in.i32());
    platform::EventPayload payload = in.payload();
    // The receiver byte is checked against the last enumerator before it is cast, which keeps
    // values outside the enumeration out of raise.
    if (!in.finish() || receiverByte > static_cast<std::uint8_t>(platform::Receivers::All)) {
        return Refusal{RefusalCode::ProtocolError, "malformed event"};
    }
    raise(session, code, static_cast<platform::Receivers>(receiverByte), targets, payload, reliable);
    return std::nullopt;
}

// An explicit list of targets takes precedence, and `receivers` counts only when it is empty. The
// plug-in is reached only by being named as a target.
void HostRooms::raise(Session& session, std::uint8_t code, platform::Receivers receivers,
                      const std::vector<int>& targets, const platform::EventPayload& payload, bool reliable) {
    if (session.phase != Phase::InRoom) {
        config_.logLine("session " + std::to_string(session.info.id) + " raised event " + std::to_string(code) +
                        " outside a room");
        return;
    }
    Room& room = *rooms_.at(session.room);
    // With the default of 200, code 199 may go to the plug-in only, while code 200 may go to
    // players as well.
    const bool toPlayersAllowed = code >= config_.firstPlayerEventCode;
    std::vector<SessionId> recipients;
    bool toPlugin = false;
    if (!targets.empty()) {
        for (int target : targets) {
            if (target == platform::kPluginActor) {
                toPlugin = true;
                continue;
            }
            Room::Actor* actor = room.find(target);
            // A target that has left or is inactive is passed over without a log line; the other
            // targets still get the event.
            if (actor == nullptr || actor->player.inactive) continue;
            if (!toPlayersAllowed) {
                config_.logLine("refused event " + std::to_string(code) + " from actor " +
                                std::to_string(session.actor) + " to actor " + std::to_string(target) +
                                ": protocol events go to the plug-in only");
                continue;
            }
            // A target listed twice gets the event once.
            if (std::find(recipients.begin(), recipients.end(), actor->session) == recipients.end()) {
                recipients.push_back(actor->session);
            }
        }
    } else if (!toPlayersAllowed) {
        config_.logLine("refused event " + std::to_string(code) + " from actor " + std::to_string(session.actor) +
                        " to the room: protocol events go to the plug-in only");
    } else {
        // The argument is the session to leave out; 0 leaves out nobody, so All includes the
        // sender.
        recipients = room.activeSessions(receivers == platform::Receivers::All ? 0 : session.info.id);
    }
    // Players are served before the plug-in, so what the plug-in sends in response is handed over
    // after the event itself.
    if (!recipients.empty()) sessions_.sendEvent(recipients, code, session.actor, payload, reliable);
    if (toPlugin) {
        if (room.plugins().empty()) {
            config_.logLine("event " + std::to_string(code) + " to the plug-in of room " + room.name() +
                            ", which has none");
            return;
        }
        // Copies, because the plug-in's call may take the sender out of the room or close it,
        // which would change or destroy what references pointed to.
        const SessionInfo sender = session.info;
        const int actor = session.actor;
        const std::string roomName = room.name();
        plugins_.event(room.plugins(), roomName, sender, actor, code, payload);
    }
}

std::optional<HostRooms::Refusal> HostRooms::onInstantiate(Session& session, WireReader& in) {
    platform::NetworkedObject object = in.object();
    if (!in.finish()) return Refusal{RefusalCode::ProtocolError, "malformed object"};
    instantiate(session, std::move(object));
    return std::nullopt;
}

void HostRooms::instantiate(Session& session, platform::NetworkedObject object) {
    if (session.phase != Phase::InRoom) return config_.logLine("object created outside a room");
    Room& room = *rooms_.at(session.room);
    const int per = platform::protocol::kObjectIdsPerActor;
    // Counted by owner before the new object is added: with a limit of 64, a player owning 63 may
    // add one more, and one owning 64 is refused.
    const auto owned = std::count_if(room.objects().begin(), room.objects().end(),
                                     [&](const auto& entry) { return entry.second.ownerActor == session.actor; });
    // Each actor has its own range of ids. If `per` were 1000, actor 3 could use 3001 to 3999;
    // 3000 is refused for its remainder of 0, and 4001 belongs to actor 4. This keeps players from
    // taking each other's ids.
    if (object.id <= 0 || object.id / per != session.actor || object.id % per == 0 ||
        room.objects().count(object.id) != 0 || !validName(object.resourcePath) ||
        static_cast<std::size_t>(owned) >= config_.maxObjectsPerActor) {
        config_.logLine("refused object " + std::to_string(object.id) + " from actor " + std::to_string(session.actor));
        return;
    }
    // The owner is set from the session, whatever the client wrote, since remoteCall and
    // removeActor rely on it.
    object.ownerActor = session.actor;
    room.objects()[object.id] = object;
    WireWriter created(Kind::ObjectCreated);
    created.object(object);
    // The creator is left out, as it already has the object; a refusal above is only logged and
    // not sent to it.
    sessions_.send(room.activeSessions(session.info.id), created.bytes(), platform::protocol::kSystemChannel, true);
}

std::optional<HostRooms::Refusal> HostRooms::onRemoteCall(Session& session, WireReader& in) {
    const int objectId = in.i32();
    std::string method = in.text();
    const std::uint8_t targetByte = in.u8();
    std::vector<platform::RemoteCallArgument> arguments = in.arguments();
    if (!in.finish() || method.empty() || targetByte > static_cast<std::uint8_t>(platform::RemoteCallTarget::All)) {
        return Refusal{RefusalCode::ProtocolError, "malformed remote call"};
    }
    remoteCall(session, objectId, method, static_cast<platform::RemoteCallTarget>(targetByte), std::move(arguments));
    return std::nullopt;
}

// Checks that the sender may make the call, fixes the speaker argument if the method's rule has
// one, and relays the call. Refusals are logged and the session goes on.
void HostRooms::remoteCall(Session& session, int objectId, const std::string& method, platform::RemoteCallTarget target,
                           std::vector<platform::RemoteCallArgument> arguments) {
    if (session.phase != Phase::InRoom) return config_.logLine("remote call outside a room");
    Room& room = *rooms_.at(session.room);
    const auto found = room.objects().find(objectId);
    auto refuse = [&](const std::string& why) {
        config_.logLine("refused remote call " + method + " on object " + std::to_string(objectId) + " from actor " +
                        std::to_string(session.actor) + ": " + why);
    };
    if (found == room.objects().end()) return refuse("no such object");
    const auto rule = std::find_if(config_.remoteCallRules.begin(), config_.remoteCallRules.end(),
                                   [&](const RemoteCallRule& r) { return r.method == method; });
    const bool owner = found->second.ownerActor == session.actor;
    // The owner may call any method on its object; others need a rule for the method that accepts
    // calls from anyone.
    if (!owner && (rule == config_.remoteCallRules.end() || !rule->acceptFromAnyone)) return refuse("not the owner");
    if (rule != config_.remoteCallRules.end() && rule->speakerArgument) {
        // The index counts from 0: the default rule for SendText names 4, so a call with fewer
        // than five arguments is refused.
        const std::size_t index = *rule->speakerArgument;
        if (index >= arguments.size()) return refuse("no speaker argument");
        // An owner speaks as the object it calls on. Another sender speaks as the first object
        // found that it owns, and 0 marks none, which no object can have because instantiate
        // refuses ids of 0 and below.
        int speaker = owner ? objectId : 0;
        if (!owner) {
            for (const auto& [id, object] : room.objects()) {
                if (object.ownerActor == session.actor) {
                    speaker = id;
                    break;
                }
            }
        }
        if (speaker == 0) return refuse("the sender has no object to speak with");
        // Overwrites whatever speaker the client sent.
        arguments[index] = static_cast<double>(speaker);
    }
    WireWriter out(Kind::RemoteCallDelivery);
    // The actor number comes from the session, so receivers can rely on who made the call.
    out.i32(objectId).text(method).i32(session.actor).arguments(arguments);
    sessions_.send(room.activeSessions(target == platform::RemoteCallTarget::All ? 0 : session.info.id), out.bytes(),
                   platform::protocol::kSystemChannel, true);
}

}  // namespace server
