#include "shell/ShellComponents.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Text.h"
#include "engine/animation/Animator.h"
#include "shell/ForObbSplit.h"
#include "shell/GetKey.h"
#include "shell/UpdateMessage.h"
#include "shell/LoginComponents.h"
#include "shell/NeedCheckUpdate.h"
#include "shell/print_Etc.h"
#include "shell/scenes_change.h"
#include "shell/ui_opening_loading.h"

namespace shell {

void registerShellComponents(engine::Registry& registry) {
    registry.add<print_Etc>("print_Etc")
        .field("map_code", &print_Etc::map_code)
        .field("Sound_effect", &print_Etc::Sound_effect_)
        .field("Music_", &print_Etc::Music_)
        .field("Step", &print_Etc::Step)
        .field("TeachText", &print_Etc::TeachText)
        .method("TeachPro", &print_Etc::TeachPro)
        .method("log_out", &print_Etc::log_out)
        .method("delet_data", &print_Etc::delet_data)
        .method("reset_intimate", &print_Etc::reset_intimate);
    registry.add<scenes_change>("scenes_change")
        .field("ani_b", &scenes_change::ani_b)
        .field("obj", &scenes_change::obj)
        .method("every_gift_ani", &scenes_change::every_gift_ani)
        .method("load_s", &scenes_change::load_s)
        .method("load_battle", &scenes_change::load_battle)
        .method("scale_12", &scenes_change::scale_12)
        .method("scale_1", &scenes_change::scale_1)
        .method("GiftTest", &scenes_change::GiftTest);
    registry.add<GetKey>("GetKey").field("NextLv", &GetKey::NextLv).method("GetKeyBut", &GetKey::GetKeyBut);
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
    registry.add<NeedCheckUpdate>("NeedCheckUpdate")
        .method("ButtonPress", &NeedCheckUpdate::ButtonPress)
        .method("ButtonPressNo", &NeedCheckUpdate::ButtonPressNo);
    registerLoginComponents(registry);
}

}  // namespace shell
