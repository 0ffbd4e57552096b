#pragma once
// The heads-up display's part of the farm's registration list: coins, pickups, the belly
// fruit strip, the market row, the key tip, the templates, the plot pager and the farm tools.
namespace engine {
class Registry;
}

namespace farm {

void registerHudComponents(engine::Registry& registry);

}  // namespace farm
