/*
 * Forwards the bound AtkJudge call to HitCheck on the parent player, or does nothing without one.
 */
#include "minigames/NuruAtkCheck.h"

#include "engine/core/Registry.h"
#include "minigames/RunRun3_PlayerControl.h"

void NuruAtkCheck::AtkJudge() {
    if (auto* player = getComponentInParent<RunRun3::PlayerControl>()) player->HitCheck();
}

void NuruAtkCheck::bind(engine::TypeBuilder<NuruAtkCheck>& type) { type.method("AtkJudge", &NuruAtkCheck::AtkJudge); }
