#pragma once
// UI_SignUp: the binding panel "ui/UI_SignUp" that turns a guest account into a registered
// one with a social-network id, an Apple ID or (through the phone form) a phone number and
// password. The messages "綁定完成" / "註冊完成" show only once the server took the upload; a
// refused or failed upload puts the member record back as it was and says so.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "shell/BindingUpload.h"
#include "ui/BoxMsgJump.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_SignUp : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_SignUp>& type);

    enum class CheckType { FBID = 0, AppleID = 1 };

    static constexpr const char* kBound = "綁定完成";
    static constexpr const char* kTaken = "此ID已註冊";
    static constexpr const char* kUploadFailed = "綁定失敗\n請稍後再試";

    engine::Ref<engine::GameObject> WaitUI;
    engine::Ref<engine::GameObject> ErrorBox;
    engine::Ref<engine::EventTrigger> ErrorTrigger;

    void FB_Login();
    void ButtonAppleID();
    void InsUI_AccountBinding();
    void CloseUI();
    // Checks that the id is free and binds it; `proof` is the sign-in service's token for it.
    // True when the check passed and the upload went out.
    bool IdentityChange(CheckType type, const std::string& id, const std::string& proof);
    void Panal_appear(const std::string& msg);
    void Add_FinishEvent();
    void FinishEvent();

protected:
    void start() override;

private:
    void showWaiting(bool on);

    engine::Ref<engine::Text> text_;
    engine::Ref<BoxMsgJump> box_;
    BindingUpload upload_;
    bool finishArmed_ = false;
};
