#include "minigames/MinigamesStatics.h"

#include "minigames/GoostGold.h"
#include "minigames/Solt3x3.h"

namespace minigames {

void resetStatics() {
    Solt3x3::neighbours = {};
    GoostGold::reset();
}

}  // namespace minigames
