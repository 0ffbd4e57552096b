/*
 * Puts back static state of the slot machine, pickups, runner assets and play counter; device
 * records stay untouched, since GoostGold::reset clears memory only.
 */
#include "minigames/MinigamesStatics.h"

#include "minigames/GoostGold.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/RunRun3_AssetsSave.h"
#include "minigames/Solt3x3.h"

namespace minigames {

void resetStatics() {
    Solt3x3::neighbours = {};
    GoostGold::reset();
    RunRun3::AssetsSave::m_AssetsSave = {};
    PlayCountCheck::CountCheck = {};
    PlayCountCheck::GetPlay_Count.reset();
    PlayCountCheck::pendingPlays = 0;
}

}  // namespace minigames
