/*
 * Pays out level rewards as a chain of short-lived components, each handing a threshold ten higher
 * to its successor on the same object. arm() creates the first link, update() compares the level,
 * and pay() adds the next link before destroying its own.
 */
#include "creature/UpstarExeJudge.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "model/Member_DataInfo.h"
#include "shell/ports/UpstarExeJudgePort.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/ports/QelPhoton_ManagerPort.h"

namespace {

struct Arming : UpstarExeJudgePort {
    void arm(engine::GameObject& hub, std::int32_t nextLv) override {
        hub.addComponent<UpstarExeJudge>()->nextLv = nextLv;
    }
};

}  // namespace

UpstarExeJudgePort& UpstarExeJudge::port() {
    static Arming arming;
    return arming;
}

// With nextLv 10 and level 35, the links at 10, 20 and 30 pay and the one at 40 waits. The reward
// is added before the upload so that the written record contains it.
void UpstarExeJudge::pay(bool upload) {
    HubContext::member().mbr_exe += kReward;
    gameObject()->addComponent<UpstarExeJudge>()->nextLv = nextLv + 10;
    if (upload) HubContext::link().WriteMemberData();
    if (engine::GameObject* sparks = earth_sql::InsUI("effect/Particle_exe_v3")) {
        sparks->transform()->setLocalPosition({0, 0, 0});
        if (auto* system = sparks->getComponentInChildren<engine::ParticleSystem>()) {
            system->maxParticles = 10;
            system->startSize = {0.3f, 0.3f};
        }
    }
    engine::destroy(this);
}

void UpstarExeJudge::update() {
    if (test) {
        test = false;
        pay(false);
        // Without this return the level check could pay a second time in the same frame.
        return;
    }
    // A level exactly at nextLv has not passed it yet.
    if (nextLv < earth_sql_creature::NubuLV()) pay(true);
}

void UpstarExeJudge::bind(engine::TypeBuilder<UpstarExeJudge>& type) {
    type.field("nextLv", &UpstarExeJudge::nextLv).field("test", &UpstarExeJudge::test);
}
