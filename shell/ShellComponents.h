#pragma once
// The application shell's registration list: its components under their own names, with
// the fields and methods scene and panel data may use.
namespace engine {
class Registry;
}

namespace shell {

void registerShellComponents(engine::Registry& registry);

}  // namespace shell
