/*
 * Runs an HTTP client against a small server on loopback and checks which addresses it accepts,
 * how it reports failure and how a request is finished. Three ways of getting are covered: a
 * blocking get, a request polled by its caller, and one awaited in a routine while engine frames
 * run. An HTTP error status counts as an answer, while a timeout or a refused address leaves
 * answered false. The fixture builds the server and the asset folder before the client that uses
 * them.
 */
#include "platform/WebClient.h"

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

using namespace std::chrono_literals;
using platform::WebClient;

namespace {

// A loopback HTTP server on a free port, run on its own thread for one test.
class LoopbackServer {
public:
    // Handlers are registered before the thread starts, and the port is bound first so url() is
    // right as soon as the constructor returns. Waiting for is_running keeps a test from stopping
    // or calling the server before it listens.
    LoopbackServer() {
        server.Post("/api/game", [this](const httplib::Request& request, httplib::Response& response) {
            lastBody = request.body;
            lastContentType = request.get_header_value("Content-Type");
            response.set_content(R"({"result":"ok","time":"2026-01-01 00:00:00","desc":"token"})", "application/json");
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("oops", "text/plain");
        });
        server.Get("/ip", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("203.0.113.7", "text/plain");
        });
        server.Get("/pic.png", [](const httplib::Request&, httplib::Response& response) {
            // The length 6 is needed because the bytes include a NUL, where a plain C string would
            // end after 4.
            response.set_content(std::string("\x89PNG\0\x01", 6), "image/png");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(1500ms);
            response.set_content("late", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("https://example.invalid/");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    // stop makes listen_after_bind return so that join can finish; destroying a thread that is
    // still joinable would end the process.
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::string lastBody;
    std::string lastContentType;
};

class WebClientTest : public ::testing::Test {
protected:
    LoopbackServer server;
    TempFolder assets;
    WebClient client{500ms, assets.path()};
};

}  // namespace

TEST_F(WebClientTest, PostsJsonAndReadsTheAnswer) {
    std::string body = R"({"SecretKey":"k","WorkCode":"2","WorkDesc":"努嚕"})";
    auto response = client.postJson(server.url("/api/game"), body);
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_NE(response.body.find("\"token\""), std::string::npos);
    EXPECT_EQ(server.lastBody, body);
    EXPECT_EQ(server.lastContentType, "application/json; charset=utf-8");

    auto failed = client.postJson(server.url("/broken"), "{}");
    EXPECT_TRUE(failed.answered);
    EXPECT_EQ(failed.status, 500);
    EXPECT_FALSE(failed.ok());
}

TEST_F(WebClientTest, GetsTextAndBytes) {
    auto ip = client.get(server.url("/ip"));
    ASSERT_TRUE(ip.ok());
    EXPECT_EQ(ip.body, "203.0.113.7");
    auto picture = client.get(server.url("/pic.png"));
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.body, std::string("\x89PNG\0\x01", 6));
    auto missing = client.get(server.url("/nothing"));
    EXPECT_TRUE(missing.answered);
    EXPECT_EQ(missing.status, 404);
    // Redirects are not followed: the answer is the redirect itself.
    EXPECT_EQ(client.get(server.url("/moved")).status, 302);
}

TEST_F(WebClientTest, TimesOutAsATransportFailure) {
    auto start = std::chrono::steady_clock::now();
    auto response = client.get(server.url("/slow"));
    // The bound lies below the server's 1500 ms sleep, so passing it shows the client gave up by
    // itself; it leaves 900 ms of slack over the 500 ms limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1400ms);
    EXPECT_FALSE(response.answered);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(WebClientTest, RefusesPlainHttpAwayFromLoopbackAndOtherSchemes) {
    // The third address begins with the loopback digits but names another host, so comparing a
    // prefix isn't enough; the second is a private network address, which isn't loopback either.
    for (const char* address :
         {"http://example.invalid/api/game", "http://10.0.0.1/", "http://127.0.0.1.example.invalid/",
          "ftp://127.0.0.1/x", "gopher://localhost/", "not an address://"}) {
        auto response = client.postJson(address, "{}");
        EXPECT_FALSE(response.answered) << address;
        EXPECT_FALSE(response.error.empty()) << address;
        EXPECT_FALSE(client.get(address).answered) << address;
    }
    EXPECT_TRUE(client.get("http://localhost:" + std::to_string(server.port) + "/ip").ok());
}

TEST_F(WebClientTest, ReadsFilesOfTheAssetFolderOnly) {
    std::ofstream(assets.path() / "GameTipTxt.txt") << "tip one;tip two";
    EXPECT_EQ(client.get(assets.path().string() + "/GameTipTxt.txt").body, "tip one;tip two");
    EXPECT_EQ(client.get("file://" + assets.path().string() + "/GameTipTxt.txt").body, "tip one;tip two");
    EXPECT_FALSE(client.get(assets.path().string() + "/absent.txt").answered);
    EXPECT_FALSE(client.get(assets.path().string() + "/../../etc/passwd").answered);
    EXPECT_FALSE(client.get("file:///etc/passwd").answered);
    EXPECT_FALSE(client.postJson(assets.path().string() + "/GameTipTxt.txt", "{}").answered);
}

TEST_F(WebClientTest, AsynchronousGetFinishesWhenPolled) {
    auto request = client.startGet(server.url("/ip"));
    int polls = 0;
    // The limit of 1000 polls, at least 1 ms apart, outlasts the 500 ms timeout, so a stuck
    // request can't hang the test.
    while (!request.poll() && polls < 1000) {
        ++polls;
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(request.done());
    EXPECT_EQ(request.response().body, "203.0.113.7");

    auto refused = client.startGet("http://example.invalid/x");
    EXPECT_TRUE(refused.done());
    EXPECT_FALSE(refused.response().answered);

    // Dropping a request in flight cancels it cleanly.
    {
        auto abandoned = client.startGet(server.url("/slow"));
        abandoned.poll();
    }
}

TEST(WebClientPictures, JoinsHostAndRelativePathOnly) {
    const std::string host = "http://127.0.0.1:4531/";
    // host ends in a slash, so one leading slash of the path is dropped: /mail/m.png joins as
    // mail/m.png. An empty path gives host itself.
    EXPECT_EQ(WebClient::pictureAddress(host, "gift/G001.png"), host + "gift/G001.png");
    EXPECT_EQ(WebClient::pictureAddress(host, "/mail/m.png"), host + "mail/m.png");
    EXPECT_EQ(WebClient::pictureAddress(host, ""), host);
    for (const char* path : {"https://evil.invalid/x.png", "//evil.invalid/x.png", "a//b.png", "user@evil.invalid/x",
                             "../secret", "gift/../../x", "javascript:alert(1)", "a\\b.png", "a\nb.png"})
        EXPECT_FALSE(WebClient::pictureAddress(host, path)) << path;
}

TEST_F(WebClientTest, RoutineAwaitsTheGetWhileFramesRun) {
    struct Fetcher : engine::Component {
        platform::WebGetPtr get;
        std::string answer;
        bool finished = false;
        // address is taken by value, so the coroutine keeps its own copy when the caller's
        // temporary string is gone. The co_await suspends it until the GET is done, and the lines
        // after it run once it resumes.
        engine::Routine fetch(const WebClient& client, std::string address) {
            get = client.getAsync(address);
            co_await get;
            answer = get->response().body;
            finished = true;
        }
    };
    engine::Engine world;
    auto* fetcher = world.createObject("Game_manager")->addComponent<Fetcher>();
    fetcher->startRoutine(fetcher->fetch(client, server.url("/ip")));
    // Nothing here polls the request: stepping the world has to finish it and resume the routine.
    // The sleep gives the server thread time to answer.
    for (int frame = 0; frame < 2000 && !fetcher->finished; ++frame) {
        world.step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->answer, "203.0.113.7");

    // A refused address completes at once; a GET without an engine is polled by its owner.
    EXPECT_TRUE(client.getAsync("http://example.invalid/")->isDone());
}

TEST_F(WebClientTest, GetWithoutAnEngineIsPolledByItsOwner) {
    auto get = client.getAsync(server.url("/ip"));
    // No engine is created in this test, so poll() in the loop condition is what moves the request
    // forward.
    for (int i = 0; i < 2000 && !get->poll(); ++i) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(get->isDone());
    EXPECT_EQ(get->response().body, "203.0.113.7");
}
