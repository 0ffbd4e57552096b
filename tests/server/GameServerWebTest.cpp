/*
 * Drives the server's web interface: raw request bodies and their error texts, the limits on
 * account fields, sign-up and log-in, proofs for outside ids, the access code, and senders that
 * are slow or announce too much. Most calls wrap a member record as JSON text inside a request
 * with a key and a work code, and read the result and desc of the answer. A successful sign-up
 * returns the member's token in desc, and several tests pass it on to a game session to see what
 * the web call stored. Some restart the server, to apply a changed setting or to search its
 * database file.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <sstream>

#include "platform/SignInToken.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::GameServerTest;
using Method = Member_DataInfo::Enum_LoginMethod;
using platform::SignInToken;

// The signature covers the provider as well as the id, so a token proves one id at one provider
// and nothing else.
std::string tokenFor(const char* provider, const std::string& id) {
    return SignInToken::sign(gamebed::kSignInKey, provider, id);
}

// Takes the alias from the account's last two characters, so "0911111111" becomes "帳號11". The
// account needs at least two characters, or substr throws.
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
    // The rows follow the order of the checks: the document, the key, the work code, then the
    // record inside WorkDesc. A request with several faults is answered for the first, so each row
    // has to be right up to the point it tests. A numeric WorkCode already fails at the document,
    // while "12" as text gets as far as the work code.
    const struct {
        std::string body;
        std::string desc;
    } cases[] = {
        {"", "Arg001:無API參數。"},
        {"[]", "Arg001:無API參數。"},
        {"not json", "Arg002:API參數有誤。"},
        // Nothing may follow the document, a NUL byte included.
        {R"({"SecretKey":")" + key + R"(","WorkCode":"3","WorkDesc":""})" + std::string(1, '\0') + "anything",
         "Arg002:API參數有誤。"},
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
        // The answer holds the three members checked above and nothing more.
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
    // The password rows sit on both sides of the limit: one more "p" makes 65 characters, while
    // substr(1) plus a comma makes 63 + 1 = 64.
    const std::string plain64(64, 'p');
    // A Chinese character counts as two letters in an alias: 9 of them make 18 and pass, 10 make
    // 20 and fail, just as 19 letters do. Faults in the profile give M001, faults in account or
    // password M004. The well-formed accounts all differ, so no row can fail as a duplicate
    // sign-up instead.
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
        // On success desc carries the new token, so there is no fixed text to compare.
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
    // The valid alias is put back first, so that the password is the only fault in the binding
    // that follows.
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
    // A different password makes no difference: the account alone decides whether a sign-up is a
    // repeat.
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
    // The new id comes with a correctly signed token, so the log-in fails because no such member
    // exists and not for lack of proof.
    fb.fb_id = "fb-43";
    fb.fb_token = tokenFor(SignInToken::kSocial, fb.fb_id);
    EXPECT_EQ(web(2, JsonWriter::write(fb)).desc, "M006:登入失敗。");

    // Codes 9 and 8 ask whether an alias or an account is taken. Both outcomes are given in desc,
    // as "repeat" or "pass".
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
    // Reads through a session that has not logged in before; the token from the web sign-up is
    // enough for event 11.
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
    // The file is read as raw bytes after the restart. A std::string search runs on past NUL
    // bytes, so all of the content is covered.
    std::ifstream db(dataDir_ / "nurufarm-server.db", std::ios::binary);
    std::stringstream bytes;
    bytes << db.rdbuf();
    EXPECT_EQ(bytes.str().find("pass01"), std::string::npos);
}

TEST_F(GameServerTest, SocialAndPlatformIdsNeedTheirSignInToken) {
    Member_DataInfo apple;
    // The proof travels in fb_token for an Apple id too; login_method tells which provider it has
    // to be signed for.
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
    // The unchanged record still logs in, so the refusals above were due to the proof and have not
    // locked the member out.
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
    // Only the token's tail from position 33 is searched for; substr would throw if the token were
    // shorter than that.
    EXPECT_EQ(bytes.str().find(apple.fb_token.substr(33)), std::string::npos);
}

TEST_F(GameServerTest, AccessCodeIsCheckedAndRateLimitedPerToken) {
    const std::string token = signUpGuest("試碼人");
    auto& c = enteredClient();
    // The flag is the server's: an upload does not set it, an accepted code does.
    Member_DataInfo forged = *memberOf(c.request(11, token));
    EXPECT_EQ(forged.mbr_gift2_order2, 0);
    forged.mbr_gift2_order2 = 1;
    // The upload as a whole is accepted, so the flag read next shows that this one field was
    // passed over.
    ASSERT_EQ(c.request(44, JsonWriter::write(forged)), platform::EventPayload(std::string()));
    EXPECT_EQ(memberOf(c.request(11, token))->mbr_gift2_order2, 0);
    EXPECT_EQ(web(6, token + ",abcd").result, "ok");
    EXPECT_EQ(memberOf(c.request(11, token))->mbr_gift2_order2, 1);
    // The payload is the token and the code, parted by a comma. As many wrong codes as the setting
    // allows are answered as wrong; after them even the code that worked above gets an error.
    for (int i = 0; i < config_.accessCodeAttempts; ++i)
        EXPECT_EQ(web(6, token + ",zzzz").desc, "GCode001:優惠代碼有誤。");
    EXPECT_EQ(web(6, token + ",abcd").result, "error") << "the right code waits out the window too";
    // A second member can still use the code, so the attempts are counted per token and not for
    // the server as a whole.
    const std::string other = signUpGuest("另一人");
    EXPECT_EQ(web(6, other + ",abcd").result, "ok");
    EXPECT_EQ(web(6, "nobody,abcd").desc, "M003:QelToken有誤。");
}

}  // namespace

namespace {

// A raw connection to the web interface that sends a request's headers and then its body a byte
// at a time; `open()` tells whether the server still holds it.
class SlowSender {
public:
    // Sends the headers only, with a length that promises a body. Failures are not thrown but kept
    // in connected_, which callers have to check. Extra headers go in right before Content-Length,
    // so they must end with their own line break.
    explicit SlowSender(std::uint16_t port, std::uint64_t length = 64, const std::string& extraHeaders = {}) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const std::string headers = "POST /api/game HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                                    extraHeaders + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
        // A partly sent header block counts as a failure. MSG_NOSIGNAL turns a write to a closed
        // connection into an error instead of a SIGPIPE that would end the test program.
        connected_ = connected_ && ::send(socket_, headers.data(), headers.size(), MSG_NOSIGNAL) ==
                                       static_cast<ssize_t>(headers.size());
    }
    ~SlowSender() { ::close(socket_); }
    // The destructor closes the descriptor, so a copy would close it twice.
    SlowSender(const SlowSender&) = delete;
    SlowSender& operator=(const SlowSender&) = delete;

    bool connected() const { return connected_; }
    void sendText(const std::string& text) { ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }
    // What the server answers within a second.
    std::string answer() {
        std::string got;
        // The timeout applies to each recv; the loop below ends on a timeout, an error or the
        // server closing the connection.
        timeval wait{1, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[4096];
        for (ssize_t n; (n = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;) got.append(buffer, n);
        return got;
    }
    // MSG_DONTWAIT keeps one full connection from stalling the others in the same loop. The result
    // is ignored because the server is expected to cut these connections.
    void sendByte() { ::send(socket_, "[", 1, MSG_NOSIGNAL | MSG_DONTWAIT); }
    // Whether the server has not closed the connection (nothing is ever answered to it).
    bool open() const {
        char byte = 0;
        // An open, silent connection makes recv fail with EAGAIN. A closed one gives 0 or another
        // error, and waiting data would count as not open too. MSG_PEEK leaves such data in place.
        return ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

private:
    int socket_ = -1;
    bool connected_ = false;
};

}  // namespace

// Slow senders, a byte every second, never hold the workers that sign-up and log-in need, and a
// request that has not arrived whole within the arrival time is cut.
TEST_F(GameServerTest, SlowSendersNeitherHoldTheWorkersNorStayForEver) {
    // The setting has to be changed before the restart to apply to the new server.
    config_.webRequestArrivalMs = 3000;
    restartServer();
    // Held by pointer because a SlowSender can be neither copied nor moved.
    std::vector<std::unique_ptr<SlowSender>> slow;
    for (int i = 0; i < 32; ++i) {
        slow.push_back(std::make_unique<SlowSender>(server_->webPort()));
        ASSERT_TRUE(slow.back()->connected());
    }
    const auto started = std::chrono::steady_clock::now();
    std::atomic<bool> done = false;
    // The trickle thread alone uses the sockets until it is joined. From here on only EXPECT is
    // used: an ASSERT that returned early would destroy a running thread, which ends the program.
    // At a byte per second no sender gets near its 64 bytes before the cut.
    std::thread trickle([&] {
        while (!done) {
            for (auto& sender : slow) sender->sendByte();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    // 1.5 seconds lie well within the arrival time of 3, so the 32 senders are still due to be
    // waiting when the first sign-up is made.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (const char* alias : {"慢一", "慢二"}) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_FALSE(signUpGuest(alias).empty());
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    }
    // Past the arrival time every slow sender has been cut, whether or not it made way.
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(4500))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The thread has to stop before the sockets are looked at here; it may finish its one-second
    // sleep first.
    done = true;
    trickle.join();
    for (const auto& sender : slow) EXPECT_FALSE(sender->open());
}

// A body declared over the limit is refused from its headers: a sender that asks first is told
// before it sends a byte of it.
TEST_F(GameServerTest, AnOversizedDeclaredBodyIsRefusedBeforeItIsSent) {
    // Announces a body of a billion bytes and, by Expect, waits for leave to send it; no byte of
    // the body follows.
    SlowSender asking(server_->webPort(), 1'000'000'000, "Expect: 100-continue\r\n");
    ASSERT_TRUE(asking.connected());
    const std::string answer = asking.answer();
    // rfind from position 0 tests for a prefix: 413 must be the very first status line, with no
    // "100 Continue" before it.
    EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer;
    EXPECT_NE(answer.find("Arg002"), std::string::npos) << answer;
}
