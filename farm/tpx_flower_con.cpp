/*
 * Sways three flowers about the z angles they had at the start. Every 3 s update draws a new
 * factor from 1 to 2 for each flower; every frame it turns the windmill's speed into a bend and
 * moves each flower a share of the way there. Without a windmill they ease back to their resting
 * angles.
 */
#include "farm/tpx_flower_con.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "farm/txg_windmill.h"
#include "state/HubContext.h"

namespace {

// A missing holder or flower gives null, which restingZ and bendToward both accept.
engine::GameObject* firstChildOfChild(engine::Transform& t, int index) {
    if (t.childCount() <= index) return nullptr;
    engine::Transform* holder = t.child(index);
    return holder->childCount() > 0 ? holder->child(0)->gameObject() : nullptr;
}

float restingZ(const engine::Ref<engine::GameObject>& flower) {
    return flower ? flower->transform()->localEulerAngles().z : 0.0f;
}

// A turn about z only, so the spherical interpolation is the shortest arc's share.
void bendToward(engine::GameObject* flower, float targetZ, float factor) {
    if (!flower) return;
    engine::Vector3 angles = flower->transform()->localEulerAngles();
    // Brings the difference into -180 to 180 degrees: from 350 to 10 the turn is +20, not -340.
    const float delta = std::remainder(targetZ - angles.z, 360.0f);
    angles.z += delta * factor;
    flower->transform()->setLocalEulerAngles(angles);
}

}  // namespace

void tpx_flower_con::start() {
    flower_1 = firstChildOfChild(*transform(), 0);
    flower_2 = firstChildOfChild(*transform(), 1);
    flower_3 = firstChildOfChild(*transform(), 2);
    if (engine::GameObject* mill = engine::GameObject::find("windmill")) windmill = mill->getComponent<txg_windmill>();
    z_1 = restingZ(flower_1);
    z_2 = restingZ(flower_2);
    z_3 = restingZ(flower_3);
    // Due at once, so the first update already draws the factors.
    time = HubContext::clock();
}

void tpx_flower_con::update() {
    if (time <= HubContext::clock()) {
        engine::Random& random = HubContext::random();
        r_1 = random.range(1.0f, 2.0f);
        r_2 = random.range(1.0f, 2.0f);
        r_3 = random.range(1.0f, 2.0f);
        time = HubContext::clock() + 3;
    }
    // A speed of 30 gives 0.3, which a factor of 2 makes a bend of 0.6 degrees; a gust to 600
    // bends 6 to 12 degrees.
    const float wind = windmill ? windmill->speed * 0.01f : 0.0f;
    // The shares apply per frame, so the first flower follows slowest and the third quickest.
    bendToward(flower_1.get(), z_1 - wind * r_1, 0.03f);
    bendToward(flower_2.get(), z_2 - wind * r_2, 0.05f);
    bendToward(flower_3.get(), z_3 - wind * r_3, 0.08f);
}

void tpx_flower_con::bind(engine::TypeBuilder<tpx_flower_con>& type) {
    type.field("flower_1", &tpx_flower_con::flower_1)
        .field("flower_2", &tpx_flower_con::flower_2)
        .field("flower_3", &tpx_flower_con::flower_3)
        .field("windmill", &tpx_flower_con::windmill);
}
