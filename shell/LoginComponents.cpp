/*
 * Enters the log-in components in the engine's registry under string names, together with the
 * fields and methods that are to be reached by name. Each add opens the entry of one type, and the
 * field and method calls chained to it belong to that type until the semicolon. The strings are
 * not checked against the member pointers beside them, so a name and its pointer have to be kept
 * in step by hand.
 */
#include "shell/LoginComponents.h"

#include "engine/Registry.h"
#include "shell/ButAppleOnly.h"
#include "shell/But_Member_Verification.h"
#include "shell/Creat_UI_go.h"
#include "shell/LoginGetGoldCoin.h"
#include "shell/fb_login.h"
#include "shell/initial_head.h"
#include "shell/login_test.h"
#include "shell/logonSet.h"
#include "shell/m_FrieBase.h"
#include "shell/print_head_img.h"
#include "shell/sqlite_V6.h"
#include "shell/UI_AccountBinding.h"
#include "shell/UI_SignUp.h"
#include "shell/ui_control.h"
#include "shell/ui_head_judge.h"

namespace shell {

void registerLoginComponents(engine::Registry& r) {
    // The strings repeat the members' own spelling, so panal_error is the field and
    // pabal_error_click the method. DesMGR and DesMgr differ only in case and are two separate
    // methods, each with its own entry; merging them would take away one of the names.
    r.add<sqlite_V6>("sqlite_V6")
        .field("phone", &sqlite_V6::phone)
        .field("pwt", &sqlite_V6::pwt)
        .field("re_pwt", &sqlite_V6::re_pwt)
        .field("nickname", &sqlite_V6::nickname)
        .field("account", &sqlite_V6::account)
        .field("account_pwt", &sqlite_V6::account_pwt)
        .field("guest_name", &sqlite_V6::guest_name)
        .field("toggle", &sqlite_V6::toggle)
        .field("Login_error", &sqlite_V6::Login_error)
        .field("Creat_User_head", &sqlite_V6::Creat_User_head)
        .field("panal_error", &sqlite_V6::panal_error)
        .field("nickname_creat", &sqlite_V6::nickname_creat)
        .field("head", &sqlite_V6::head)
        .field("head_choose", &sqlite_V6::head_choose)
        .method("creat_data", &sqlite_V6::creat_data)
        .method("LoginWith_Account", &sqlite_V6::LoginWith_Account)
        .method("LoginWithAppleID", &sqlite_V6::LoginWithAppleID)
        .method("LoginWithGoogleID", &sqlite_V6::LoginWithGoogleID)
        .method("guest_login", &sqlite_V6::guest_login)
        .method("getst_login_back", &sqlite_V6::getst_login_back)
        .method("guest_confirm_use", &sqlite_V6::guest_confirm_use)
        .method("creat_head_id", &sqlite_V6::creat_head_id)
        .method("down_img", &sqlite_V6::down_img)
        .method("up_img", &sqlite_V6::up_img)
        .method("drop_img", &sqlite_V6::drop_img)
        .method("pabal_error_click", &sqlite_V6::pabal_error_click)
        .method("DesMGR", &sqlite_V6::DesMGR)
        .method("DesMgr", &sqlite_V6::DesMgr);
    // UI_SignUp below has an FB_Login of its own. The two entries do not clash, because a method
    // name belongs to the type it is chained to.
    r.add<fb_login>("fb_login").field("Fbloading", &fb_login::Fbloading).method("FB_Login", &fb_login::FB_Login);
    r.add<ui_head_judge>("ui_head_judge")
        .field("mode_", &ui_head_judge::mode_)
        .method("getLoginMode", &ui_head_judge::getLoginMode);
    r.add<ui_control>("ui_control")
        .field("X_Move", &ui_control::X_Move)
        .method("down_T", &ui_control::down_T)
        .method("up_T", &ui_control::up_T);
    // This type and the next are entered by name alone, with no field or method to reach.
    r.add<initial_head>("initial_head");
    r.add<print_head_img>("print_head_img");
    // Lists the same field and method as Creat_UI_go::bind. The two lists are separate, so a
    // member added to one has to be added to the other to appear in both.
    r.add<Creat_UI_go>("Creat_UI_go").field("Creat_user", &Creat_UI_go::Creat_user).method("go", &Creat_UI_go::go);
    r.add<logonSet>("logonSet")
        .field("AndoidUI", &logonSet::AndoidUI)
        .field("IosUI", &logonSet::IosUI)
        .field("GetMode", &logonSet::GetMode);
    // Needs no fields, as its start decides from the platform alone.
    r.add<ButAppleOnly>("ButAppleOnly");
    r.add<m_FrieBase>("m_FrieBase");
    r.add<LoginGetGoldCoin>("LoginGetGoldCoin");
    r.add<UI_SignUp>("UI_SignUp")
        .field("WaitUI", &UI_SignUp::WaitUI)
        .field("ErrorBox", &UI_SignUp::ErrorBox)
        .field("ErrorTrigger", &UI_SignUp::ErrorTrigger)
        .method("FB_Login", &UI_SignUp::FB_Login)
        .method("ButtonAppleID", &UI_SignUp::ButtonAppleID)
        .method("InsUI_AccountBinding", &UI_SignUp::InsUI_AccountBinding)
        .method("CloseUI", &UI_SignUp::CloseUI);
    // The names phone, pwt, re_pwt and creat_data also occur under sqlite_V6, but here they point
    // to UI_AccountBinding's own members, so changing one form's list leaves the other as it is.
    r.add<UI_AccountBinding>("UI_AccountBinding")
        .field("phone", &UI_AccountBinding::phone)
        .field("pwt", &UI_AccountBinding::pwt)
        .field("re_pwt", &UI_AccountBinding::re_pwt)
        .field("ErrorMessage", &UI_AccountBinding::ErrorMessage)
        .field("ErrorTrigger", &UI_AccountBinding::ErrorTrigger)
        .method("creat_data", &UI_AccountBinding::creat_data);
    // Repeats the entries of But_Member_Verification::bind, so both lists change together when a
    // member is renamed.
    r.add<But_Member_Verification>("But_Member_Verification")
        .field("membercode", &But_Member_Verification::membercode)
        .method("ButPress", &But_Member_Verification::ButPress);
#if NURUFARM_DEVELOPER
    // Entered only when NURUFARM_DEVELOPER is set; in other builds this function leaves the name
    // out.
    r.add<login_test>("login_test").method("creat_test_account", &login_test::creat_test_account);
#endif
}

}  // namespace shell
