#include "shell/ShellComponents.h"

#include "engine/Registry.h"

namespace shell {

void registerShellComponents(engine::Registry&) {}

}  // namespace shell
