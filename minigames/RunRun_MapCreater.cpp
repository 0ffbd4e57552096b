/*
 * Moves all child pieces each frame and swaps those past the left edge for new ones, so the child
 * order is also the road order. Each new piece is placed by the join table from its template index
 * and the name of the piece before it, which makes piece names part of the working state. Inactive
 * copies taken on awake serve to rebuild the first road.
 */
#include "minigames/RunRun_MapCreater.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/RoadJoins.h"
#include "minigames/RunRun_RunRunManager.h"

namespace RunRun {

namespace {

// Searches again after each cut, so a copy of a copy, named "A(Clone)(Clone)", comes back as "A".
std::string withoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    return name;
}

}  // namespace

void MapCreater::awake() {
    engine::Transform* self = transform();
    // One slot per child, in child order; a copy that fails leaves its slot empty and ReStart
    // passes over it.
    Save.assign(static_cast<std::size_t>(self->childCount()), {});
    for (int i = 0; i < self->childCount(); ++i) {
        engine::GameObject* copy = engine::instantiate(*self->child(i)->gameObject());
        if (!copy) continue;
        copy->setActive(false);
        Save[static_cast<std::size_t>(i)] = copy;
    }
    if (engine::GameObject* manager = engine::GameObject::find("RunRunManager"))
        GetRunManager = manager->getComponent<RunRunManager>();
}

void MapCreater::MapMove() {
    engine::Transform* self = transform();
    const float step = MoveSpeed * static_cast<float>(engine::Time::deltaTime());
    // The pieces joined during this frame stand where their join put them.
    const std::vector<engine::Transform*> pieces = self->children();
    // Walks a snapshot, because InsRoad adds children during the loop.
    for (engine::Transform* piece : pieces) {
        engine::Vector3 p = piece->position();
        p.x -= step;
        piece->setPosition(p);
        if (p.x < kLeftEdge && !piece->gameObject()->isBeingDestroyed()) {
            // Counted before the join, so InsRoad sees a number that already includes this piece.
            ++SR_MapCount;
            // Joined before the old piece is destroyed, so there is a last child to join to even
            // on a road of one piece.
            InsRoad(*self->child(self->childCount() - 1));
            engine::destroy(piece->gameObject());
        }
    }
}

// At 0 distance the limit is 15, at 650 it is 2 + 15 = 17, unless Roads or the join table is
// shorter.
int MapCreater::DrawCap() const {
    const float km = GetRunManager ? GetRunManager->RunKM : 0.0f;
    const int byDistance = static_cast<int>(std::floor(km / 300.0f)) + 15;
    // Only templates the join table has a row for are drawn: a row beyond it would join
    // nothing while its piece is removed, and the road would shrink.
    return std::min({static_cast<int>(Roads.size()), RoadJoins::kRows, byDistance});
}

void MapCreater::InsRoad(engine::Transform& last) {
    const int cap = DrawCap();
    if (cap <= 0) return;
    int e = engine::Random::shared().range(0, cap);
    // With SR_Road at 10, the sixth and seventh replaced pieces of a super run get template 0.
    if (SuperRun && (SR_MapCount + 4 == SR_Road || SR_MapCount + 3 == SR_Road)) e = 0;
    engine::GameObject* templ = Roads[static_cast<std::size_t>(e)].get();
    if (!templ) return;
    engine::GameObject* piece = engine::instantiate(*templ, transform());
    if (!piece) return;
    piece->setActive(true);
    if (const auto offset = RoadJoins::offset(e, last.gameObject()->name(), Dis))
        piece->transform()->setPosition(last.position() + *offset);
    // The table's name replaces the copy's own, since the next join looks this piece up by it.
    piece->setName(std::string(RoadJoins::name(e)));
}

void MapCreater::ReStart() {
    engine::Transform* self = transform();
    for (engine::Transform* piece : self->children()) engine::destroy(piece->gameObject());
    // Saved order is the starting order, so the rebuilt road again has its newest piece last.
    for (const engine::Ref<engine::GameObject>& saved : Save) {
        if (!saved) continue;
        engine::GameObject* piece = engine::instantiate(*saved, self);
        if (!piece) continue;
        piece->setName(withoutClone(saved->name()));
        piece->setActive(true);
    }
}

void MapCreater::bind(engine::TypeBuilder<MapCreater>& type) {
    type.field("MoveSpeed", &MapCreater::MoveSpeed)
        .field("Dis", &MapCreater::Dis)
        .field("Roads", &MapCreater::Roads)
        .field("SR_Road", &MapCreater::SR_Road)
        .method("ReStart", &MapCreater::ReStart);
}

}  // namespace RunRun
