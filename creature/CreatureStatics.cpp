/*
 * Puts the creature's static state back by hand, because statics outlive the objects that set
 * them; ChangeSkin loses its listeners too.
 */
#include "creature/CreatureStatics.h"

#include "creature/LvAdditionJudge.h"
#include "creature/NuruSkinChange.h"
#include "creature/NuruStage_manager.h"

namespace creature {

void resetStatics() {
    LvAdditionJudge::initOK = false;
    NuruStage_manager::NewSript = nullptr;
    NuruSkinChange::nuruSkinChange = nullptr;
    NuruSkinChange::ChangeSkin.removeAllListeners();
}

}  // namespace creature
