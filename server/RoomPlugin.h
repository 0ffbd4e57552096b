#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/messaging/MessagingTypes.h"

namespace server {

class MessagingHost;

using SessionId = std::uint32_t;

// One connected client as the host knows it.
struct SessionInfo {
    SessionId id = 0;
    std::size_t listener = 0;  // index of the listener it came in on
    std::string userId;
    std::string appVersion;
    std::map<std::string, std::string> properties;
    std::string key;  // set by a plug-in, such as the player's member id
};

// The server side of a room: rooms name their plug-ins when they are created. One plug-in
// object serves every room that names it; all calls are made on the thread that services
// the host, which is also the only thread a plug-in may send from.
class RoomPlugin {
public:
    virtual ~RoomPlugin() = default;

    // A session said hello, presenting `token` ("" when it holds none). Every registered
    // plug-in is told, before the session can enter a room.
    virtual void onSessionOpened(MessagingHost& /*host*/, const SessionInfo& /*session*/,
                                 const std::string& /*token*/) {}
    // A session's connection is gone, after the rooms it was in were told.
    virtual void onSessionClosed(MessagingHost& /*host*/, const SessionInfo& /*session*/) {}
    // An event a player addressed to actor 0, with the sender as the host knows it.
    virtual void onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int senderActor,
                         std::uint8_t code, const platform::EventPayload& payload) = 0;
    virtual void onRoomCreated(MessagingHost& /*host*/, const std::string& /*room*/) {}
    virtual void onPlayerJoined(MessagingHost& /*host*/, const std::string& /*room*/, const SessionInfo& /*session*/,
                                const platform::Player& /*player*/) {}
    // `player.inactive` is set when the player may still come back.
    virtual void onPlayerLeft(MessagingHost& /*host*/, const std::string& /*room*/, const SessionInfo& /*session*/,
                              const platform::Player& /*player*/) {}
    virtual void onRoomClosed(MessagingHost& /*host*/, const std::string& /*room*/) {}
};

}  // namespace server
