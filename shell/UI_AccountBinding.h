#pragma once
// UI_AccountBinding: the phone form "ui/UI_AccountBinding" opened over the binding panel. The
// password goes to the web interface's check and to the account upload only; the member record
// in memory and the form drop it once it is sent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/BindingUpload.h"
#include "ui/BoxMsgJump.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_SignUp;

class UI_AccountBinding : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_AccountBinding>& type);

    static constexpr const char* kRegistered = "註冊完成";
    static constexpr const char* kTaken = "此手機已註冊過";
    static constexpr const char* kUploadFailed = "註冊失敗\n請稍後再試";

    engine::Ref<engine::InputField> phone, pwt, re_pwt;
    engine::Ref<engine::GameObject> ErrorMessage;
    engine::Ref<engine::EventTrigger> ErrorTrigger;
    // The binding panel below, set by the panel that opened this form.
    engine::Ref<::UI_SignUp> UI_SignUp;

    void creat_data();
    void Panal_appear(const std::string& msg);
    void Add_FinishEvent();
    void FinishEvent();

protected:
    void start() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<BoxMsgJump> box_;
    BindingUpload upload_;
    bool finishArmed_ = false;
};
