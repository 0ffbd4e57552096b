#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/Guid.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/TransferInfo.h"
#include "platform/SecureRandom.h"
#include "platform/messaging/MessagingClient.h"
#include "server/GameServer.h"
#include "tests/server/MessagingTestbed.h"
#include "tests/support/LocalServer.h"

// A game server on free loopback ports with its own data folder, and game clients that speak
// to it as the game does: web interface calls, and events raised to the room's plug-in.
namespace gamebed {

inline constexpr const char* kSecret = "0f0e0d0c-0b0a-4999-8888-777766665555";
inline constexpr const char* kAccessCode = "abcd";
inline constexpr const char* kSignInKey = "the sign-in services' test key";

inline server::GameServerConfig testConfig(const std::filesystem::path& dataDir) {
    server::GameServerConfig c;
    c.applicationId = testbed::kAppId;
    c.gameVersion = "1.0.0";
    c.webApiSecretKey = kSecret;
    c.hiddenSwitchCode = kAccessCode;
    c.signInKey = kSignInKey;
    c.dataDir = dataDir;
    c.assetDir = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets";
    c.passwordStrength = server::PasswordHasher::Strength::Minimum;
    c.messagingTimeoutMs = 3000;
    // A fixed day inside the catalogue's gift and mail windows.
    c.clock = [] { return DateTime(2026, 12, 20, 10, 0, 0); };
    return c;
}

// A new random GUID, as the client makes for a stock row it has not uploaded yet.
inline Guid fresh() {
    Guid g;
    Guid::parse(platform::SecureRandom::guid(), g);
    return g;
}

// One record of an answer, read strictly; a text that does not read fails the test.
template <class T> T readOne(const std::string& text) {
    T record;
    std::vector<std::string> errors;
    EXPECT_TRUE(JsonReader::read(text, record, errors).record && errors.empty()) << text;
    return record;
}

struct Answer {
    std::string result;
    std::string desc;
};

class Client {
public:
    Client(std::uint16_t port, std::string hostKey)
        : client_(testbed::TestClient::settingsFor(port, std::move(hostKey), 3000, testbed::kAppId, {})) {
        client_.addCallbacks(recorder);
    }

    // Connected and in a room with the game's plug-in; false when that did not happen in time.
    bool enter(const std::string& room = "努嚕" + platform::SecureRandom::guid()) {
        if (!client_.isConnected()) {
            client_.connectUsingSettings();
            if (!pump([&] { return client_.state() == platform::ClientState::ConnectedToMaster; })) return false;
        } else {
            const int left = recorder.count("left");
            client_.leaveRoom();
            if (!pump([&] {
                    return recorder.count("left") > left && client_.state() == platform::ClientState::ConnectedToMaster;
                }))
                return false;
        }
        const int joined = recorder.count("joined");
        platform::RoomOptions options;
        options.plugins = {"CustomRaiseEventPlugin"};
        client_.joinOrCreateRoom(room, options);
        return pump([&] { return recorder.count("joined") > joined; });
    }

    void send(std::uint8_t code, const platform::EventPayload& payload) {
        client_.raiseEvent(code, payload, {platform::Receivers::All, {0}, true});
        client_.service();  // on its way even when only another client is serviced next
    }

    // The next event of this number from the plug-in, after those already taken.
    std::optional<platform::EventPayload> next(std::uint8_t code,
                                               std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        std::optional<platform::EventPayload> found;
        pump(
            [&] {
                for (std::size_t i = 0; i < recorder.events.size(); ++i) {
                    if (taken_.count(i) || recorder.events[i].code != code) continue;
                    taken_.insert(i);
                    found = recorder.events[i].payload;
                    return true;
                }
                return false;
            },
            limit);
        return found;
    }

    std::optional<platform::EventPayload> request(std::uint8_t code, const platform::EventPayload& payload) {
        send(code, payload);
        return next(code);
    }

    // Whether an event of this number arrives within the period (without taking it).
    bool hears(std::uint8_t code, std::chrono::milliseconds period = std::chrono::milliseconds(300)) {
        return pump(
            [&] {
                for (std::size_t i = 0; i < recorder.events.size(); ++i)
                    if (!taken_.count(i) && recorder.events[i].code == code) return true;
                return false;
            },
            period);
    }

    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            client_.service();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    platform::MessagingClient& messaging() { return client_; }
    testbed::Recorder recorder;

private:
    platform::MessagingClient client_;
    std::set<std::size_t> taken_;
};

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() / ("nurufarm-server-test-" + platform::SecureRandom::guid());
        config_ = testConfig(dataDir_);
        config_.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        };
        startServer();
    }
    void TearDown() override {
        clients_.clear();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    void startServer() {
        server_ = std::make_unique<server::GameServer>(config_);
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }
    void restartServer() {
        clients_.clear();
        server_.reset();
        startServer();
    }

    Client& client() {
        clients_.push_back(std::make_unique<Client>(server_->messagingPort(), server_->publicKey()));
        return *clients_.back();
    }
    Client& enteredClient(const std::string& room = "努嚕" + platform::SecureRandom::guid()) {
        Client& c = client();
        EXPECT_TRUE(c.enter(room));
        return c;
    }

    nlohmann::json post(const std::string& body) {
        httplib::Client http("127.0.0.1", server_->webPort());
        auto response = http.Post("/api/game", body, "application/json");
        if (!response || response->status != 200) return nullptr;
        return nlohmann::json::parse(response->body, nullptr, false);
    }
    Answer web(int workCode, const std::string& workDesc, const std::string& key = kSecret) {
        nlohmann::ordered_json request;
        request["SecretKey"] = key;
        request["WorkCode"] = std::to_string(workCode);
        request["WorkDesc"] = workDesc;
        const auto answer = post(request.dump());
        if (!answer.is_object()) return {};
        return {answer.value("result", ""), answer.value("desc", "")};
    }
    // A new guest account's token.
    std::string signUpGuest(const std::string& alias) {
        Member_DataInfo m;
        m.mbr_alias = alias;
        m.mbr_sys_img = "A0";
        m.login_method = static_cast<std::int32_t>(Member_DataInfo::Enum_LoginMethod::Guest);
        const Answer a = web(1, JsonWriter::write(m));
        EXPECT_EQ(a.result, "ok") << a.desc;
        return a.desc;
    }

    // The member record of event 11 for a token, read as the game reads it.
    static std::optional<Member_DataInfo> memberOf(const std::optional<platform::EventPayload>& payload) {
        auto t = envelopeOf(payload);
        if (!t || t->data.size() != 1) return std::nullopt;
        Member_DataInfo m;
        std::vector<std::string> errors;
        if (!JsonReader::read(t->data[0], m, errors).record || !errors.empty()) return std::nullopt;
        return m;
    }
    static std::optional<TransferInfo> envelopeOf(const std::optional<platform::EventPayload>& payload) {
        if (!payload) return std::nullopt;
        const auto* text = std::get_if<std::string>(&*payload);
        if (!text) return std::nullopt;
        TransferInfo t;
        std::vector<std::string> errors;
        if (!JsonReader::read(*text, t, errors).record || !errors.empty()) return std::nullopt;
        return t;
    }
    static std::vector<std::string> arrayOf(const std::optional<platform::EventPayload>& payload) {
        if (!payload) return {};
        const auto* a = std::get_if<std::vector<std::string>>(&*payload);
        return a ? *a : std::vector<std::string>{};
    }
    static bool absent(const std::optional<platform::EventPayload>& payload) {
        return payload && std::holds_alternative<std::monostate>(*payload);
    }

    // Logged in through 11 and given a public id through 8 and registered through 104.
    Member_DataInfo logIn(Client& c, const std::string& token) {
        auto member = memberOf(c.request(11, token));
        EXPECT_TRUE(member.has_value());
        if (!member) return {};
        auto id = c.request(8, member->gu_id.toString());
        EXPECT_TRUE(id && std::holds_alternative<std::string>(*id));
        if (id && std::holds_alternative<std::string>(*id)) member->mbr_id = std::get<std::string>(*id);
        c.request(104, member->mbr_id);
        return *member;
    }

    // Sets the balances the server keeps, as an operator would.
    void keepBalances(const Guid& member, std::int32_t gold, std::int32_t farm) {
        std::string error;
        ASSERT_TRUE(testsupport::keepBalances(dataDir_, member, gold, farm, error)) << error;
    }

    std::vector<std::string> log() {
        std::lock_guard lock(logMutex_);
        return log_;
    }

    std::filesystem::path dataDir_;
    server::GameServerConfig config_;
    std::unique_ptr<server::GameServer> server_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace gamebed
