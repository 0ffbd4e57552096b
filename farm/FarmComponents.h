#pragma once
// The farm's registration list: its components under their own names, with the fields and
// methods scene and panel data may use.
namespace engine {
class Registry;
}

namespace farm {

void registerFarmComponents(engine::Registry& registry);

}  // namespace farm
