#include "minigames/RunRun_MapCreater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/RunRun_RunRunManager.h"

namespace RunRun {

namespace {

// The join table: for a drawn row, the new piece's name and its offset from the newest
// piece by that piece's name. 0 stands for the join distance Dis, -1 for Dis - 0.1.
constexpr int kRows = 14;
constexpr std::array<std::string_view, 9> kColumns = {"Road",     "TunnelRoad", "UpRoad",  "DownRoad",    "UpStep",
                                                      "UPUPRoad", "TreeRoad",   "UpStep2", "UPTnuuelRoad"};
struct Cell {
    float dx, dy;
};
struct Row {
    std::string_view name;
    std::array<Cell, 9> cells;
};
constexpr float D = 0.0f;
constexpr float Dm = -1.0f;
const std::array<Row, kRows> kTable = {{
    {"Road", {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 2.5f}, {19.08f, 7.7f}, {26.75f, 5}, {D, 2.5f}}}},
    {"UpRoad",
     {{{D, 1.72f}, {D, 1.72f}, {D, 2.54f}, {D, 0}, {D, 4.67f}, {D, 1.72f}, {D, 9.4f}, {22.98f, 5.3f}, {D, 2.5f}}}},
    {"DownRoad",
     {{{D, -0.8f}, {D, -0.8f}, {D, 0}, {Dm, -2.54f}, {D, 2.22f}, {D, -0.84f}, {D, 6.92f}, {22.98f, 1.9f}, {D, 0.88f}}}},
    {"BreakRoad",
     {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3}, {D, -2.49f}, {D, 7.58f}, {23.03f, 4.4f}, {20.7f, 0}}}},
    {"UpStep", {{{D, 0}, {D, 0}, {D, 0.78f}, {D, 0.78f}, {D, 3}, {D, 0}, {D, 10}, {24.57f, 2.6f}, {20.7f, 3.4f}}}},
    {"TunnelRoad",
     {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 0}, {D, 7.57f}, {25.8f, 4.16f}, {20.7f, 3.4f}}}},
    {"TunnelRoad",
     {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 0}, {D, 7.57f}, {26.51f, 2.7f}, {20.7f, 0}}}},
    {"UPUPRoad",
     {{{D, 5}, {D, 5}, {D, 5.81f}, {D, 3.25f}, {D, 8.01f}, {D, 5}, {D, 12.59f}, {22.95f, 12.19f}, {17.82f, 4.7f}}}},
    {"TreeRoad",
     {{{18.6f, 0.5f},
       {18.49f, -3.31f},
       {18.6f, 0.5f},
       {18.6f, -2.06f},
       {18.6f, -3.2f},
       {18.6f, -0.24f},
       {21.4f, 7.21f},
       {25.11f, 3.4f},
       {21.54f, 4.7f}}}},
    {"Road", {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 0}, {D, 7.57f}, {26.5f, 2.7f}, {17.92f, 2.4f}}}},
    {"Road", {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 0}, {D, 7.57f}, {26.5f, 5}, {17.92f, 2.4f}}}},
    {"Road",
     {{{D, 0}, {D, 0}, {D, 0.78f}, {D, -1.77f}, {D, 3.1f}, {D, 0}, {D, 7.57f}, {22.95f, 6.6f}, {17.92f, 2.4f}}}},
    {"UpStep2",
     {{{20.68f, 0},
       {20.68f, 0},
       {20.4f, -1.1f},
       {18.04f, 1.67f},
       {19.36f, 0.91f},
       {20.74f, 0.1f},
       {21.14f, 8.2f},
       {25.13f, 5.3f},
       {23.4f, 7.3f}}}},
    {"UPTnuuelRoad",
     {{{20.25f, -2.5f},
       {20.25f, -2.5f},
       {21.05f, 7.3f},
       {21.05f, 3.7f},
       {21.05f, 5.29f},
       {17.84f, 4.6f},
       {21.05f, 3.84f},
       {25.95f, 5.4f},
       {21.09f, 7.8f}}}},
}};

// The column of a piece name; "BreakRoad" joins like "Road". -1 for a name outside the table.
int columnOf(std::string_view name) {
    if (name == "BreakRoad") name = "Road";
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i] == name) return static_cast<int>(i);
    return -1;
}

std::string withoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    return name;
}

}  // namespace

void MapCreater::awake() {
    engine::Transform* self = transform();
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
    for (engine::Transform* piece : pieces) {
        engine::Vector3 p = piece->position();
        p.x -= step;
        piece->setPosition(p);
        if (p.x < kLeftEdge && !piece->gameObject()->isBeingDestroyed()) {
            ++SR_MapCount;
            InsRoad(*self->child(self->childCount() - 1));
            engine::destroy(piece->gameObject());
        }
    }
}

int MapCreater::DrawCap() const {
    const float km = GetRunManager ? GetRunManager->RunKM : 0.0f;
    const int byDistance = static_cast<int>(std::floor(km / 300.0f)) + 15;
    // Only templates the join table has a row for are drawn: a row beyond it would join
    // nothing while its piece is removed, and the road would shrink.
    return std::min({static_cast<int>(Roads.size()), kRows, byDistance});
}

void MapCreater::InsRoad(engine::Transform& last) {
    const int cap = DrawCap();
    if (cap <= 0) return;
    int e = engine::Random::shared().range(0, cap);
    if (SuperRun && (SR_MapCount + 4 == SR_Road || SR_MapCount + 3 == SR_Road)) e = 0;
    engine::GameObject* templ = Roads[static_cast<std::size_t>(e)].get();
    if (!templ) return;
    engine::GameObject* piece = engine::instantiate(*templ, transform());
    if (!piece) return;
    piece->setActive(true);
    const Row& row = kTable[static_cast<std::size_t>(e)];
    if (int column = columnOf(last.gameObject()->name()); column >= 0) {
        const Cell& cell = row.cells[static_cast<std::size_t>(column)];
        const float dx = cell.dx == D ? Dis : cell.dx == Dm ? Dis - 0.1f : cell.dx;
        piece->transform()->setPosition(last.position() + engine::Vector3{dx, cell.dy, 0});
    }
    piece->setName(std::string(row.name));
}

void MapCreater::ReStart() {
    engine::Transform* self = transform();
    for (engine::Transform* piece : self->children()) engine::destroy(piece->gameObject());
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
