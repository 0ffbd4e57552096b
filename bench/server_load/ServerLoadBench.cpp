// The local game server under load: 200 players on loopback each sign up on the web interface,
// run the game's start-up sequence (control record, member record, the whole download chain,
// the public id and the chat channels) and then upload their seed stock every 100 ms for 20 s.
// Reports start-ups per second, the answer time of every request (median, 99th percentile)
// and the errors (refused, unreadable or unanswered requests).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Seed.h"
#include "model/TransferInfo.h"
#include "platform/SecureRandom.h"
#include "platform/messaging/MessagingClient.h"
#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kAppId = "nurufarm-load";
constexpr const char* kSecret = "6a1f3c2e-0000-4000-8000-00000000load";
constexpr int kThreads = 8;
constexpr auto kUploadEvery = std::chrono::milliseconds(100);
constexpr auto kAnswerLimit = std::chrono::seconds(10);

struct Results {
    std::mutex mutex;
    std::vector<double> answerMs;
    long errors = 0;
    Clock::time_point lastStartUp;
};

// One simulated player: a messaging client driven as a small state machine.
class Player : public platform::MessagingCallbacks {
public:
    Player(std::uint16_t port, std::uint16_t webPort, const std::string& hostKey)
        : webPort_(webPort), client_(settings(port, hostKey)) {
        client_.addCallbacks(*this);
    }

    static platform::MessagingSettings settings(std::uint16_t port, const std::string& hostKey) {
        platform::MessagingSettings s;
        s.serverPort = port;
        s.hostPublicKey = hostKey;
        s.applicationId = kAppId;
        s.appVersion = "1.0.0";
        s.timeoutMs = 20000;
        return s;
    }

    // Signs up and connects; the rest happens in step().
    void begin() {
        Member_DataInfo m;
        m.mbr_alias = "load";
        m.login_method = static_cast<std::int32_t>(Member_DataInfo::Enum_LoginMethod::Guest);
        nlohmann::ordered_json request;
        request["SecretKey"] = kSecret;
        request["WorkCode"] = "1";
        request["WorkDesc"] = JsonWriter::write(m);
        httplib::Client http("127.0.0.1", webPort_);
        auto response = http.Post("/api/game", request.dump(), "application/json");
        if (response && response->status == 200) {
            auto answer = nlohmann::json::parse(response->body, nullptr, false);
            if (answer.is_object() && answer.value("result", "") == "ok") token_ = answer.value("desc", "");
        }
        if (token_.empty()) ++errors_;
        client_.connectUsingSettings();
    }

    // Services the client and moves on; true once the start-up sequence is done.
    void step(Clock::time_point now, Clock::time_point uploadUntil) {
        client_.service();
        if (failed_) return;
        if (client_.state() == platform::ClientState::ConnectedToMaster && !asked_) {
            platform::RoomOptions options;
            options.plugins = {"CustomRaiseEventPlugin"};
            client_.createRoom("努嚕" + platform::SecureRandom::guid(), options);
            asked_ = true;
        }
        if (!inRoom_) return;
        if (waiting_) {
            if (now - sentAt_ > kAnswerLimit) {
                ++errors_;
                failed_ = true;
            }
            return;
        }
        if (step_ < startUpSteps()) {
            sendStartUp(step_);
            return;
        }
        if (!startedUp_) {
            startedUp_ = true;
            startedUpAt_ = now;
        }
        if (now < uploadUntil && now >= nextUpload_) {
            nextUpload_ = now + kUploadEvery;
            Member_Seed seed;
            seed.gu_id = seedId_;
            seed.mbr_gu_id = member_;
            seed.ms_count = ++uploads_;
            send(51, std::vector<std::string>{JsonWriter::write(seed)});
        }
    }

    bool startedUp() const { return startedUp_ || failed_; }
    bool idle() const { return !waiting_ || failed_; }
    Clock::time_point startedUpAt() const { return startedUpAt_; }
    long errors() const { return errors_; }
    std::vector<double>& answers() { return answerMs_; }

    void onJoinedRoom() override { inRoom_ = true; }
    void onEvent(std::uint8_t code, const platform::EventPayload& payload, int) override {
        if (!waiting_ || code != waitingFor_) return;
        waiting_ = false;
        answerMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt_).count());
        if (std::holds_alternative<std::monostate>(payload)) {
            ++errors_;
            return;
        }
        if (code == 11) readMember(payload);
        if (code == 8) {
            if (const auto* id = std::get_if<std::string>(&payload)) memberId_ = *id;
        }
        if (step_ < startUpSteps()) ++step_;
    }

private:
    static int startUpSteps() { return static_cast<int>(sequence().size()); }
    enum class Payload { Empty, Token, Guid, FarmList, Id };
    static const std::vector<std::pair<int, Payload>>& sequence() {
        static const std::vector<std::pair<int, Payload>> s = {
            {7, Payload::Empty},     {11, Payload::Token},    {13, Payload::Token},    {14, Payload::Token},
            {15, Payload::FarmList}, {16, Payload::FarmList}, {17, Payload::FarmList}, {28, Payload::Guid},
            {18, Payload::Token},    {19, Payload::Token},    {20, Payload::Token},    {21, Payload::Token},
            {23, Payload::Token},    {24, Payload::Token},    {27, Payload::Token},    {30, Payload::Empty},
            {37, Payload::Empty},    {22, Payload::Token},    {31, Payload::Empty},    {32, Payload::Empty},
            {33, Payload::Empty},    {34, Payload::Empty},    {35, Payload::Empty},    {36, Payload::Empty},
            {38, Payload::Empty},    {39, Payload::Empty},    {42, Payload::Empty},    {43, Payload::Empty},
            {78, Payload::Guid},     {79, Payload::Guid},     {8, Payload::Guid},      {104, Payload::Id},
            {109, Payload::Id},      {110, Payload::Id},
        };
        return s;
    }

    void sendStartUp(int index) {
        const auto [code, kind] = sequence()[static_cast<std::size_t>(index)];
        switch (kind) {
            case Payload::Empty:
                return send(code, std::string());
            case Payload::Token:
                return send(code, token_);
            case Payload::Guid:
                return send(code, member_.toString());
            case Payload::FarmList:
                return send(code, "[\"" + Guid().toString() + "\"]");
            case Payload::Id:
                return send(code, memberId_);
        }
    }

    void send(int code, const platform::EventPayload& payload) {
        waiting_ = true;
        waitingFor_ = static_cast<std::uint8_t>(code);
        sentAt_ = Clock::now();
        client_.raiseEvent(static_cast<std::uint8_t>(code), payload, {platform::Receivers::All, {0}, true});
    }

    void readMember(const platform::EventPayload& payload) {
        const auto* text = std::get_if<std::string>(&payload);
        TransferInfo t;
        Member_DataInfo m;
        std::vector<std::string> errors;
        if (!text || !JsonReader::read(*text, t, errors).record || t.data.size() != 1 ||
            !JsonReader::read(t.data[0], m, errors).record || m.gu_id.isEmpty()) {
            ++errors_;
            failed_ = true;
            return;
        }
        member_ = m.gu_id;
        Guid::parse(platform::SecureRandom::guid(), seedId_);
    }

    std::uint16_t webPort_;
    platform::MessagingClient client_;
    std::string token_;
    std::string memberId_;
    Guid member_;
    Guid seedId_;
    bool asked_ = false;
    bool inRoom_ = false;
    bool waiting_ = false;
    bool failed_ = false;
    bool startedUp_ = false;
    std::uint8_t waitingFor_ = 0;
    int step_ = 0;
    int uploads_ = 0;
    long errors_ = 0;
    Clock::time_point sentAt_;
    Clock::time_point nextUpload_;
    Clock::time_point startedUpAt_;
    std::vector<double> answerMs_;
};

void BM_ServerLoad(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto uploadFor = std::chrono::seconds(state.range(1));
    for (auto _ : state) {
        const auto dataDir =
            std::filesystem::temp_directory_path() / ("nurufarm-load-" + platform::SecureRandom::guid());
        server::GameServerConfig config;
        config.applicationId = kAppId;
        config.gameVersion = "1.0.0";
        config.webApiSecretKey = kSecret;
        config.dataDir = dataDir;
        config.assetDir = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets";
        config.log = [](const std::string&) {};
        auto gameServer = std::make_unique<server::GameServer>(config);
        std::string error;
        if (!gameServer->start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Results results;
        const auto began = Clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<std::unique_ptr<Player>> mine;
                for (int k = t; k < players; k += kThreads)
                    mine.push_back(std::make_unique<Player>(gameServer->messagingPort(), gameServer->webPort(),
                                                            gameServer->publicKey()));
                for (auto& p : mine) p->begin();
                // Start-ups first, then the upload period of every player, then the last answers.
                Clock::time_point uploadUntil = Clock::time_point::max();
                for (;;) {
                    const auto now = Clock::now();
                    bool allStarted = true, allIdle = true;
                    for (auto& p : mine) {
                        p->step(now, uploadUntil);
                        allStarted = allStarted && p->startedUp();
                        allIdle = allIdle && p->idle();
                    }
                    if (allStarted && uploadUntil == Clock::time_point::max()) uploadUntil = now + uploadFor;
                    if (now >= uploadUntil && allIdle) break;
                    if (now - began > uploadFor + std::chrono::seconds(120)) break;
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                std::lock_guard lock(results.mutex);
                for (auto& p : mine) {
                    results.errors += p->errors();
                    results.answerMs.insert(results.answerMs.end(), p->answers().begin(), p->answers().end());
                    results.lastStartUp = std::max(results.lastStartUp, p->startedUpAt());
                }
            });
        }
        for (auto& th : threads) th.join();
        gameServer->stop();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);

        auto& ms = results.answerMs;
        std::sort(ms.begin(), ms.end());
        const double startUpSeconds = std::chrono::duration<double>(results.lastStartUp - began).count();
        state.counters["startups_per_s"] = startUpSeconds > 0 ? players / startUpSeconds : 0;
        state.counters["answers"] = static_cast<double>(ms.size());
        state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
        state.counters["p99_ms"] = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["errors"] = static_cast<double>(results.errors);
    }
}
BENCHMARK(BM_ServerLoad)->Args({200, 20})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
