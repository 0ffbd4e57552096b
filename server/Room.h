#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/MessagingTypes.h"
#include "server/RoomPlugin.h"

namespace server {

// One room of the host: its actors (active or keeping their place), their networked objects
// and the plug-ins it names.
class Room {
public:
    struct Actor {
        platform::Player player;
        SessionId session = 0;
        std::int64_t leftAtMs = 0;
    };

    Room(std::string name, platform::RoomOptions options, std::vector<std::shared_ptr<RoomPlugin>> plugins);

    const std::string& name() const { return name_; }
    const platform::RoomOptions& options() const { return options_; }
    const std::vector<std::shared_ptr<RoomPlugin>>& plugins() const { return plugins_; }

    // Whether the session could take a place (its own inactive place always counts as free).
    bool hasRoomFor(SessionId session) const;
    // Gives the session its old actor number back when it kept its place, else a new one.
    Actor& admit(SessionId session, const platform::Player& base);
    Actor* find(int actorNumber);
    Actor* findActive(SessionId session);
    Actor* findInactive(SessionId session);
    void remove(int actorNumber) { actors_.erase(actorNumber); }
    bool empty() const { return actors_.empty(); }
    const std::map<int, Actor>& actors() const { return actors_; }
    std::vector<SessionId> activeSessions(SessionId except = 0) const;

    std::map<int, platform::NetworkedObject>& objects() { return objects_; }
    // Removes the actor's objects and returns their ids.
    std::vector<int> removeObjectsOf(int actorNumber);

private:
    std::string name_;
    platform::RoomOptions options_;
    std::vector<std::shared_ptr<RoomPlugin>> plugins_;
    std::map<int, Actor> actors_;
    std::map<int, platform::NetworkedObject> objects_;
    int nextActor_ = 1;
};

}  // namespace server
