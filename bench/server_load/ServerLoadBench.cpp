// The local game server under load. The server runs in a process of its own on loopback; the
// players, spread over a few threads of this one, each sign up on the web interface, run the
// game's start-up sequence (control record, member record, the whole download chain, the
// public id and the chat channels) and, once every player has started up, upload their seed
// stock every 100 ms for the upload period. Reports start-ups per second, the answer time of
// every request (median and 99th percentile, in all and for the start-up and the uploads
// apart), the errors (failed sign-ups or connections, refused, unreadable or unanswered
// requests, players that never started up), the server process's resident memory at the end
// and at its peak and the processor time it used. The run stops by itself.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <sys/epoll.h>
#include <sys/wait.h>
#include <unistd.h>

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
constexpr auto kRound = std::chrono::milliseconds(10);
constexpr auto kAnswerLimit = std::chrono::seconds(10);
constexpr std::uint8_t kUploadCode = 51;
enum class Error { SignUp, Disconnected, Unanswered, Refused, Unreadable, NeverStartedUp };
constexpr std::size_t kErrorKinds = 6;
constexpr const char* kErrorNames[kErrorKinds] = {"errors_signup",  "errors_disconnected", "errors_unanswered",
                                                  "errors_refused", "errors_unreadable",   "errors_not_started"};

// The game server in a child process, so that its memory is its own. The child stops when
// the pipe from this process closes, also when this process dies.
class ServerProcess {
public:
    bool start(const server::GameServerConfig& config, std::string& error) {
        int ports[2], control[2];
        if (pipe(ports) != 0 || pipe(control) != 0) {
            error = "no pipe";
            return false;
        }
        pid_ = fork();
        if (pid_ < 0) {
            error = "no fork";
            return false;
        }
        if (pid_ == 0) {
            close(ports[0]);
            close(control[1]);
            server::GameServer gameServer(config);
            std::string why;
            const bool ok = gameServer.start(why);
            const std::string line = ok ? std::to_string(gameServer.messagingPort()) + " " +
                                              std::to_string(gameServer.webPort()) + " " + gameServer.publicKey() + "\n"
                                        : "error " + why + "\n";
            if (write(ports[1], line.data(), line.size()) < 0) _exit(1);
            close(ports[1]);
            char byte;
            while (ok && read(control[0], &byte, 1) > 0) {}
            gameServer.stop();
            _exit(ok ? 0 : 1);
        }
        close(ports[1]);
        close(control[0]);
        control_ = control[1];
        std::string line;
        char c;
        while (read(ports[0], &c, 1) == 1 && c != '\n') line += c;
        close(ports[0]);
        unsigned port = 0, webPort = 0;
        char key[129] = {};
        if (std::sscanf(line.c_str(), "%u %u %128s", &port, &webPort, key) != 3) {
            error = line.empty() ? "the server process ended" : line;
            stop();
            return false;
        }
        port_ = static_cast<std::uint16_t>(port);
        webPort_ = static_cast<std::uint16_t>(webPort);
        publicKey_ = key;
        return true;
    }

    // VmRSS or VmHWM of the process's status, in MB.
    double memoryMb(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string name;
        double kb = 0;
        while (status >> name) {
            if (name == field + ":" && status >> kb) return kb / 1024.0;
            status.ignore(1 << 12, '\n');
        }
        return 0;
    }

    // Processor time the process has used, user and system, in seconds.
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string field;
        double ticks = 0;
        for (int i = 1; i <= 15 && stat >> field; ++i)
            if (i == 14 || i == 15) ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    void stop() {
        if (control_ >= 0) close(control_);
        control_ = -1;
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    ~ServerProcess() { stop(); }

    std::uint16_t port() const { return port_; }
    std::uint16_t webPort() const { return webPort_; }
    const std::string& publicKey() const { return publicKey_; }

private:
    pid_t pid_ = -1;
    int control_ = -1;
    std::uint16_t port_ = 0;
    std::uint16_t webPort_ = 0;
    std::string publicKey_;
};

struct Results {
    std::mutex mutex;
    std::vector<double> startUpMs;
    std::vector<double> uploadMs;
    std::array<long, kErrorKinds> errors{};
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

    // Signs up on the web interface.
    void signUp() {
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
        if (token_.empty()) fail(Error::SignUp);
    }
    // Connects; the rest happens in step().
    void connect() { client_.connectUsingSettings(); }
    // The connection's socket, -1 with none.
    int socket() const { return client_.socketHandle(); }

    // Services the client and moves on.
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
            if (now - sentAt_ > kAnswerLimit) fail(Error::Unanswered);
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
        if (uploadDue(now, uploadUntil)) {
            nextUpload_ = now + kUploadEvery;
            Member_Seed seed;
            seed.gu_id = seedId_;
            seed.mbr_gu_id = member_;
            seed.ms_count = ++uploads_;
            send(kUploadCode, std::vector<std::string>{JsonWriter::write(seed)});
        }
    }

    bool uploadDue(Clock::time_point now, Clock::time_point uploadUntil) const {
        return startedUp_ && !waiting_ && !failed_ && now < uploadUntil && now >= nextUpload_;
    }
    bool startedUp() const { return startedUp_; }
    bool done() const { return failed_ || (startedUp_ && !waiting_); }
    // A player that never started up counts as one error more.
    // By kind; a player that never started up counts as one error more.
    std::array<long, kErrorKinds> errors() const {
        auto out = errors_;
        if (!startedUp_ && !failed_) ++out[static_cast<std::size_t>(Error::NeverStartedUp)];
        return out;
    }
    Clock::time_point startedUpAt() const { return startedUpAt_; }
    std::vector<double>& startUpAnswers() { return startUpMs_; }
    std::vector<double>& uploadAnswers() { return uploadMs_; }

    void onJoinedRoom() override { inRoom_ = true; }
    void onDisconnected(platform::DisconnectCause) override { fail(Error::Disconnected); }
    void onEvent(std::uint8_t code, const platform::EventPayload& payload, int) override {
        if (!waiting_ || code != waitingFor_) return;
        waiting_ = false;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sentAt_).count();
        (code == kUploadCode && startedUp_ ? uploadMs_ : startUpMs_).push_back(ms);
        if (std::holds_alternative<std::monostate>(payload)) {
            ++errors_[static_cast<std::size_t>(Error::Refused)];
            return;
        }
        if (code == 11) readMember(payload);
        if (code == 8) {
            if (const auto* id = std::get_if<std::string>(&payload)) memberId_ = *id;
        }
        if (step_ < startUpSteps()) ++step_;
    }

private:
    void fail(Error kind) {
        if (failed_) return;
        failed_ = true;
        ++errors_[static_cast<std::size_t>(kind)];
    }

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
        // Out at once: left for the next round, the request would wait for this thread's other
        // players and their wait would count as the server's answer time.
        client_.service();
    }

    void readMember(const platform::EventPayload& payload) {
        const auto* text = std::get_if<std::string>(&payload);
        TransferInfo t;
        Member_DataInfo m;
        std::vector<std::string> errors;
        if (!text || !JsonReader::read(*text, t, errors).record || t.data.size() != 1 ||
            !JsonReader::read(t.data[0], m, errors).record || m.gu_id.isEmpty()) {
            fail(Error::Unreadable);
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
    std::array<long, kErrorKinds> errors_{};
    Clock::time_point sentAt_;
    Clock::time_point nextUpload_;
    Clock::time_point startedUpAt_;
    std::vector<double> startUpMs_;
    std::vector<double> uploadMs_;
};

double percentile(std::vector<double>& ms, int p) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * static_cast<std::size_t>(p) / 100)];
}

void BM_ServerLoad(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto uploadFor = std::chrono::seconds(state.range(1));
    for (auto _ : state) {
        const auto dataDir =
            std::filesystem::temp_directory_path() / ("nurufarm-load-" + platform::SecureRandom::guid());
        server::GameServerConfig config;
        config.address = "127.0.0.1";
        config.applicationId = kAppId;
        config.gameVersion = "1.0.0";
        config.webApiSecretKey = kSecret;
        config.dataDir = dataDir;
        config.assetDir = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets";
        config.log = [](const std::string&) {};
        // The players all come from one address here; in play each has its own.
        config.messagingHalfOpenPerAddress = static_cast<std::size_t>(players);
        ServerProcess serverProcess;
        std::string error;
        if (!serverProcess.start(config, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Results results;
        std::atomic<int> startedUp{0};
        std::atomic<Clock::rep> uploadUntil{Clock::time_point::max().time_since_epoch().count()};
        const auto began = Clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<std::unique_ptr<Player>> mine;
                for (int k = t; k < players; k += kThreads)
                    mine.push_back(std::make_unique<Player>(serverProcess.port(), serverProcess.webPort(),
                                                            serverProcess.publicKey()));
                // Every player signs up first, then all connect: a sign-up in between would hold up
                // the answers of the players already connected, and a connection left waiting for
                // the sign-ups of all others misses the handshake's time limit. Start-ups first;
                // once every player has started up, the upload period of all; then the last answers.
                for (auto& p : mine) p->signUp();
                // A player with something to read is served as soon as it arrives, one with an
                // upload due when it is due; all of them are gone through every few milliseconds
                // for the rest (the connection's timers, time limits). Going through all of them
                // all the time kept several of the machine's processors busy beside the server,
                // and an answer waited for the round to reach its player, which counted as the
                // server's time.
                const int traffic = epoll_create1(EPOLL_CLOEXEC);
                for (std::size_t i = 0; i < mine.size(); ++i) {
                    mine[i]->connect();
                    epoll_event watch{};
                    watch.events = EPOLLIN;
                    watch.data.u64 = i;
                    if (mine[i]->socket() >= 0) epoll_ctl(traffic, EPOLL_CTL_ADD, mine[i]->socket(), &watch);
                }
                std::vector<bool> counted(mine.size(), false);
                const auto stepPlayer = [&](std::size_t i, Clock::time_point now, Clock::time_point until) {
                    Player& p = *mine[i];
                    p.step(now, until);
                    if (!counted[i] && (p.startedUp() || p.done())) {
                        counted[i] = true;
                        if (startedUp.fetch_add(1) + 1 == players)
                            uploadUntil = (now + uploadFor).time_since_epoch().count();
                    }
                };
                auto nextRound = Clock::now();
                for (;;) {
                    std::array<epoll_event, 64> arrived;
                    const int n = epoll_wait(traffic, arrived.data(), static_cast<int>(arrived.size()), 1);
                    // Without the wait (no epoll), the rounds alone serve the players.
                    if (n < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    const auto now = Clock::now();
                    const Clock::time_point until{Clock::duration(uploadUntil.load())};
                    for (int k = 0; k < n; ++k) stepPlayer(arrived[static_cast<std::size_t>(k)].data.u64, now, until);
                    const bool round = now >= nextRound;
                    if (round) nextRound = now + kRound;
                    bool allDone = true;
                    for (std::size_t i = 0; i < mine.size(); ++i) {
                        if (round || mine[i]->uploadDue(now, until)) stepPlayer(i, now, until);
                        allDone = allDone && mine[i]->done();
                    }
                    if (now >= until && allDone) break;
                    if (now - began > uploadFor + std::chrono::seconds(180)) break;
                }
                close(traffic);
                std::lock_guard lock(results.mutex);
                for (auto& p : mine) {
                    const auto errors = p->errors();
                    for (std::size_t k = 0; k < errors.size(); ++k) results.errors[k] += errors[k];
                    results.startUpMs.insert(results.startUpMs.end(), p->startUpAnswers().begin(),
                                             p->startUpAnswers().end());
                    results.uploadMs.insert(results.uploadMs.end(), p->uploadAnswers().begin(),
                                            p->uploadAnswers().end());
                    results.lastStartUp = std::max(results.lastStartUp, p->startedUpAt());
                }
            });
        }
        for (auto& th : threads) th.join();
        state.counters["server_rss_mb"] = serverProcess.memoryMb("VmRSS");
        state.counters["server_peak_mb"] = serverProcess.memoryMb("VmHWM");
        state.counters["server_cpu_s"] = serverProcess.cpuSeconds();
        serverProcess.stop();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);

        std::vector<double> all = results.startUpMs;
        all.insert(all.end(), results.uploadMs.begin(), results.uploadMs.end());
        const double startUpSeconds = std::chrono::duration<double>(results.lastStartUp - began).count();
        state.counters["startups_per_s"] = startUpSeconds > 0 ? players / startUpSeconds : 0;
        state.counters["answers"] = static_cast<double>(all.size());
        state.counters["median_ms"] = percentile(all, 50);
        state.counters["p99_ms"] = percentile(all, 99);
        state.counters["startup_p99_ms"] = percentile(results.startUpMs, 99);
        state.counters["upload_p99_ms"] = percentile(results.uploadMs, 99);
        long errors = 0;
        for (std::size_t k = 0; k < kErrorKinds; ++k) {
            errors += results.errors[k];
            if (results.errors[k] > 0) state.counters[kErrorNames[k]] = static_cast<double>(results.errors[k]);
        }
        state.counters["errors"] = static_cast<double>(errors);
    }
}
// The earlier figure's 200 players for 20 s, then the thousand for 30 s.
BENCHMARK(BM_ServerLoad)->Args({200, 20})->Args({1000, 30})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
