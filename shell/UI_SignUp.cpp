#include "shell/UI_SignUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/user_temp_Info.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/UI_AccountBinding.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

void UI_SignUp::start() {
    if (engine::GameObject* box = ErrorBox.get()) {
        box_ = box->getComponent<BoxMsgJump>();
        if (engine::Transform* t = box->transform()->find("Text"))
            text_ = t->gameObject()->getComponent<engine::Text>();
    }
    platform::SocialSignIn& social = platform::Services::current().socialSignIn;
    if (social.initialised())
        social.activateApp();
    else
        social.initialise([&social] { social.activateApp(); });
}

void UI_SignUp::showWaiting(bool on) {
    if (WaitUI) WaitUI->setActive(on);
}

void UI_SignUp::Panal_appear(const std::string& msg) {
    if (text_) text_->text = msg;
    if (box_) box_->SwichJumpOut();
}

void UI_SignUp::FB_Login() {
    if (upload_.pending()) return;
    showWaiting(true);
    platform::Services::current().socialSignIn.logIn(
        {"public_profile", "email"}, [this](const platform::SocialSignIn::Result& result) {
            if (result.status == platform::SignInStatus::SignedIn) {
                user_temp_Info::fb_id = result.userId;
                user_temp_Info::FB_token = result.accessToken;
                IdentityChange(CheckType::FBID, result.userId, result.accessToken);
            }
            showWaiting(false);
        });
}

void UI_SignUp::ButtonAppleID() {
    if (upload_.pending()) return;
    showWaiting(true);
    platform::Services::current().platformSignIn.signInIphone([this](const std::string& id, const std::string& token) {
        if (!id.empty()) IdentityChange(CheckType::AppleID, id, token);
        showWaiting(false);
    });
}

bool UI_SignUp::IdentityChange(CheckType type, const std::string& id, const std::string& proof) {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link || upload_.pending()) return false;
    Member_DataInfo check;
    Guid::parse(earth_sql::mbr_gu_id, check.gu_id);
    check.mbr_alias = link->CurrentMemberData.mbr_alias;
    check.mbr_sys_img = link->CurrentMemberData.mbr_sys_img;
    check.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Official);
    (type == CheckType::FBID ? check.fb_id : check.apple_id) = id;
    check.fb_token = proof;
    std::string answer;
    if (!link->GetMemberToken(Enum_ApiCode::CheckMemberType, check, answer) || answer != "pass") {
        Panal_appear(kTaken);
        return false;
    }
    Member_DataInfo& member = link->CurrentMemberData;
    const std::string fbBefore = member.fb_id, appleBefore = member.apple_id;
    const std::int32_t typeBefore = member.mbr_type;
    (type == CheckType::FBID ? member.fb_id : member.apple_id) = id;
    member.mbr_type = static_cast<std::int32_t>(Member_DataInfo::Enum_MemberType::Register);
    upload_.start(*link, [this, fbBefore, appleBefore, typeBefore](bool accepted) {
        if (accepted) {
            Panal_appear(kBound);
            Add_FinishEvent();
            return;
        }
        if (QelPhoton_Manager* current = QelPhoton_Manager::instance()) {
            current->CurrentMemberData.fb_id = fbBefore;
            current->CurrentMemberData.apple_id = appleBefore;
            current->CurrentMemberData.mbr_type = typeBefore;
        }
        Panal_appear(kUploadFailed);
    });
    link->WriteMemberData();
    return true;
}

void UI_SignUp::InsUI_AccountBinding() {
    engine::GameObject* form = earth_sql::InsUI("ui/UI_AccountBinding", true);
    if (auto* binding = form ? form->getComponent<UI_AccountBinding>() : nullptr) binding->UI_SignUp = this;
}

void UI_SignUp::CloseUI() {
    if (auto* move = getComponent<lerp_move_ani_public>()) move->CloseButPro();
}

void UI_SignUp::Add_FinishEvent() {
    if (finishArmed_ || !ErrorTrigger) return;
    finishArmed_ = true;
    ErrorTrigger->add(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData&) { FinishEvent(); });
}

void UI_SignUp::FinishEvent() { CloseUI(); }

void UI_SignUp::bind(engine::TypeBuilder<UI_SignUp>& type) {
    type.field("WaitUI", &UI_SignUp::WaitUI)
        .field("ErrorBox", &UI_SignUp::ErrorBox)
        .field("ErrorTrigger", &UI_SignUp::ErrorTrigger)
        .method("FB_Login", &UI_SignUp::FB_Login)
        .method("ButtonAppleID", &UI_SignUp::ButtonAppleID)
        .method("InsUI_AccountBinding", &UI_SignUp::InsUI_AccountBinding)
        .method("CloseUI", &UI_SignUp::CloseUI);
}
