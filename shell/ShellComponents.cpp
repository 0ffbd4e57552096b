#include "shell/ShellComponents.h"

#include "engine/Registry.h"
#include "shell/ForObbSplit.h"
#include "shell/print_Etc.h"

namespace shell {

void registerShellComponents(engine::Registry& registry) {
    registry.add<print_Etc>("print_Etc")
        .field("map_code", &print_Etc::map_code)
        .field("Sound_effect", &print_Etc::Sound_effect_)
        .field("Music_", &print_Etc::Music_);
    registry.add<ForObbSplit>("ForObbSplit")
        .field("ObbOk", &ForObbSplit::ObbOk)
        .field("Message", &ForObbSplit::Message)
        .method("Frichobb", &ForObbSplit::Frichobb);
}

}  // namespace shell
