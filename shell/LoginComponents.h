#pragma once
// The log-in scene's and the account binding's part of the shell's registration list.
namespace engine {
class Registry;
}

namespace shell {

void registerLoginComponents(engine::Registry& registry);

}  // namespace shell
