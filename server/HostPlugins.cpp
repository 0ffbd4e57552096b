/*
 * Passes the host's events on to plug-ins through one guarded loop, notify. Session events go to
 * the plug-ins registered here, room events to the list the caller hands over.
 */
#include "server/HostPlugins.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace server {

HostPlugins::HostPlugins(const HostConfig& config, MessagingHost& host) : config_(config), host_(host) {}

std::shared_ptr<RoomPlugin> HostPlugins::find(const std::string& name) const {
    const auto found = plugins_.find(name);
    return found == plugins_.end() ? nullptr : found->second;
}

// One plug-in may stand under several names in the map; comparing the pointers keeps it from
// hearing the same event twice.
HostPlugins::List HostPlugins::registered() const {
    List distinct;
    for (const auto& [name, plugin] : plugins_)
        if (std::find(distinct.begin(), distinct.end(), plugin) == distinct.end()) distinct.push_back(plugin);
    return distinct;
}

// The try block sits inside the loop, so a plug-in that throws is logged and those after it are
// still called. Nothing is reported back to the caller.
void HostPlugins::notify(const List& plugins, const std::string& what, const std::function<void(RoomPlugin&)>& call) {
    for (const auto& plugin : plugins) {
        try {
            call(*plugin);
        } catch (const std::exception& error) {
            config_.logLine("a plug-in failed on " + what + ": " + error.what());
        } catch (...) {
            config_.logLine("a plug-in failed on " + what);
        }
    }
}

void HostPlugins::sessionOpened(const SessionInfo& session, const std::string& token) {
    notify(registered(), "session opened", [&](RoomPlugin& plugin) { plugin.onSessionOpened(host_, session, token); });
}

void HostPlugins::sessionClosed(const SessionInfo& session) {
    notify(registered(), "session closed", [&](RoomPlugin& plugin) { plugin.onSessionClosed(host_, session); });
}

// The list is taken by value here and in the other room events: its shared pointers keep the
// plug-ins alive and the loop valid even if a call closes the room.
void HostPlugins::roomCreated(List plugins, const std::string& room) {
    notify(plugins, "room created", [&](RoomPlugin& plugin) { plugin.onRoomCreated(host_, room); });
}

void HostPlugins::playerJoined(List plugins, const std::string& room, const SessionInfo& session,
                               const platform::Player& player) {
    notify(plugins, "player joined", [&](RoomPlugin& plugin) { plugin.onPlayerJoined(host_, room, session, player); });
}

void HostPlugins::playerLeft(List plugins, const std::string& room, const SessionInfo& session,
                             const platform::Player& player) {
    notify(plugins, "player left", [&](RoomPlugin& plugin) { plugin.onPlayerLeft(host_, room, session, player); });
}

// Only the list is copied. The room name, sender and payload are references, so the caller must
// keep them alive throughout; HostRooms::raise passes copies of the name and sender for that
// reason.
void HostPlugins::event(List plugins, const std::string& room, const SessionInfo& sender, int senderActor,
                        std::uint8_t code, const platform::EventPayload& payload) {
    notify(plugins, "event " + std::to_string(code),
           [&](RoomPlugin& plugin) { plugin.onEvent(host_, room, sender, senderActor, code, payload); });
}

void HostPlugins::roomClosed(List plugins, const std::string& room) {
    notify(plugins, "room closed", [&](RoomPlugin& plugin) { plugin.onRoomClosed(host_, room); });
}

}  // namespace server
