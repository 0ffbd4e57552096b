#pragma once
// The application shell's registration list, the log-in scene's and the account binding's
// included: its components under their own names; each binds the fields and methods scene and
// panel data may use.
namespace engine {
class Registry;
}

namespace shell {

void registerShellComponents(engine::Registry& registry);
// What a release build registers: the list without the developer tools and test controls.
void registerReleaseShellComponents(engine::Registry& registry);

}  // namespace shell
