#pragma once
// sqlite_V6: the log-in and sign-up scene "FB_login" (on "Game_MANAGER"). Every account
// operation is one blocking call of the web interface; a success keeps the new token in the
// app record, resets the per-device record and restarts the game at the first scene, whose
// loading scene then logs in with it. The scene never uses the messaging connection: the
// server link's object is destroyed while the scene runs, and the web calls go to the address
// the link used (the production one when the scene starts without a link).
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Enum_ApiCode.h"
#include "model/Member_DataInfo.h"
#include "model/WebApi.h"
#include "ui/ports/sqlite_V6Port.h"

namespace engine {
template <class T> class TypeBuilder;
}

class QelPhoton_Manager;
class ui_head_judge;

class sqlite_V6 : public engine::Component, public sqlite_V6Port {
public:
    static void bind(engine::TypeBuilder<sqlite_V6>& type);

    // The phone sign-up form.
    engine::Ref<engine::InputField> phone, pwt, re_pwt, nickname;
    // The phone log-in form.
    engine::Ref<engine::InputField> account, account_pwt;
    // The alias field of the avatar panel.
    engine::Ref<engine::InputField> guest_name;
    // The terms-agreement switch of the guest panel.
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> Login_error;
    engine::Ref<engine::Animator> Creat_User_head, panal_error;
    engine::Ref<engine::Text> nickname_creat;
    engine::Ref<engine::Image> head;
    engine::Ref<engine::GameObject> head_choose;
    engine::Ref<engine::GameObject> Img_obj;
    float pick_time = 0;
    bool down_t = false;
    std::string head_id = "A0";
    std::string accout_token;
    std::string AppleID;
    engine::Ref<QelPhoton_Manager> QelPhotonMgr;
    engine::Ref<ui_head_judge> ui_Head;
    static inline std::string GoogleID;
    static inline std::string GoogleEmail;

    static constexpr float kTapSeconds = 0.5f;

    void creat_data();
    void LoginWith_Account();
    void LoginWithAppleID();
    // The Android platform sign-in: fills GoogleID and GoogleEmail and opens the avatar panel.
    void LoginWithGoogleID();
    void guest_login();
    void getst_login_back();
    void guest_confirm_use();
    void creat_head_id();
    void down_img();
    void up_img();
    void drop_img();
    void pabal_error_click();
    void DesMGR();
    void DesMgr();

    void Panal_appear(const std::string& msg);
    void goBackInit(const std::string& token);
    // The social-network log-in with the id and token that fb_login left in user_temp_Info.
    void write_fb_info();
    engine::Routine getFBHead();

    // One web-interface operation; `answer` gets the token or the refusal text. The member
    // record's password is cleared once the request is made.
    bool callWebApi(Enum_ApiCode code, Member_DataInfo& member, std::string& answer);

    // The social-picture button clears the chosen avatar (ui_button.useFBHead).
    void setHead_id(const std::string& id) override { head_id = id; }

    static void resetStatics();

protected:
    void start() override;
    void update() override;

private:
    void copyPackagedDatabase();
    void triggerOn(const char* objectName, const char* trigger);
    void destroyLink();

    std::optional<WebApi> web_;
    // The proof that came with AppleID and GoogleID, for the creation that follows.
    std::string appleToken_;
    static inline std::string googleToken_;
};
