#pragma once
// The minigames registration list: its components under their own names (each binds the fields and
// methods scene and panel data may use in its own bind).
namespace engine {
class Registry;
}

namespace minigames {

void registerMinigamesComponents(engine::Registry& registry);

}  // namespace minigames
