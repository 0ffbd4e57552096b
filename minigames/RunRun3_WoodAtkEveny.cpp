/*
 * Looks up the monster among its parents once at start and hands the weapon's two events, the blow
 * and the return to idle, on to it; without a monster they do nothing.
 */
#include "minigames/RunRun3_WoodAtkEveny.h"

#include "engine/core/Registry.h"
#include "minigames/RunRun3_WoodManster.h"

namespace RunRun3 {

void WoodAtkEveny::start() { manster = getComponentInParent<WoodManster>(); }

void WoodAtkEveny::Atk() {
    if (WoodManster* m = manster.get()) m->Atk();
}

void WoodAtkEveny::PlayIdle() {
    if (WoodManster* m = manster.get()) m->BackPlayIdle();
}

void WoodAtkEveny::bind(engine::TypeBuilder<WoodAtkEveny>& type) {
    type.method("Atk", &WoodAtkEveny::Atk).method("PlayIdle", &WoodAtkEveny::PlayIdle);
}

}  // namespace RunRun3
