#include "shell/ShellComponents.h"

#include "engine/core/Registry.h"
#include "shell/ButAppleOnly.h"
#include "shell/But_Member_Verification.h"
#include "shell/Creat_UI_go.h"
#include "shell/ForObbSplit.h"
#include "shell/GetKey.h"
#include "shell/LoginGetGoldCoin.h"
#include "shell/NeedCheckUpdate.h"
#include "shell/UI_AccountBinding.h"
#include "shell/UI_SignUp.h"
#include "shell/UpdateMessage.h"
#include "shell/fb_login.h"
#include "shell/initial_head.h"
#include "shell/login_test.h"
#include "shell/logonSet.h"
#include "shell/m_FrieBase.h"
#include "shell/move_head_chos.h"
#include "shell/move_img.h"
#include "shell/print_Etc.h"
#include "shell/print_head_img.h"
#include "shell/scenes_change.h"
#include "shell/sqlite_V6.h"
#include "shell/ui_control.h"
#include "shell/ui_head_judge.h"
#include "shell/ui_opening_loading.h"

namespace shell {

void registerShellComponents(engine::Registry& r) {
    r.add<print_Etc>("print_Etc");
    r.add<scenes_change>("scenes_change");
    r.add<GetKey>("GetKey");
    r.add<ForObbSplit>("ForObbSplit");
    r.add<ui_opening_loading>("ui_opening_loading");
    r.add<UpdateMessage>("UpdateMessage");
    r.add<NeedCheckUpdate>("NeedCheckUpdate");
    r.add<sqlite_V6>("sqlite_V6");
    r.add<fb_login>("fb_login");
    r.add<ui_head_judge>("ui_head_judge");
    r.add<ui_control>("ui_control");
    r.add<move_head_chos>("move_head_chos");
    r.add<move_img>("move_img");
    r.add<initial_head>("initial_head");
    r.add<print_head_img>("print_head_img");
    r.add<Creat_UI_go>("Creat_UI_go");
    r.add<logonSet>("logonSet");
    r.add<ButAppleOnly>("ButAppleOnly");
    r.add<m_FrieBase>("m_FrieBase");
    r.add<LoginGetGoldCoin>("LoginGetGoldCoin");
    r.add<UI_SignUp>("UI_SignUp");
    r.add<UI_AccountBinding>("UI_AccountBinding");
    r.add<But_Member_Verification>("But_Member_Verification");
#if NURUFARM_DEVELOPER
    r.add<login_test>("login_test");
#endif
}

}  // namespace shell
