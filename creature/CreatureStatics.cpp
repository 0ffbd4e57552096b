#include "creature/CreatureStatics.h"

#include "creature/NuruStage_manager.h"

namespace creature {

void resetStatics() { NuruStage_manager::NewSript = nullptr; }

}  // namespace creature
