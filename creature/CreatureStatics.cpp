#include "creature/CreatureStatics.h"

#include "creature/NuruSkinChange.h"
#include "creature/NuruStage_manager.h"

namespace creature {

void resetStatics() {
    NuruStage_manager::NewSript = nullptr;
    NuruSkinChange::nuruSkinChange = nullptr;
    NuruSkinChange::ChangeSkin.removeAllListeners();
}

}  // namespace creature
