/*
 * Runs WebApi against a real HTTP server inside the test process. BackEnd listens on its own
 * thread, answers from its public fields and records the request it received. Those fields have no
 * lock, so a test sets them before the call and reads them after it has returned. The fixture also
 * sets the device clock to a known moment, which supplies the time of answers that carry none.
 */
#include "model/Enum_ApiCode.h"
#include "model/Enum_ApiError.h"
#include "model/QelShare.h"
#include "model/WebApi.h"
#include "tests/support/TempFolder.h"

#include "engine/Engine.h"
#include "engine/core/DeviceClock.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kSecret = "96fe3333-e7a8-4ff2-905a-35d7bf60169b";

// The back end's web interface on loopback: answers with whatever the test put in `answer`.
class BackEnd {
public:
    // The routes are registered and the port is bound before the thread starts. The wait for
    // is_running makes sure that the first request finds a listener and that the destructor stops
    // a server that is really running.
    BackEnd() {
        server.Post("/api/game", [this](const httplib::Request& request, httplib::Response& response) {
            body = request.body;
            contentType = request.get_header_value("Content-Type");
            response.status = status;
            response.set_content(answer, "application/json");
        });
        // Sleeps longer than the 1000 ms time-out of the fixture's client, so the client gives up
        // first.
        server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(1500ms);
            response.set_content(R"({"result":"ok"})", "application/json");
        });
        // The system picks a free port, so test runs side by side do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~BackEnd() {
        // stop() makes the listening call return, without which join() would wait forever. The
        // join is needed because destroying a thread that is still joinable ends the process.
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    int status = 200;
    std::string answer;
    std::string body;
    std::string contentType;
};

WebApi::ApiParms login(const std::string& desc) {
    return {{Enum_ApiParm::SecretKey, kSecret},
            {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(Enum_ApiCode::MemberLogin))},
            {Enum_ApiParm::WorkDesc, desc}};
}

class WebApiTest : public ::testing::Test {
protected:
    // Declared first, so the engine and its clock exist before the members below and outlive them.
    engine::Engine world{[] {
        engine::EngineOptions o;
        o.deviceClock =
            std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2026, 12, 26, 9, 15, 30));
        return o;
    }()};
    TempFolder assets;
    BackEnd backEnd;
    // Needs backEnd complete, since the address contains the port chosen in its constructor.
    WebApi api{platform::WebClient(1000ms, assets.path()), backEnd.url("/api/game"), kSecret};
};

TEST_F(WebApiTest, SendsTheThreeMembersInOrderAsJson) {
    backEnd.answer = R"({"result":"ok","time":"2026-12-26 09:15:31","desc":"48215030920170070205ap"})";
    ApiBack_ResultInfo answer;
    EXPECT_TRUE(api.setWebApiInfo(login(R"({"mbr_account":"a\"b"})"), answer));
    // WorkDesc is JSON carried as a string inside JSON, so it is escaped a second time: the quote
    // in a"b is sent as \\\" in the body. The work code also travels as a string, "2".
    EXPECT_EQ(backEnd.body, std::string(R"({"SecretKey":")") + kSecret +
                                R"(","WorkCode":"2","WorkDesc":"{\"mbr_account\":\"a\\\"b\"}"})");
    // rfind from position 0 tests for a prefix, so a charset after the type is allowed.
    EXPECT_EQ(backEnd.contentType.rfind("application/json", 0), 0u) << backEnd.contentType;
    EXPECT_EQ(answer.result, "ok");
    EXPECT_EQ(answer.time, "2026-12-26 09:15:31");
    EXPECT_EQ(answer.desc, "48215030920170070205ap");
    EXPECT_EQ(api.WebApiSecretKey(), kSecret);
}

TEST_F(WebApiTest, TakesTheAnswerAsTheBackEndGaveIt) {
    // Only status 200 with exactly "ok" counts as success; "OK" is passed on as given but returns
    // false. A missing desc becomes empty and a missing time becomes the device clock's 09:15:30.
    // A body that is not a JSON object, or a status of 500, is replaced whole by an error with the
    // connection text, even where the body says ok.
    const struct {
        int status;
        const char* body;
        bool ok;
        const char* result;
        const char* desc;
        const char* time;
    } cases[] = {
        {200, R"({"result":"error","time":"2026-12-26 09:00:00","desc":"登入失敗。"})", false, "error", "登入失敗。",
         "2026-12-26 09:00:00"},
        {200, R"({"result":"OK","time":"2026-12-26 09:00:00","desc":"x"})", false, "OK", "x", "2026-12-26 09:00:00"},
        {200, R"({"result":"ok","time":"2026-12-26 09:00:00","desc":"free","extra":1})", true, "ok", "free",
         "2026-12-26 09:00:00"},
        {200, R"({"result":"ok"})", true, "ok", "", "2026-12-26 09:15:30"},
        {200, R"({"result":"maybe","desc":"?"})", false, "maybe", "?", "2026-12-26 09:15:30"},
        {200, "not json", false, "error", WebApi::kConnectionFailure, "2026-12-26 09:15:30"},
        {200, "[1,2]", false, "error", WebApi::kConnectionFailure, "2026-12-26 09:15:30"},
        {500, R"({"result":"ok"})", false, "error", WebApi::kConnectionFailure, "2026-12-26 09:15:30"},
    };
    for (const auto& c : cases) {
        backEnd.status = c.status;
        backEnd.answer = c.body;
        // A new object each round, so a field left untouched cannot pass with the previous case's
        // value.
        ApiBack_ResultInfo answer;
        EXPECT_EQ(api.setWebApiInfo(login("tok"), answer), c.ok) << c.body;
        EXPECT_EQ(answer.result, c.result) << c.body;
        EXPECT_EQ(answer.desc, c.desc) << c.body;
        EXPECT_EQ(answer.time, c.time) << c.body;
    }
}

TEST_F(WebApiTest, AFailedCallIsAnErrorAnswer) {
    const std::string addresses[] = {
        "http://127.0.0.1:9/api/game",  // nobody listens
        backEnd.url("/slow"),           // slower than the client's time-out
        "http://203.0.113.9/api/game",  // plain HTTP off loopback is refused
    };
    for (const std::string& address : addresses) {
        // The address is a plain member read at call time, so one api object serves all three
        // failures.
        api.webApi = address;
        ApiBack_ResultInfo answer;
        EXPECT_FALSE(api.setWebApiInfo(login("tok"), answer)) << address;
        EXPECT_EQ(answer.result, "error");
        EXPECT_EQ(answer.desc, "WebAPI連接有誤 !");
    }
}

TEST(ApiBack_ResultInfoTest, ResultWordsAndCodeTables) {
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultString(Enum_ResultItem::OK), "ok");
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultString(Enum_ResultItem::Error), "error");
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultString(Enum_ResultItem::None), "");
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultEnum("ok"), Enum_ResultItem::OK);
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultEnum("error"), Enum_ResultItem::Error);
    // The lookup is case-sensitive, and an unknown word gives None, whose own text is empty.
    EXPECT_EQ(ApiBack_ResultInfo::getApiBack_ResultEnum("Ok"), Enum_ResultItem::None);
    EXPECT_EQ(QelShare::GetEnumDescription(Enum_ApiCode::CheckMemberAlias), "檢查會員暱稱");
    const CustomDescription m003 = QelShare::GetCustomDesc(Enum_ApiError::M003);
    EXPECT_EQ(m003.desc1, "4");
    EXPECT_EQ(m003.desc2, "M");
    EXPECT_EQ(m003.desc3, "玩家資訊");
    EXPECT_EQ(m003.desc4, "QelToken有誤。");
    // None holds the fallback text shown for an error without an entry of its own.
    EXPECT_EQ(QelShare::GetCustomDesc(Enum_ApiError::None).desc4, "未知的錯誤。");
}

}  // namespace
