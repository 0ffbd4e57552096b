// Account binding of a guest who plays: the server link connected to the local game server as
// after start-up, the binding panels opened from their resources.
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "platform/SecureRandom.h"
#include "platform/SignInToken.h"
#include "shell/But_Member_Verification.h"
#include "shell/UI_AccountBinding.h"
#include "shell/UI_SignUp.h"
#include "tests/shell/LoginFixture.h"
#include "ui/lerp_move_ani_public.h"

using Method = Member_DataInfo::Enum_LoginMethod;

namespace {

class BindingTest : public logintest::LoginTest {
protected:
    // Builds the state a running game has: a guest created on the server, the token from the
    // answer's desc saved locally, then the link started. The token is saved before InitConnect so
    // that start-up finds it.
    BindingTest() {
        Member_DataInfo guest;
        guest.mbr_alias = "遊客";
        guest.mbr_sys_img = "A0";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Method::Guest);
        const std::string token = webCall(Enum_ApiCode::MemberCreate, guest).desc;
        Es2_savelist record;
        record.QELtoken = token;
        record.save(platform::Services::current().saveStore);
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // The loading scene's part: each chain starts on the success of the one before.
        link->QelEventCallBack.add([this](Enum_QelEvent e, Enum_EventStatus s, const std::string&) {
            // Set by the last event of the chain or by any failure, so the pump below ends in both
            // cases. Whether start-up worked is judged in SetUp.
            if (e == Enum_QelEvent::UpdateDataEvent || s == Enum_EventStatus::Fail) startUpOver = true;
            if (s != Enum_EventStatus::Success) return;
            if (e == Enum_QelEvent::QelConnect) link->InitData();
            if (e == Enum_QelEvent::InitDataEvent) link->CheckSysVersion();
        });
        link->InitConnect();
        pump([this] { return startUpOver; });
        // Copied only after the pump, since CurrentMemberData gets its id during start-up.
        earth_sql::mbr_gu_id = link->CurrentMemberData.gu_id.toString();
        engine::GameObject* canvas = engine::GameObject::createRect("main_canvas");
        canvas->addComponent<engine::Canvas>();
        eng.step();
    }
    // gtest's ASSERT macros return from the function and cannot be used in a constructor, so the
    // check on its outcome stands here. A failure skips the test body.
    void SetUp() override { ASSERT_FALSE(link->CurrentMemberData.gu_id.isEmpty()) << "the guest did not start"; }

    engine::GameObject* openPanel() {
        engine::GameObject* panel = earth_sql::InsUI("ui/UI_SignUp", true);
        eng.step(30);
        return panel;
    }
    // Serves the sign-up panel and the phone form alike; both need an ErrorBox with a Text child,
    // as nothing here checks for null.
    std::string boxText(engine::GameObject* panel) {
        return panel->transform()->find("ErrorBox/Text")->gameObject()->getComponent<engine::Text>()->text;
    }
    // Hands the pointer-up straight to the box's trigger, without a hit test, then steps once so
    // that the panel can react.
    void release(engine::GameObject* panel) {
        engine::PointerEventData data;
        panel->transform()
            ->find("ErrorBox")
            ->gameObject()
            ->getComponent<engine::EventTrigger>()
            ->onPointer(engine::EventTriggerType::PointerUp, data);
        eng.step();
    }
    // Reads the start of the closing movement, not its end: the panel object still exists when
    // this turns true.
    bool closing(engine::GameObject* panel) { return !panel->getComponent<lerp_move_ani_public>()->go_move; }
    const Member_DataInfo& member() const { return link->CurrentMemberData; }

    QelPhoton_Manager* link = nullptr;
    bool startUpOver = false;
};

}  // namespace

TEST_F(BindingTest, ASocialIdIsBoundOnceTheServerTookTheUploadAndThePanelClosesOnRelease) {
    engine::GameObject* panel = openPanel();
    control<engine::Button>("fb_bind")->press();
    // The press has only sent the upload. Announcing success here would tell the player of a
    // binding the server might still refuse.
    EXPECT_NE(boxText(panel), UI_SignUp::kBound) << "not before the upload is answered";
    ASSERT_TRUE(pump([&] { return boxText(panel) == UI_SignUp::kBound; })) << boxText(panel);
    EXPECT_EQ(member().fb_id, settings.testIdentityId());
    EXPECT_EQ(member().mbr_type, 1);
    EXPECT_FALSE(closing(panel)) << "a success closes the panel only when the box is released";
    release(panel);
    EXPECT_TRUE(closing(panel));

    // The bound id now logs in to this member.
    Member_DataInfo social;
    social.fb_id = settings.testIdentityId();
    // The server accepts a social id only with a token signed for that id and kind, so the log-in
    // below has to bring one.
    social.fb_token = platform::SignInToken::sign(settings.signInKey(), platform::SignInToken::kSocial, social.fb_id);
    social.login_method = Member_DataInfo::getLoginMethod_Value(Method::Facebook);
    EXPECT_EQ(webCall(Enum_ApiCode::MemberLogin, social).result, "ok");
}

TEST_F(BindingTest, AnIdThatIsTakenOrAnUploadThatIsRefusedChangesNothing) {
    // Another member takes the test identity first, as an Apple id. The same identity is what the
    // panel's Apple button will offer.
    Member_DataInfo other;
    other.apple_id = settings.testIdentityId();
    other.fb_token = platform::SignInToken::sign(settings.signInKey(), platform::SignInToken::kApple, other.apple_id);
    other.mbr_alias = "先來的";
    other.login_method = Member_DataInfo::getLoginMethod_Value(Method::AppleID);
    ASSERT_EQ(webCall(Enum_ApiCode::MemberCreate, other).result, "ok");
    engine::GameObject* panel = openPanel();
    auto* binding = panel->getComponent<UI_SignUp>();
    binding->ButtonAppleID();
    // Read without a pump: the check for a taken id has its answer by the time the button's method
    // returns.
    EXPECT_EQ(boxText(panel), UI_SignUp::kTaken);
    EXPECT_TRUE(member().apple_id.empty());
    EXPECT_EQ(member().mbr_type, 0);

    // The check passes but the server refuses the upload (it is not this session's member).
    const Guid own = link->CurrentMemberData.gu_id;
    // A random id in place of the member's own makes the server refuse the upload, while the check
    // before it, which looks only at the new identity, still passes.
    Guid::parse(platform::SecureRandom::guid(), link->CurrentMemberData.gu_id);
    // True means that the check passed and the upload is under way; its failure arrives later,
    // hence the pump.
    ASSERT_TRUE(binding->IdentityChange(
        UI_SignUp::CheckType::FBID, "fb-77",
        platform::SignInToken::sign(settings.signInKey(), platform::SignInToken::kSocial, "fb-77")));
    ASSERT_TRUE(pump([&] { return boxText(panel) == UI_SignUp::kUploadFailed; })) << boxText(panel);
    EXPECT_TRUE(member().fb_id.empty());
    EXPECT_EQ(member().mbr_type, 0);
    release(panel);
    EXPECT_FALSE(closing(panel)) << "a failure does not arm the close";
    link->CurrentMemberData.gu_id = own;
}

TEST_F(BindingTest, APhoneBindingClosesTheFormAndThePanelAndKeepsNoPassword) {
    engine::GameObject* panel = openPanel();
    press("phone_bind");
    eng.step(30);
    engine::GameObject* form = engine::GameObject::find("UI_AccountBinding(Clone)");
    ASSERT_NE(form, nullptr);
    // Each row breaks one rule and meets those checked before it. For example "abc-def" has 7
    // characters, so only the hyphen can be at fault, and "abc" has no forbidden character but is
    // shorter than 6.
    const struct {
        const char* phone;
        const char* password;
        const char* confirmation;
        const char* error;
    } refused[] = {
        {"", "abcdef", "abcdef", "手機欄為空"},
        {"0912", "abcdef", "abcdef", "請輸入合法的電話號碼"},
        {"0955555555", "", "", "密碼欄為空"},
        {"0955555555", "abc-def", "abc-def", "請勿含有特殊字元"},
        {"0955555555", "abc", "abc", "密碼長度至少6字元"},
        {"0955555555", "abcdef", "abcdefg", "密碼錯誤請檢查"},
    };
    for (const auto& c : refused) {
        type("phone", c.phone);
        type("pwt", c.password);
        type("re_pwt", c.confirmation);
        press("bind_confirm");
        EXPECT_EQ(boxText(form), c.error) << c.phone << " / " << c.password;
    }
    // The comma is allowed where the hyphen was not, and 7 characters meet the minimum. The phone
    // number still stands in its field from the last refused row.
    type("pwt", "bind,01");
    type("re_pwt", "bind,01");
    press("bind_confirm");
    ASSERT_TRUE(pump([&] { return boxText(form) == UI_AccountBinding::kRegistered; })) << boxText(form);
    EXPECT_EQ(member().mbr_account, "0955555555");
    EXPECT_EQ(member().mbr_type, 1);
    EXPECT_TRUE(member().mbr_pwd.empty()) << "the password is not kept in memory";
    EXPECT_TRUE(control<engine::InputField>("pwt")->text.empty());
    // One release closes both: the form and the sign-up panel that opened it.
    release(form);
    EXPECT_TRUE(closing(form));
    EXPECT_TRUE(closing(panel));

    Member_DataInfo phone;
    phone.mbr_account = "0955555555";
    phone.mbr_pwd = "bind,01";
    phone.login_method = Member_DataInfo::getLoginMethod_Value(Method::Official);
    // Logging in with the number and password proves that the server received the password,
    // although the client has dropped it.
    EXPECT_EQ(webCall(Enum_ApiCode::MemberLogin, phone).result, "ok");
    // Asked last, so that it covers the log-in as well as the binding.
    EXPECT_FALSE(logged("bind,01"));
}

TEST_F(BindingTest, TheVerificationCodeIsFetchedOnceAndAFailureAllowsAnotherPress) {
    auto* button = engine::GameObject::create("verify")->addComponent<But_Member_Verification>();
    auto* label = engine::GameObject::createRect("code")->addComponent<engine::Text>();
    button->membercode = label;
    eng.step();
    const std::string token = link->CurrentMemberData.qeltoken;
    // A token the server does not know makes the first fetch fail. The code stays empty, and that
    // is what lets the next press try again.
    link->CurrentMemberData.qeltoken = "not-a-token";
    button->ButPress();
    EXPECT_EQ(label->text, "驗證碼取得失敗\nM003:QelToken有誤。");
    EXPECT_TRUE(earth_sql::MemberCode.empty());

    link->CurrentMemberData.qeltoken = token;
    button->ButPress();
    ASSERT_EQ(earth_sql::MemberCode.size(), 6u) << label->text;
    EXPECT_EQ(label->text, "驗證碼: " + earth_sql::MemberCode);
    // With the bad token back, a new request would put the failure text on the label. The
    // unchanged label therefore proves that none was sent.
    link->CurrentMemberData.qeltoken = "not-a-token";
    button->ButPress();
    EXPECT_EQ(label->text, "驗證碼: " + earth_sql::MemberCode) << "a stored code is not fetched again";

    // A button made later shows the stored code after one step, without being pressed.
    auto* later = engine::GameObject::create("verify2")->addComponent<But_Member_Verification>();
    auto* laterLabel = engine::GameObject::createRect("code2")->addComponent<engine::Text>();
    later->membercode = laterLabel;
    eng.step();
    EXPECT_EQ(laterLabel->text, "驗證碼: " + earth_sql::MemberCode);
}
