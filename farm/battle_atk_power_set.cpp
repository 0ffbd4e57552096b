#include "farm/battle_atk_power_set.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"

namespace {

// The marker is at a turning point when it stands within a hundredth of a step of it; it is
// then put exactly there, so that float steps never drift past a turning point in a long battle.
bool reached(engine::Transform& marker, const battle_atk_power_set& gauge, int steps) {
    const engine::Vector3 at = marker.localPosition();
    if (std::fabs((at.x - gauge.OpowChojoPos.x) / gauge.powAddPos - static_cast<float>(steps)) >= 0.01f) return false;
    marker.setLocalPosition({gauge.OpowChojoPos.x + static_cast<float>(steps) * gauge.powAddPos, at.y, at.z});
    return true;
}

}  // namespace

void battle_atk_power_set::start() {
    if (engine::GameObject* marker = PowChojo.get()) OpowChojoPos = marker->transform()->localPosition();
}

void battle_atk_power_set::PowChojoStartMove() {
    engine::GameObject* markerObject = PowChojo.get();
    if (!PowChojoMove || !markerObject) return;
    engine::Transform& marker = *markerObject->transform();
    const float now = HubContext::clock();
    if (now > TPowTime) {
        const float step = powback ? -powAddPos : powAddPos;
        marker.setLocalPosition(marker.localPosition() + engine::Vector3{step, 0, 0});
        TPowTime = now + PowTime;
        if (!powback && reached(marker, *this, kSteps))
            powback = true;
        else if (powback && reached(marker, *this, 0))
            powback = false;
    }
    GetPow = std::round((marker.localPosition().x - OpowChojoPos.x) / powAddPos);
}

void battle_atk_power_set::bind(engine::TypeBuilder<battle_atk_power_set>& type) {
    type.field("PowChojo", &battle_atk_power_set::PowChojo)
        .field("PowChojoMove", &battle_atk_power_set::PowChojoMove)
        .field("PowTime", &battle_atk_power_set::PowTime)
        .field("powAddPos", &battle_atk_power_set::powAddPos)
        .method("PowChojoStartMove", &battle_atk_power_set::PowChojoStartMove);
}
