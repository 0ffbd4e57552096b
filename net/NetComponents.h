#pragma once

namespace engine {
class Registry;
}

// The server link's component for scene files: "QelPhoton_Manager" on the object
// "PhotonManager", with its review switch field.
void registerNetComponents(engine::Registry& registry);
