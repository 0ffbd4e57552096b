#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"

namespace platform {

// What the messaging client tells the game. Every call is made on the thread that calls
// `MessagingClient::service()`, inside that call. Override what you need.
class MessagingCallbacks {
public:
    virtual ~MessagingCallbacks() = default;

    // The handshake succeeded, and again each time a room has been left.
    virtual void onConnectedToMaster() {}
    virtual void onJoinedLobby() {}
    // The room's players and objects are readable from the client by now; the objects already
    // in the room follow as `onObjectCreated`.
    virtual void onJoinedRoom() {}
    virtual void onCreateRoomFailed(RefusalCode /*code*/, const std::string& /*message*/) {}
    // Also reported for a join-or-create that could neither join nor create.
    virtual void onJoinRoomFailed(RefusalCode /*code*/, const std::string& /*message*/) {}
    // The client is back on the master server; `onConnectedToMaster` follows.
    virtual void onLeftRoom() {}
    virtual void onPlayerEnteredRoom(const Player& /*player*/) {}
    // `player.inactive` tells a player who may come back from one who is gone.
    virtual void onPlayerLeftRoom(const Player& /*player*/) {}
    virtual void onDisconnected(DisconnectCause /*cause*/) {}
    virtual void onEvent(std::uint8_t /*code*/, const EventPayload& /*payload*/, int /*senderActor*/) {}
    // Another client's object; the creator has its own from `MessagingClient::instantiate`.
    virtual void onObjectCreated(const NetworkedObject& /*object*/) {}
    virtual void onObjectDestroyed(int /*objectId*/) {}
    virtual void onRemoteCall(int /*objectId*/, const std::string& /*method*/,
                              const std::vector<RemoteCallArgument>& /*arguments*/, int /*senderActor*/) {}
};

}  // namespace platform
