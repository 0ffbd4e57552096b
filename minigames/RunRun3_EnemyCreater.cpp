/*
 * Keeps slots of monsters filled ahead of the player through two endless routines, started by
 * StarInsEnemy() and ended by StopInsEnemy(). Both pause, let checkBehind() look at a slot, and
 * fill it through create() if it was empty. Meanwhile update() changes the number of floor slots
 * with the kill count, so floorRoutine() must expect EneObj to change size at every pause.
 */
#include "minigames/RunRun3_EnemyCreater.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun3 {

namespace {

float distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void EnemyCreater::start() {
    if (engine::GameObject* p = engine::GameObject::find("Player")) player = p->transform();
}

void EnemyCreater::update() {
    const engine::Transform* p = player.get();
    const RunnerPlayer* controller = p ? RunnerPlayer::on(p->gameObject()) : nullptr;
    if (!controller) return;
    // Whole levels only: 65 kills give level 2 and so 5 slots, and resize() keeps the monsters
    // already there.
    const int a = controller->killCount() / 30;
    if (a > MonsterLv) {
        MonsterLv = a;
        engine::Log::info("LVUP!");
        EneObj.resize(static_cast<std::size_t>(a + 3));
    } else if (a < MonsterLv) {
        engine::Log::info("LVDown!");
        MonsterLv = a;
        // A drop in kills starts over with three empty slots.
        EneObj.assign(3, {});
    }
}

engine::GameObject* EnemyCreater::create(const Monster& row, engine::Vector3 at) const {
    const engine::GameObject* t = row.MonsterObj.get();
    if (!t) return nullptr;
    engine::GameObject* g = engine::instantiate(*t, at, t->transform()->rotation());
    // The template's own name: the player tells the rock monster by it.
    if (g) g->setName(t->name());
    return g;
}

bool EnemyCreater::checkBehind(engine::Ref<engine::GameObject>& slot) const {
    engine::GameObject* g = slot.get();
    if (!g) return false;
    const engine::Transform* p = player.get();
    // A monster on its way out still counts as present, so its slot is refilled on a later visit
    // at the earliest.
    if (!p || g->isBeingDestroyed()) return true;
    const engine::Vector3 at = g->transform()->position();
    // At the same height, a monster at x 0 goes once the player is past 15; one ahead stays at any
    // distance.
    if (at.x < p->position().x && distance(at, p->position()) > 15) engine::destroy(g);
    return true;
}

engine::Routine EnemyCreater::floorRoutine() {
    for (;;) {
        // An empty list never reaches the pause in the inner loop, so without this wait the
        // routine would not give control back.
        if (EneObj.empty()) co_await engine::nextFrame();
        for (std::size_t i = 0; i < EneObj.size(); ++i) {
            co_await engine::waitSeconds(engine::Random::shared().range(0.0f, 3.0f));
            // The slots may have been cut back to three during the pause.
            if (i >= EneObj.size()) break;
            if (checkBehind(EneObj[i])) continue;
            const engine::Transform* p = player.get();
            if (!p || monsters.size() < 2) continue;
            // Row 0 is kept for the flyers; the upper bound is exclusive, so four rows give 1 to
            // 3.
            const int r = engine::Random::shared().range(1, static_cast<int>(monsters.size()));
            const float f = engine::Random::shared().range(0.7f, 1.5f);
            EneObj[i] = create(monsters[static_cast<std::size_t>(r)], p->position() + InsPos * f);
        }
    }
}

engine::Routine EnemyCreater::flyRoutine() {
    for (;;) {
        if (Flymonster.empty()) co_await engine::nextFrame();
        for (std::size_t i = 0; i < Flymonster.size(); ++i) {
            co_await engine::waitSeconds(engine::Random::shared().rangeInclusive(1, 2));
            if (checkBehind(Flymonster[i])) continue;
            const engine::Transform* p = player.get();
            if (!p || monsters.empty()) continue;
            const int n = engine::Random::shared().rangeInclusive(10, 29);
            const engine::Vector3 at = p->position();
            // With an InsPos.x of 10, the flyer appears 20 to 39 units ahead.
            Flymonster[i] =
                create(monsters[0], {at.x + InsPos.x + static_cast<float>(n), at.y + InsPos.y, at.z + InsPos.z});
        }
    }
}

void EnemyCreater::StarInsEnemy() {
    // The handles hold just the latest pair, so a running pair has to be stopped before starting
    // another.
    m_InsFlyMonster = startRoutine(flyRoutine());
    m_InsFloorMonster = startRoutine(floorRoutine());
}

void EnemyCreater::StopInsEnemy() {
    // Ended along with the monsters, or the routines would soon fill the slots again.
    stopRoutine(m_InsFloorMonster);
    stopRoutine(m_InsFlyMonster);
    for (auto& slot : Flymonster) {
        if (engine::GameObject* g = slot.get()) {
            engine::Log::info("FLY ", g->name());
            engine::destroy(g);
        }
    }
    for (auto& slot : EneObj)
        if (engine::GameObject* g = slot.get()) engine::destroy(g);
    engine::Log::info("StopEnemy");
}

void EnemyCreater::bind(engine::TypeBuilder<EnemyCreater>& type) {
    type.field("InsPos", &EnemyCreater::InsPos)
        .field("monsters", &EnemyCreater::monsters)
        .method("StarInsEnemy", &EnemyCreater::StarInsEnemy)
        .method("StopInsEnemy", &EnemyCreater::StopInsEnemy);
}

}  // namespace RunRun3
