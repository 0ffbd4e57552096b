/*
 * Keeps the places of a room and the objects its actors own. An actor who may come back stays in
 * the map as inactive, so its number is still its own until remove() drops it. admit() does not
 * look at the player limit; hasRoomFor() has to be asked first.
 */
#include "server/Room.h"

#include <utility>

namespace server {

Room::Room(std::string name, platform::RoomOptions options, std::vector<std::shared_ptr<RoomPlugin>> plugins)
    : name_(std::move(name)), options_(std::move(options)), plugins_(std::move(plugins)) {}

// A limit of 0 means none. With a limit of 2, one active actor and the inactive one of session 7,
// session 7 counts one place taken and fits, while session 8 counts two and does not.
bool Room::hasRoomFor(SessionId session) const {
    if (options_.maxPlayers == 0) return true;
    std::size_t taken = 0;
    for (const auto& [number, actor] : actors_) {
        if (!(actor.session == session && actor.player.inactive)) ++taken;
    }
    return taken < options_.maxPlayers;
}

Room::Actor& Room::admit(SessionId session, const platform::Player& base) {
    if (Actor* kept = findInactive(session)) {
        // The number is saved first, because assigning base overwrites it.
        const int number = kept->player.actorNumber;
        kept->player = base;
        kept->player.actorNumber = number;
        kept->player.inactive = false;
        return *kept;
    }
    Actor& actor = actors_[nextActor_];
    actor.player = base;
    // Numbers only grow, so a removed actor's number is not given to a newcomer.
    actor.player.actorNumber = nextActor_++;
    actor.session = session;
    return actor;
}

Room::Actor* Room::find(int actorNumber) {
    const auto found = actors_.find(actorNumber);
    return found == actors_.end() ? nullptr : &found->second;
}

Room::Actor* Room::findActive(SessionId session) {
    for (auto& [number, actor] : actors_) {
        if (actor.session == session && !actor.player.inactive) return &actor;
    }
    return nullptr;
}

Room::Actor* Room::findInactive(SessionId session) {
    for (auto& [number, actor] : actors_) {
        if (actor.session == session && actor.player.inactive) return &actor;
    }
    return nullptr;
}

std::vector<SessionId> Room::activeSessions(SessionId except) const {
    std::vector<SessionId> sessions;
    for (const auto& [number, actor] : actors_) {
        if (!actor.player.inactive && actor.session != except) sessions.push_back(actor.session);
    }
    return sessions;
}

std::vector<int> Room::removeObjectsOf(int actorNumber) {
    std::vector<int> removed;
    for (auto it = objects_.begin(); it != objects_.end();) {
        if (it->second.ownerActor == actorNumber) {
            removed.push_back(it->first);
            it = objects_.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace server
