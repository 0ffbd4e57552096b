#pragma once
// The economy's registration list: its components under their own names (each binds the
// fields and methods scene and panel data may use in its own bind).
namespace engine {
class Registry;
}

namespace economy {

void registerEconomyComponents(engine::Registry& registry);

}  // namespace economy
