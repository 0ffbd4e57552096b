#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "server/HostConfig.h"
#include "server/RoomPlugin.h"

namespace server {

class MessagingHost;

// The plug-ins rooms name, and every call the host makes into them. A plug-in that fails on one
// input is logged and takes neither the host nor any other room down. A room's calls go to the
// list the room named, taken as a copy: a call may change the room it came from.
class HostPlugins {
public:
    using List = std::vector<std::shared_ptr<RoomPlugin>>;

    HostPlugins(const HostConfig& config, MessagingHost& host);
    HostPlugins(const HostPlugins&) = delete;
    HostPlugins& operator=(const HostPlugins&) = delete;

    void add(const std::string& name, std::shared_ptr<RoomPlugin> plugin) { plugins_[name] = std::move(plugin); }
    // Null when none is registered under the name.
    std::shared_ptr<RoomPlugin> find(const std::string& name) const;

    // To each registered plug-in once, also when it serves under several names.
    void sessionOpened(const SessionInfo& session, const std::string& token);
    void sessionClosed(const SessionInfo& session);

    void roomCreated(List plugins, const std::string& room);
    void playerJoined(List plugins, const std::string& room, const SessionInfo& session,
                      const platform::Player& player);
    void playerLeft(List plugins, const std::string& room, const SessionInfo& session, const platform::Player& player);
    void event(List plugins, const std::string& room, const SessionInfo& sender, int senderActor, std::uint8_t code,
               const platform::EventPayload& payload);
    void roomClosed(List plugins, const std::string& room);

private:
    List registered() const;
    void notify(const List& plugins, const std::string& what, const std::function<void(RoomPlugin&)>& call);

    const HostConfig& config_;
    MessagingHost& host_;
    std::map<std::string, std::shared_ptr<RoomPlugin>> plugins_;
};

}  // namespace server
