#include "shell/ShellComponents.h"

#include "engine/Registry.h"
#include "shell/ForObbSplit.h"
#include "shell/UpdateMessage.h"
#include "shell/LoginComponents.h"
#include "shell/print_Etc.h"
#include "shell/ui_opening_loading.h"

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
    registry.add<ui_opening_loading>("ui_opening_loading")
        .field("NowSqlVersion", &ui_opening_loading::NowSqlVersion)
        .method("init", &ui_opening_loading::init)
        .method("Login", &ui_opening_loading::Login)
        .method("Logout", &ui_opening_loading::Logout)
        .method("es2_save_check", &ui_opening_loading::es2_save_check);
    registry.add<UpdateMessage>("UpdateMessage")
        .field("body", &UpdateMessage::body)
        .method("UpdateButtin", &UpdateMessage::UpdateButtin);
    registerLoginComponents(registry);
}

}  // namespace shell
