/*
 * Keeps a road going by adding a piece at the end whenever the first child has fallen far enough
 * behind, then removing that child. Child order is road order, and a piece's name decides how the
 * next one joins it, so both must be kept right. start stores inactive copies of the opening
 * pieces, from which ReStart rebuilds the road.
 */
#include "minigames/RunRun2_MapCreater.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "minigames/RoadJoins.h"

namespace RunRun2 {

void MapCreater::start() {
    engine::Transform* self = transform();
    Save.clear();
    for (int i = 0; i < self->childCount(); ++i) {
        // Made without a parent, so the copies do not count as road pieces and outlast the
        // clearing in ReStart.
        engine::GameObject* copy = engine::instantiate(*self->child(i)->gameObject());
        if (copy) copy->setActive(false);
        Save.emplace_back(copy);
    }
    Player = engine::GameObject::find("Player");
}

void MapCreater::update() {
    const engine::GameObject* player = Player.get();
    engine::Transform* self = transform();
    if (!player || self->childCount() == 0) return;
    engine::Transform* first = self->child(0);
    // With the player at 100, a first piece at 55 is 45 behind and is replaced, while one at 60
    // stays.
    if (player->transform()->position().x - first->position().x <= 40) return;
    // Only among the templates there are, so every removal has its join.
    const int rows = std::min(static_cast<int>(Roads.size()), RunRun::RoadJoins::kRows);
    // The old piece goes only once a new one is there, so a failed join never shortens the road.
    if (rows <= 0 || !JoinRoad(engine::Random::shared().range(0, rows))) return;
    engine::destroy(first->gameObject());
}

engine::GameObject* MapCreater::JoinRoad(int E) {
    const int row = rowFor(E);
    // The checks are on `row`, not on `E`, because rowFor may answer with another number.
    if (row < 0 || row >= RunRun::RoadJoins::kRows || row >= static_cast<int>(Roads.size()) ||
        !Roads[static_cast<std::size_t>(row)].get())
        return nullptr;
    engine::Transform* self = transform();
    // Taken before the copy is made; afterwards the last child would be the new piece itself.
    engine::Transform* last = self->childCount() > 0 ? self->child(self->childCount() - 1) : nullptr;
    engine::GameObject* piece = engine::instantiate(*Roads[static_cast<std::size_t>(row)], self);
    if (!piece) return nullptr;
    piece->transform()->setAsLastSibling();
    // Without a last piece, or with a name the table does not know, the copy stays where
    // instantiate put it.
    if (last)
        if (const auto offset = RunRun::RoadJoins::offset(row, last->gameObject()->name(), Dis))
            piece->transform()->setPosition(last->position() + *offset);
    // The next join looks this name up as its column, so it must be the table's name and not the
    // copy's own.
    piece->setName(std::string(RunRun::RoadJoins::name(row)));
    return piece;
}

void MapCreater::ReStart() {
    engine::Log::info("ReStart");
    engine::Transform* self = transform();
    // Walking by index counts on destroy leaving the child list unchanged until the loop is over.
    for (int i = 0; i < self->childCount(); ++i) engine::destroy(self->child(i)->gameObject());
    for (const auto& saved : Save) {
        const engine::GameObject* s = saved.get();
        // Save holds an empty entry where a copy failed or has gone.
        if (!s) continue;
        engine::GameObject* piece = engine::instantiate(*s, self);
        if (!piece) continue;
        std::string name = s->name();
        // The copies carry the suffix, and with it the name would match no column: "Road(Clone)"
        // must become "Road". The loop removes repeated suffixes, 7 characters each.
        for (std::size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
            name.erase(at, 7);
        piece->setName(name);
        // The saved copies are inactive, so the new pieces have to be switched on. Save itself is
        // left as it is, ready for another restart.
        piece->setActive(true);
    }
}

void MapCreater::bind(engine::TypeBuilder<MapCreater>& type) {
    type.field("Dis", &MapCreater::Dis).field("Roads", &MapCreater::Roads).method("ReStart", &MapCreater::ReStart);
}

}  // namespace RunRun2
