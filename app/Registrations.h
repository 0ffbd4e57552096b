#pragma once
// The registration lists of every folder, called once at start-up. Each folder offers one
// function (engine::registerCoreComponents, ...); add new folders' lists here. Registration only
// registers: the links between layers are app::linkLayers.
namespace engine {
class Registry;
}

namespace app {

void registerAllComponents(engine::Registry& registry);

}  // namespace app
