/*
 * Turns the current member into a registered one with a phone number and password. creat_data
 * checks the input locally, asks the server whether the account can be used, writes the new values
 * into the link's member record and uploads them. The answer arrives later in the callback given
 * to upload_, which either arms the closing touch or puts the old account and type back. Errors
 * and success are both shown in the same message box.
 */
#include "shell/UI_AccountBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "net/QelPhoton_Manager.h"
#include "shell/PhoneForm.h"
#include "shell/UI_SignUp.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

void UI_AccountBinding::start() {
    if (engine::GameObject* box = ErrorMessage.get()) {
        box_ = box->getComponent<BoxMsgJump>();
        if (engine::Transform* t = box->transform()->find("Text"))
            text_ = t->gameObject()->getComponent<engine::Text>();
    }
}

void UI_AccountBinding::Panal_appear(const std::string& msg) {
    if (text_) text_->text = msg;
    if (box_) box_->SwichJumpOut();
}

void UI_AccountBinding::creat_data() {
    // A further touch while an upload is waiting for its answer is ignored, so the record is not
    // changed twice.
    if (upload_.pending()) return;
    const std::string number = phone ? phone->text : std::string();
    std::string password = pwt ? pwt->text : std::string();
    const std::string confirmation = re_pwt ? re_pwt->text : std::string();
    // The checks run from number to empty password to password rules, and the first one that fails
    // is the only one shown.
    if (std::string error = PhoneForm::phoneError(number); !error.empty()) return Panal_appear(error);
    if (password.empty()) return Panal_appear("密碼欄為空");
    if (std::string error = PhoneForm::passwordError(password, confirmation); !error.empty())
        return Panal_appear(error);

    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link) return Panal_appear(kUploadFailed);
    // The question goes out on a separate record, so CurrentMemberData keeps its old account and
    // type unless the answer is "pass".
    Member_DataInfo check;
    Guid::parse(earth_sql::mbr_gu_id, check.gu_id);
    check.mbr_alias = link->CurrentMemberData.mbr_alias;
    check.mbr_sys_img = link->CurrentMemberData.mbr_sys_img;
    check.mbr_account = number;
    check.mbr_pwd = password;
    check.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Official);
    std::string answer;
    const bool ok = link->GetMemberToken(Enum_ApiCode::CheckMemberType, check, answer);
    check.mbr_pwd.clear();
    // A failed request and an answer other than "pass" end here with the same message, before the
    // member record has been touched.
    if (!ok || answer != "pass") return Panal_appear(kTaken);

    Member_DataInfo& member = link->CurrentMemberData;
    // Kept for the callback, which captures them by value because this function has returned by
    // the time a later answer comes.
    const std::string accountBefore = member.mbr_account;
    const std::int32_t typeBefore = member.mbr_type;
    member.mbr_account = number;
    member.mbr_pwd = password;
    member.mbr_type = static_cast<std::int32_t>(Member_DataInfo::Enum_MemberType::Register);
    if (pwt) pwt->setTextWithoutNotify("");
    if (re_pwt) re_pwt->setTextWithoutNotify("");
    password.clear();
    // Started before the two writes below, so the callback is in place when their answer comes.
    upload_.start(*link, [this, accountBefore, typeBefore](bool accepted) {
        if (accepted) {
            Panal_appear(kRegistered);
            Add_FinishEvent();
            return;
        }
        // The link is looked up again because the answer comes later; without one there is no
        // record to restore. The password needs no restoring, as it is cleared from the record
        // right after the account upload.
        if (QelPhoton_Manager* current = QelPhoton_Manager::instance()) {
            current->CurrentMemberData.mbr_account = accountBefore;
            current->CurrentMemberData.mbr_type = typeBefore;
        }
        Panal_appear(kUploadFailed);
    });
    // The account upload carries the password and drops it from the record; the member upload
    // after it is the one the server answers.
    link->WriteMemberAccount();
    link->CurrentMemberData.mbr_pwd.clear();
    link->WriteMemberData();
}

void UI_AccountBinding::Add_FinishEvent() {
    // finishArmed_ keeps a second success from adding the handler twice, which would run
    // FinishEvent twice for one touch.
    if (finishArmed_ || !ErrorTrigger) return;
    finishArmed_ = true;
    ErrorTrigger->add(engine::EventTriggerType::PointerUp, [this](engine::PointerEventData&) { FinishEvent(); });
}

// Runs when the touch on ErrorTrigger is released after a successful registration, and closes both
// this panel and the sign-up panel.
void UI_AccountBinding::FinishEvent() {
    if (auto* move = getComponent<lerp_move_ani_public>()) move->CloseButPro();
    // The leading :: names the class, since the member UI_SignUp hides it inside this scope.
    if (::UI_SignUp* panel = UI_SignUp.get()) panel->CloseUI();
}

void UI_AccountBinding::bind(engine::TypeBuilder<UI_AccountBinding>& type) {
    type.field("phone", &UI_AccountBinding::phone)
        .field("pwt", &UI_AccountBinding::pwt)
        .field("re_pwt", &UI_AccountBinding::re_pwt)
        .field("ErrorMessage", &UI_AccountBinding::ErrorMessage)
        .field("ErrorTrigger", &UI_AccountBinding::ErrorTrigger)
        .method("creat_data", &UI_AccountBinding::creat_data);
}
