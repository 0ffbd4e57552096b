#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/SignInToken.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::GameServerTest;
using Method = Member_DataInfo::Enum_LoginMethod;
using platform::SignInToken;

std::string tokenFor(const char* provider, const std::string& id) {
    return SignInToken::sign(gamebed::kSignInKey, provider, id);
}

Member_DataInfo accountRecord(const std::string& account, const std::string& password) {
    Member_DataInfo m;
    m.mbr_alias = "帳號" + account.substr(account.size() - 2);
    m.mbr_account = account;
    m.mbr_pwd = password;
    m.login_method = static_cast<std::int32_t>(Method::Official);
    return m;
}

TEST_F(GameServerTest, WebInterfaceAnswersMalformedRequestsWithItsErrorTexts) {
    const std::string key = gamebed::kSecret;
    const struct {
        std::string body;
        std::string desc;
    } cases[] = {
        {"", "Arg001:無API參數。"},
        {"[]", "Arg001:無API參數。"},
        {"not json", "Arg002:API參數有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":2,"WorkDesc":""})", "Arg002:API參數有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"2","Extra":""})", "Arg002:API參數有誤。"},
        {R"({"WorkCode":"2","WorkDesc":""})", "Key002:API識別金鑰不存在。"},
        {R"({"SecretKey":"00000000-0000-0000-0000-000000000000","WorkCode":"2"})", "Key001:API識別金鑰有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkDesc":""})", "Code001:無作業識別碼。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"3","WorkDesc":""})", "Code002:作業識別碼有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"12","WorkDesc":""})", "Code002:作業識別碼有誤。"},
        // The work code's digits alone: blanks around them are refused, not trimmed.
        {R"({"SecretKey":")" + key + R"(","WorkCode":" 2","WorkDesc":""})", "Code002:作業識別碼有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"2 ","WorkDesc":""})", "Code002:作業識別碼有誤。"},
        // Nesting is refused before the parser builds it.
        {std::string(100000, '[') + std::string(100000, ']'), "Arg002:API參數有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":[[[[["2"]]]]]})", "Arg002:API參數有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"1","WorkDesc":"{\"bogus\":1}"})",
         "M001:玩家資訊的Json格式錯誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"1","WorkDesc":"{\"login_method\":0}"})", "M002:登入方式有誤。"},
        {R"({"SecretKey":")" + key + R"(","WorkCode":"1","WorkDesc":"{\"login_method\":2}"})", "M004:帳號有誤。"},
    };
    for (const auto& c : cases) {
        const auto answer = post(c.body);
        ASSERT_TRUE(answer.is_object()) << c.body;
        EXPECT_EQ(answer.value("result", ""), "error") << c.body;
        EXPECT_EQ(answer.value("desc", ""), c.desc) << c.body;
        EXPECT_EQ(answer.value("time", "").size(), 19u);
        EXPECT_EQ(answer.size(), 3u);
    }
}

TEST_F(GameServerTest, AccountFieldsAreHeldToTheFormsLimits) {
    const auto guest = [](const std::string& alias) {
        Member_DataInfo m;
        m.mbr_alias = alias;
        m.login_method = static_cast<std::int32_t>(Method::Guest);
        return m;
    };
    Member_DataInfo longEmail = guest("信箱人");
    longEmail.mbr_email = std::string(2000, 'e');
    const std::string plain64(64, 'p');
    const struct {
        const char* what;
        Member_DataInfo request;
        std::string desc;  // empty: accepted
    } signUps[] = {
        {"alias of 9 Chinese characters", guest("九個中文字的暱稱呀"), ""},
        {"alias of 10 Chinese characters", guest("十個中文字的暱稱呀呀"), "M001:玩家資訊的Json格式錯誤。"},
        {"alias of 18 letters", guest(std::string(18, 'a')), ""},
        {"alias of 19 letters", guest(std::string(19, 'a')), "M001:玩家資訊的Json格式錯誤。"},
        {"alias of 200,000 letters", guest(std::string(200000, 'a')), "M001:玩家資訊的Json格式錯誤。"},
        {"blank alias", guest("   "), "M001:玩家資訊的Json格式錯誤。"},
        {"e-mail of 2,000 characters", longEmail, "M001:玩家資訊的Json格式錯誤。"},
        {"account of 9 characters", accountRecord("091234567", "pass01"), "M004:帳號有誤。"},
        {"account not from 09", accountRecord("0812345678", "pass01"), "M004:帳號有誤。"},
        {"password of 5 characters", accountRecord("0912345670", "pass1"), "M004:帳號有誤。"},
        {"password with an underscore", accountRecord("0912345671", "pass_01"), "M004:帳號有誤。"},
        {"password of 65 characters", accountRecord("0912345672", plain64 + "p"), "M004:帳號有誤。"},
        {"password of 64 characters with a comma", accountRecord("0912345673", plain64.substr(1) + ","), ""},
    };
    for (const auto& c : signUps) {
        const gamebed::Answer a = web(1, JsonWriter::write(c.request));
        EXPECT_EQ(a.result, c.desc.empty() ? "ok" : "error") << c.what;
        if (!c.desc.empty()) {
            EXPECT_EQ(a.desc, c.desc) << c.what;
        }
    }
    // A log-in with what no sign-up can have stored fails without hashing it.
    EXPECT_EQ(web(2, JsonWriter::write(accountRecord("0912345673", std::string(1000, 'p')))).desc, "M006:登入失敗。");

    // Uploads of the member record are held to the same limits; the stored record stays.
    const std::string token = signUpGuest("守規矩");
    auto& c = enteredClient();
    Member_DataInfo me = logIn(c, token);
    Member_DataInfo upload = me;
    upload.mbr_alias = "十個中文字的暱稱呀呀";
    EXPECT_TRUE(absent(c.request(44, JsonWriter::write(upload))));
    upload.mbr_alias = me.mbr_alias;
    upload.mbr_account = "0933333333";
    upload.mbr_pwd = "bad pw";
    EXPECT_TRUE(absent(c.request(45, JsonWriter::write(upload))));
    upload.mbr_pwd = "goodpw1";
    EXPECT_EQ(c.request(45, JsonWriter::write(upload)), platform::EventPayload(std::string()));
    const auto stored = memberOf(c.request(11, token));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->mbr_alias, "守規矩");
    EXPECT_EQ(stored->mbr_account, "0933333333");
}

TEST_F(GameServerTest, AddressEchoAnswersTheCallersAddress) {
    httplib::Client http("127.0.0.1", server_->webPort());
    const auto answer = http.Get("/ip");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "127.0.0.1");
}

TEST_F(GameServerTest, SignUpLogInAndTheAccountChecks) {
    const auto created = web(1, JsonWriter::write(accountRecord("0911111111", "pass01")));
    ASSERT_EQ(created.result, "ok");
    // Long enough to carry 128 random bits, with the account method's suffix.
    EXPECT_GE(created.desc.size(), 32u + 2u);
    EXPECT_EQ(web(1, JsonWriter::write(accountRecord("0911111111", "other1"))).desc, "M005:重複註冊。");

    Member_DataInfo fb;
    fb.fb_id = "fb-42";
    fb.fb_token = tokenFor(SignInToken::kSocial, fb.fb_id);
    fb.mbr_alias = "臉書人";
    fb.login_method = static_cast<std::int32_t>(Method::Facebook);
    const auto fbCreated = web(1, JsonWriter::write(fb));
    ASSERT_EQ(fbCreated.result, "ok");
    EXPECT_EQ(fbCreated.desc.substr(fbCreated.desc.size() - 2), "fb");
    const auto fbLogin = web(2, JsonWriter::write(fb));
    EXPECT_EQ(fbLogin.result, "ok");
    fb.fb_id = "fb-43";
    fb.fb_token = tokenFor(SignInToken::kSocial, fb.fb_id);
    EXPECT_EQ(web(2, JsonWriter::write(fb)).desc, "M006:登入失敗。");

    Member_DataInfo check;
    check.mbr_alias = "臉書人";
    EXPECT_EQ(web(9, JsonWriter::write(check)).desc, "repeat");
    check.mbr_alias = "新名字";
    EXPECT_EQ(web(9, JsonWriter::write(check)).desc, "pass");
    check.mbr_account = "0911111111";
    EXPECT_EQ(web(8, JsonWriter::write(check)).desc, "repeat");
    check.mbr_account = "0922222222";
    EXPECT_EQ(web(8, JsonWriter::write(check)).desc, "pass");

    // The avatar is set through the token; the verification code stays the same per member.
    Member_DataInfo avatar;
    avatar.qeltoken = created.desc;
    avatar.mbr_sys_img = "B3";
    avatar.login_method = static_cast<std::int32_t>(Method::Official);
    EXPECT_EQ(web(5, JsonWriter::write(avatar)).result, "ok");
    auto& c = enteredClient();
    EXPECT_EQ(memberOf(c.request(11, created.desc))->mbr_sys_img, "B3");
    const auto code = web(7, created.desc);
    ASSERT_EQ(code.result, "ok");
    EXPECT_EQ(code.desc.size(), 6u);
    EXPECT_EQ(web(7, created.desc).desc, code.desc);
    EXPECT_EQ(web(7, "no-such-token").desc, "M003:QelToken有誤。");

    // Neither the password nor a token is kept or logged in the clear.
    for (const auto& line : log()) {
        EXPECT_EQ(line.find(created.desc), std::string::npos) << line;
        EXPECT_EQ(line.find("pass01"), std::string::npos) << line;
    }
    restartServer();
    std::ifstream db(dataDir_ / "nurufarm-server.db", std::ios::binary);
    std::stringstream bytes;
    bytes << db.rdbuf();
    EXPECT_EQ(bytes.str().find("pass01"), std::string::npos);
}

TEST_F(GameServerTest, SocialAndPlatformIdsNeedTheirSignInToken) {
    Member_DataInfo apple;
    apple.apple_id = "apple-7";
    apple.fb_token = tokenFor(SignInToken::kApple, apple.apple_id);
    apple.mbr_alias = "蘋果人";
    apple.login_method = static_cast<std::int32_t>(Method::AppleID);
    ASSERT_EQ(web(1, JsonWriter::write(apple)).result, "ok");

    // Knowing the id is not enough: each request below claims it without the right proof.
    struct Case {
        const char* what;
        int work;
        std::string token;
        std::string desc;
    } refused[] = {
        {"log-in without a token", 2, "", "M006:登入失敗。"},
        {"log-in with a token for another id", 2, tokenFor(SignInToken::kApple, "apple-8"), "M006:登入失敗。"},
        {"log-in with another provider's token", 2, tokenFor(SignInToken::kSocial, "apple-7"), "M006:登入失敗。"},
        {"log-in with a token of another key", 2, SignInToken::sign("other key", SignInToken::kApple, "apple-7"),
         "M006:登入失敗。"},
        {"sign-up without a token", 1, "", "M004:帳號有誤。"},
        {"binding check without a token", 8, "", "M004:帳號有誤。"},
    };
    for (const Case& c : refused) {
        Member_DataInfo claim = apple;
        claim.fb_token = c.token;
        EXPECT_EQ(web(c.work, JsonWriter::write(claim)).desc, c.desc) << c.what;
    }
    EXPECT_EQ(web(2, JsonWriter::write(apple)).result, "ok");
    // A guest sign-up that slips in someone's social id is refused as well.
    Member_DataInfo guest;
    guest.mbr_alias = "偷渡人";
    guest.fb_id = "fb-99";
    guest.login_method = static_cast<std::int32_t>(Method::Guest);
    EXPECT_EQ(web(1, JsonWriter::write(guest)).desc, "M004:帳號有誤。");
    // The proof is checked, not kept.
    restartServer();
    std::ifstream db(dataDir_ / "nurufarm-server.db", std::ios::binary);
    std::stringstream bytes;
    bytes << db.rdbuf();
    EXPECT_EQ(bytes.str().find(apple.fb_token.substr(33)), std::string::npos);
}

TEST_F(GameServerTest, AccessCodeIsCheckedAndRateLimitedPerToken) {
    const std::string token = signUpGuest("試碼人");
    auto& c = enteredClient();
    // The flag is the server's: an upload does not set it, an accepted code does.
    Member_DataInfo forged = *memberOf(c.request(11, token));
    EXPECT_EQ(forged.mbr_gift2_order2, 0);
    forged.mbr_gift2_order2 = 1;
    ASSERT_EQ(c.request(44, JsonWriter::write(forged)), platform::EventPayload(std::string()));
    EXPECT_EQ(memberOf(c.request(11, token))->mbr_gift2_order2, 0);
    EXPECT_EQ(web(6, token + ",abcd").result, "ok");
    EXPECT_EQ(memberOf(c.request(11, token))->mbr_gift2_order2, 1);
    for (int i = 0; i < config_.accessCodeAttempts; ++i)
        EXPECT_EQ(web(6, token + ",zzzz").desc, "GCode001:優惠代碼有誤。");
    EXPECT_EQ(web(6, token + ",abcd").result, "error") << "the right code waits out the window too";
    const std::string other = signUpGuest("另一人");
    EXPECT_EQ(web(6, other + ",abcd").result, "ok");
    EXPECT_EQ(web(6, "nobody,abcd").desc, "M003:QelToken有誤。");
}

}  // namespace
