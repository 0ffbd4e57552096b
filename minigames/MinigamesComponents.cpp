#include "minigames/MinigamesComponents.h"

namespace minigames {

void registerMinigamesComponents(engine::Registry&) {}

}  // namespace minigames
