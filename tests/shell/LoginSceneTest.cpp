// The log-in scene against the local game server: sign-up and log-in paths, their checks and
// what a success leaves on the device.
#include <fstream>
#include <sstream>

#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "model/Member_DataInfo.h"
#include "platform/SignInToken.h"
#include "shell/move_head_chos.h"
#include "shell/move_img.h"
#include "shell/ui_head_judge.h"
#include "tests/shell/LoginFixture.h"

using logintest::LoginTest;
using Method = Member_DataInfo::Enum_LoginMethod;

namespace {

// Every file under the folder, as one text.
std::string allBytes(const std::filesystem::path& folder) {
    std::string out;
    // Files are joined in directory order with no separator and read in binary, so their bytes
    // reach the search unchanged. That is enough for asking whether a text is absent from the
    // folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        out += bytes.str();
    }
    return out;
}

}  // namespace

TEST_F(LoginTest, AGuestSignsUpAndTheGameStartsAgainWithTheNewToken) {
    openScene();
    EXPECT_FALSE(shown("black"));
    EXPECT_EQ(control<engine::Text>("ddbug")->text, "以連線成功");
    press("guest_button");
    ASSERT_TRUE(shown("guest_confirm"));
    // The toggle is still off here, so the press must be refused with the panel left open. The
    // same press goes through below once the toggle is on.
    press("guest_confirm");
    EXPECT_EQ(errorText(), "請勾選同意");
    EXPECT_TRUE(shown("guest_confirm")) << "the terms must be agreed first";

    control<engine::Toggle>("agree")->setIsOn(true);
    press("guest_confirm");
    EXPECT_FALSE(shown("guest_confirm"));
    ASSERT_TRUE(shown("head_confirm"));
    EXPECT_EQ(login->ui_Head->mode_, ui_head_judge::mode::guest);

    // The limit is 18 bytes in Big5, two for a Chinese character and one for a letter. Ten Chinese
    // characters make 20 bytes and the letters a to s make 19, so both just miss it, while the
    // blank alias has an error of its own.
    const struct {
        const char* alias;
        const char* error;
    } refused[] = {{"   ", "名稱為空"},
                   {"一二三四五六七八九十", "中文最多9字元\n英文18字元"},
                   {"abcdefghijklmnopqrs", "中文最多9字元\n英文18字元"}};
    for (const auto& c : refused) {
        type("guset_name", c.alias);
        press("head_confirm");
        EXPECT_EQ(errorText(), c.error) << c.alias;
        EXPECT_FALSE(restarted());
    }
    type("guset_name", "一二三四五六七八九");  // 18 bytes in Big5: the most there is room for
    press("head_confirm");
    ASSERT_TRUE(restarted()) << errorText();
    // The record is loaded afresh from the save store, so these checks see what was written to the
    // device and not what the scene holds in memory.
    const Es2_savelist record = appRecord();
    EXPECT_TRUE(serverKnows(record.QELtoken));
    EXPECT_EQ(record.Member_Farm_Guid, "00000000-0000-0000-0000-000000000000");
    // The per-device record is back to its defaults: the next loading scene refreshes the database.
    const LocalInfo local = earth_sql::LoadLoacalInfo();
    EXPECT_TRUE(local.SQLversion.empty());
    EXPECT_EQ(local.LastMapCode, "tpe_1");
    // The first run copied the packaged database into place.
    EXPECT_TRUE(std::filesystem::exists(earth_sql::getSQLitePath()));
}

TEST_F(LoginTest, PhoneSignUpChecksItsFormInOrderThenSetsTheAvatar) {
    openScene();
    press("creat_button");
    ASSERT_TRUE(shown("creat_confirm"));
    // The rows pin the order of the checks as well as their messages. The mismatched confirmation
    // comes with a seven-character nickname and must report the password, so the confirmation is
    // checked before the nickname's length. The last row keeps that nickname and mends the
    // confirmation, which brings the nickname error out. Its password also shows that a comma is
    // allowed where a space and an underscore are refused.
    const struct {
        const char* phone;
        const char* password;
        const char* confirmation;
        const char* nickname;
        const char* error;
    } refused[] = {
        {"", "abcdef", "abcdef", "農夫", "手機欄為空"},
        {"091234567", "abcdef", "abcdef", "農夫", "請輸入合法的電話號碼"},
        {"09123456789", "abcdef", "abcdef", "農夫", "請輸入合法的電話號碼"},
        {"1912345678", "abcdef", "abcdef", "農夫", "請輸入合法的電話號碼"},
        {"0812345678", "abcdef", "abcdef", "農夫", "請輸入合法的電話號碼"},
        {"0912345678", "", "", "農夫", "密碼欄為空"},
        {"0912345678", "abcdef", "abcdef", "  ", "尚未輸入玩家暱稱"},
        {"0912345678", "abc def", "abc def", "農夫", "請勿含有特殊字元"},
        {"0912345678", "abc_def", "abc_def", "農夫", "請勿含有特殊字元"},
        {"0912345678", "abcde", "abcde", "農夫", "密碼長度至少6字元"},
        {"0912345678", "abcdef", "abcdeg", "七個字的暱稱啊", "密碼錯誤請檢查"},
        {"0912345678", "ab,cdef", "ab,cdef", "七個字的暱稱啊", "暱稱請勿超過6字元"},
    };
    for (const auto& c : refused) {
        // All four fields are written for each row, so no row depends on what the one before it
        // left in the form.
        type("phone", c.phone);
        type("pwt", c.password);
        type("re_pwt", c.confirmation);
        type("nickname", c.nickname);
        press("creat_confirm");
        EXPECT_EQ(errorText(), c.error) << c.phone << " / " << c.password << " / " << c.nickname;
        EXPECT_EQ(control<engine::InputField>("pwt")->text, c.password) << "a refusal leaves the form as it was";
    }

    // The phone number of the last refused row is still in its field, so it is not typed again.
    // The nickname now has six characters, the longest that passes.
    type("pwt", "ab,cdef");
    type("re_pwt", "ab,cdef");
    type("nickname", "六個字的暱稱");
    press("creat_confirm");
    ASSERT_TRUE(shown("head_confirm")) << errorText();
    EXPECT_FALSE(shown("creat_confirm")) << "the form closed";
    EXPECT_FALSE(shown("guset_name")) << "the alias is set already";
    EXPECT_EQ(control<engine::Text>("nickname_creat")->text, "六個字的暱稱");
    EXPECT_EQ(login->ui_Head->mode_, ui_head_judge::mode::accout);
    // The server knows this token before an avatar is confirmed, so the account already exists at
    // this point. It is kept to compare with the token saved after the restart.
    const std::string token = login->accout_token;
    EXPECT_TRUE(serverKnows(token));

    // The same phone again is refused by the server.
    login->pwt->setText("ab,cdef");
    login->re_pwt->setText("ab,cdef");
    // The form is closed, and the name lookup behind press() and type() finds shown objects, so
    // the fields and the handler are reached through the login component.
    login->creat_data();
    EXPECT_EQ(errorText(), "此手機已註冊過");

    // A tile is picked by selecting it, then pressing and releasing. A hold of 0.2 counts as a tap
    // and changes head_id, while one of 0.6 leaves it at A3, so the limit lies between the two.
    engine::EventSystem::setSelected(engine::GameObject::find("A3"));
    login->down_img();
    eng.step(1, 0.2);
    login->up_img();
    EXPECT_EQ(login->head_id, "A3");
    engine::EventSystem::setSelected(engine::GameObject::find("A5"));
    login->down_img();
    eng.step(1, 0.6);
    login->up_img();
    EXPECT_EQ(login->head_id, "A3") << "a long press only drags the strip";
    press("head_confirm");
    ASSERT_TRUE(restarted());
    // Confirming the avatar stores the token from the form step, so no second account is made for
    // it.
    EXPECT_EQ(appRecord().QELtoken, token);
    // The password went to the server only: not into a file of the device, not into the log.
    EXPECT_EQ(allBytes(temp.path() / "data").find("ab,cdef"), std::string::npos);
    // The sink set in the fixture's constructor collects the log lines of the whole test. The file
    // scan above covers the "data" folder and leaves out the server's own folder beside it.
    EXPECT_FALSE(logged("ab,cdef"));
}

TEST_F(LoginTest, PhoneLogInNeedsTheRightPassword) {
    Member_DataInfo member;
    member.mbr_alias = "老農";
    member.mbr_account = "0933333333";
    member.mbr_pwd = "secret1";
    member.login_method = Member_DataInfo::getLoginMethod_Value(Method::Official);
    std::string created;
    // The scene must be open before the account is created, because openScene() sets the login
    // pointer that callWebApi() is called through.
    openScene();
    // The last argument receives the new token on success and serves as the failure message
    // otherwise.
    ASSERT_TRUE(login->callWebApi(Enum_ApiCode::MemberCreate, member, created)) << created;
    EXPECT_TRUE(member.mbr_pwd.empty()) << "the request's password is cleared once sent";

    press("account_button");
    ASSERT_TRUE(shown("login_confirm"));
    // A wrong password and an unknown account give the same message, so the answer does not tell
    // which of the two was at fault.
    const struct {
        const char* account;
        const char* password;
        const char* error;
    } refused[] = {
        {"", "secret1", "請輸入帳號"},
        {"0933333333", "", "請輸入密碼"},
        {"0933333333", "secret2", "登入失敗M006:登入失敗。"},
        {"0944444444", "secret1", "登入失敗M006:登入失敗。"},
    };
    for (const auto& c : refused) {
        type("account", c.account);
        type("account_pwt", c.password);
        press("login_confirm");
        EXPECT_EQ(errorText(), c.error) << c.account << " / " << c.password;
        EXPECT_FALSE(restarted());
    }
    // Both fields are written again because the last refused row left the unknown account in the
    // form.
    type("account_pwt", "secret1");
    type("account", "0933333333");
    press("login_confirm");
    ASSERT_TRUE(restarted()) << errorText();
    EXPECT_TRUE(serverKnows(appRecord().QELtoken));
    EXPECT_NE(appRecord().QELtoken, created) << "a log-in gets a token of its own";
}

TEST_F(LoginTest, ASocialNewcomerCreatesAnAccountWithTheTokenAndTheProfileName) {
    openScene();
    // No account exists yet for the test identity, so the social log-in is refused and the scene
    // turns to account creation.
    press("fb_button");
    ASSERT_TRUE(shown("head_confirm")) << "a refused social log-in opens account creation";
    EXPECT_FALSE(shown("Fbloading"));
    EXPECT_EQ(login->ui_Head->mode_, ui_head_judge::mode::fb);
    EXPECT_EQ(control<engine::InputField>("guset_name")->text, settings.testIdentityName());
    EXPECT_EQ(user_temp_Info::FB_email, settings.testIdentityEmail());
    // No alias is typed: the profile name already in the field is enough for the creation to pass.
    press("head_confirm");
    ASSERT_TRUE(restarted()) << errorText();
    EXPECT_TRUE(serverKnows(appRecord().QELtoken));
    // An empty token would be found at position 0 of any line, so this loop also fails if FB_token
    // was left unset.
    for (const auto& line : log) EXPECT_EQ(line.find(user_temp_Info::FB_token), std::string::npos) << line;
}

TEST_F(LoginTest, ReturningSocialAndAppleIdPlayersLogInAtOnce) {
    openScene();
    // Both accounts use the same identity id and differ in the provider, the id field that holds
    // it and the log-in method.
    for (auto [method, provider] : {std::pair{Method::Facebook, platform::SignInToken::kSocial},
                                    std::pair{Method::AppleID, platform::SignInToken::kApple}}) {
        Member_DataInfo member;
        member.mbr_alias = provider;
        (method == Method::Facebook ? member.fb_id : member.apple_id) = settings.testIdentityId();
        // The token is signed with the settings' key, which is also the server's key in this
        // fixture, so the server accepts it. The fb_token field carries it for the Apple account
        // too.
        member.fb_token = platform::SignInToken::sign(settings.signInKey(), provider, settings.testIdentityId());
        member.login_method = Member_DataInfo::getLoginMethod_Value(method);
        std::string token;
        ASSERT_TRUE(login->callWebApi(Enum_ApiCode::MemberCreate, member, token)) << token;
    }
    press("apple_button");
    ASSERT_TRUE(restarted());
    const std::string appleToken = appRecord().QELtoken;
    // The last two characters of a token tell the sign-in method: "ai" here, "fb" for the social
    // account below. With fewer than two characters substr would throw and the test would fail.
    EXPECT_EQ(appleToken.substr(appleToken.size() - 2), "ai");
    // The restart replaced the scene, so it is opened again. This renews the login pointer and
    // makes FB_login the active scene, so the next restarted() speaks for the second log-in.
    openScene();
    press("fb_button");
    ASSERT_TRUE(restarted());
    EXPECT_EQ(appRecord().QELtoken.substr(appRecord().QELtoken.size() - 2), "fb");
}

TEST_F(LoginTest, AnAppRecordLoggedInAlreadyGoesThroughTheWholeStart) {
    Es2_savelist record;
    // The record must be saved before the scene loads. The token is made up, so the restart does
    // not depend on the server knowing it.
    record.CurrentLoginState = 1;
    record.QELtoken = "a-token";
    record.save(platform::Services::current().saveStore);
    // The scene is loaded directly because openScene() looks up Game_MANAGER after its frames, and
    // by then this scene has been left.
    ASSERT_TRUE(eng.scenes().loadNow("FB_login"));
    eng.step(2);
    EXPECT_TRUE(restarted());
    EXPECT_EQ(user_temp_Info::login_mode, 1);
}

namespace {
// Gives the server a key other than the one in the settings. The app side goes on signing with the
// settings' key, so the server's check of a platform sign-in token fails.
class LoginWithAnotherServerKey : public LoginTest {
protected:
    LoginWithAnotherServerKey() : LoginTest("a key the sign-in services never used") {}
};
}  // namespace

TEST_F(LoginWithAnotherServerKey, SignInsWhoseTokenDoesNotCheckOutCreateNothing) {
    openScene();
    // The failed sign-in opens the creation panel just as it does for a newcomer. The refusal that
    // matters comes when the creation itself is confirmed.
    press("apple_button");
    ASSERT_TRUE(shown("head_confirm"));
    EXPECT_EQ(login->ui_Head->mode_, ui_head_judge::mode::AppleLogin);
    type("guset_name", "蘋果人");
    press("head_confirm");
    EXPECT_FALSE(restarted()) << "a refused creation leaves the panel open";
    EXPECT_TRUE(shown("head_confirm"));

    // The panel is moved from the Apple mode to the social one by hand, and two frames run before
    // the second provider is tried on the same scene.
    login->ui_Head->mode_ = ui_head_judge::mode::fb;
    login->Creat_User_head->setTrigger("go");
    eng.step(2);
    press("fb_button");
    ASSERT_TRUE(shown("head_confirm"));
    press("head_confirm");
    EXPECT_FALSE(restarted());
    // Neither attempt may leave a token in the saved record.
    EXPECT_TRUE(appRecord().QELtoken.empty());
}

TEST_F(LoginTest, TheDeveloperBuildsTestControlMakesAnAppleIdAccount) {
    openScene();
    // One press is enough: no agreement, alias or avatar step comes before the restart.
    press("test_login(Clone)");
    ASSERT_TRUE(restarted());
    EXPECT_TRUE(serverKnows(appRecord().QELtoken));
}

TEST_F(LoginTest, TheShippedGuestSignUpScriptSignsUpFromTheLogInScene) {
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    ASSERT_TRUE(script->loadFile(NURUFARM_SOURCE_DIR "/assets/scripts/guest-signup.txt", error)) << error;
    std::vector<std::string> pictures;
    // The comma expression notes the picture's name and then returns true, so the script carries
    // on without an image being written.
    script->setScreenshotHook([&](const std::string& name) { return pictures.push_back(name), true; });
    // The raw pointer is taken before the script is moved into the input system, which owns it
    // from then on. It is used below to read the script's state.
    engine::ScriptedInput* steps = script.get();
    eng.addSystem(std::make_unique<engine::InputSystem>(std::move(script)));
    ASSERT_TRUE(eng.scenes().loadNow("FB_login"));
    // The loop ends at the restart, and the bound of 600 frames keeps a stuck script from hanging
    // the test.
    for (int frame = 0; frame < 600 && !restarted(); ++frame) eng.step();
    ASSERT_TRUE(restarted()) << steps->error();
    EXPECT_EQ(pictures, (std::vector<std::string>{"avatar-strip", "avatar-picked"}));
    EXPECT_TRUE(serverKnows(appRecord().QELtoken));
    EXPECT_TRUE(steps->error().empty());
    EXPECT_FALSE(steps->stepsDone()) << "the last step waits for the farm";
}

TEST_F(LoginTest, AnAndroidPlatformSignInCreatesAGoogleIdAccount) {
    openScene();
    // The sign-in is called on the component instead of through a button, so the two frames that
    // press() would run are stepped here.
    login->LoginWithGoogleID();
    eng.step(2);
    ASSERT_TRUE(shown("head_confirm"));
    EXPECT_EQ(login->ui_Head->mode_, ui_head_judge::mode::Google);
    EXPECT_EQ(sqlite_V6::GoogleEmail, settings.testIdentityEmail());
    type("guset_name", "安卓農夫");
    press("head_confirm");
    ASSERT_TRUE(restarted());
    const std::string token = appRecord().QELtoken;
    EXPECT_EQ(token.substr(token.size() - 2), "gi");
    EXPECT_TRUE(serverKnows(token));
}

TEST_F(LoginTest, TheSocialPictureButtonShowsTheCachedPictureInPlaceOfTheChosenAvatar) {
    openScene();
    press("fb_button");
    ASSERT_TRUE(shown("fb_head"));
    press("fb_head");  // no picture kept yet: the avatar stays
    // A0 is the avatar chosen at the start, and a press without a cached picture must not clear
    // it.
    EXPECT_EQ(login->head_id, "A0");
    // Any readable image will do as the cached picture. What counts is its place and its name,
    // Pic.png, and copy_file relies on no such file being there yet.
    std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/resources/farm/soil_meter.png",
                               platform::Services::current().folders.persistentData() / "Pic.png");
    press("fb_head");
    // An empty head_id marks that the profile picture has taken the place of a numbered avatar.
    EXPECT_EQ(login->head_id, "");
    ASSERT_TRUE(login->head && login->head->sprite);
    EXPECT_EQ(login->head->sprite->name(), "Pic");
}

// Both avatar rows keep up with a finger alike at every screen size: the same share of the
// screen moves them as far across the panel.
TEST_F(LoginTest, TheAvatarRowsFollowTheSameGestureAlikeAtEveryScreenSize) {
    openScene();
    press("guest_button");
    control<engine::Toggle>("agree")->setIsOn(true);
    press("guest_confirm");
    engine::GameObject* first = engine::GameObject::find("head_choose");
    engine::GameObject* second = engine::GameObject::find("head_choose_more");
    ASSERT_TRUE(first && second);
    auto* drag = second->getComponent<move_img>();
    ASSERT_TRUE(drag);
    for (float height : {640.0f, 1280.0f, 2340.0f}) {
        SCOPED_TRACE(height);
        engine::Screen::setSize(static_cast<int>(height * 9 / 16), static_cast<int>(height));
        // The rows keep the shift of the previous pass, so their starting points are read again
        // for each height.
        const float a = first->transform()->localPosition().x, b = second->transform()->localPosition().x;
        // The finger travels 50 pixels at height 640, 100 at 1280 and about 182.8 at 2340, the
        // same share of the screen each time.
        const float moved = 100 * height / 1280;  // 100 pixels at the reference height
        // Two frames are needed for a movement: the first places the finger and the second gives
        // the distance from there.
        engine::Input::setPointers({{0, {300, 400}}});
        engine::Input::nextFrame();
        engine::Input::setPointers({{0, {300 - moved, 400}}});
        engine::Input::nextFrame();
        // The first row is moved by the login component and the second by its own move_img. No
        // engine frame runs in this loop, so nothing else shifts them between reading and
        // checking.
        login->drop_img();
        drag->drop_img();
        EXPECT_NEAR(first->transform()->localPosition().x, a - 100 * earth_sql::TouchSpeed, 1e-3);
        EXPECT_NEAR(second->transform()->localPosition().x, b - 100 * earth_sql::TouchSpeed, 1e-3);
        // Lifting the finger here keeps its last position from counting as movement in the next
        // pass.
        engine::Input::reset();
    }
    engine::Screen::reset();
}

// The second avatar row: its tiles' drag moves it with one finger, and once let go it eases
// back within its fixed bounds.
TEST_F(LoginTest, TheSecondAvatarRowDragsWithOneFingerAndSpringsBackIntoItsBounds) {
    openScene();
    press("guest_button");
    control<engine::Toggle>("agree")->setIsOn(true);
    press("guest_confirm");
    engine::GameObject* strip = engine::GameObject::find("head_choose_more");
    ASSERT_NE(strip, nullptr);
    auto* bounds = strip->getComponent<move_head_chos>();
    auto* drag = strip->getComponent<move_img>();
    ASSERT_TRUE(bounds && drag);
    const float start = strip->transform()->localPosition().x;

    // down_T() marks the row as held. Until up_T() the row stays where it is put, even outside its
    // bounds.
    bounds->down_T();
    engine::Input::setPointers({{0, {300, 400}}});
    engine::Input::nextFrame();
    engine::Input::setPointers({{0, {200, 400}}});
    engine::Input::nextFrame();
    drag->drop_img();
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, start - 100 * earth_sql::TouchSpeed);
    engine::Input::reset();

    // -700 lies 61.5 beyond the bound at -638.5, so a row that was not held would start back on
    // the next frame.
    strip->transform()->setLocalPosition({-700, 0, 0});
    eng.step(1);
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, -700);  // held
    bounds->up_T();
    eng.step(1);
    // One frame covers a fifth of the remaining distance: 61.5 * 0.2 = 12.3, which gives -687.7.
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, -700 + (-638.5f + 700) * 0.2f);
    // Each frame leaves 0.8 of the gap, so after 60 more the remaining 49.2 has shrunk to less
    // than 0.0001, well within the tolerance.
    eng.step(60);
    EXPECT_NEAR(strip->transform()->localPosition().x, -638.5f, 0.01f);
}
