#include "minigames/MinigamesStatics.h"

namespace minigames {

void resetStatics() {}

}  // namespace minigames
