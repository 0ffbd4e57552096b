// The host on its own thread and 100 clients on loopback, each in a room of its own with an
// echo plug-in: the round trip of one event, and how many events the host answers per second.
// Each is measured twice in the same run, on a sealed host and clients and on an unsealed
// pair, taking turns, so that the machine's load weighs on both alike; the cost of sealing is
// reported beside the figures (round trip: how much longer the sealed median is; events: how
// many fewer the sealed host answers per second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingClient.h"
#include "server/HostThread.h"
#include "server/MessagingHost.h"

namespace {

constexpr int kClients = 100;
constexpr const char* kAppId = "nurufarm-bench";

// Answers the sender's session alone, once per event and with the same code and payload. Both
// benchmarks count on this: one raised event means one answer.
struct EchoPlugin : server::RoomPlugin {
    void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        host.sendToSession(sender.id, code, payload);
    }
};

// Plain fields, not atomics: the waiting loops read them between service() calls, so the callbacks
// must arrive on the thread that makes those calls.
struct Counter : platform::MessagingCallbacks {
    long answers = 0;
    bool joined = false;
    void onJoinedRoom() override { joined = true; }
    void onEvent(std::uint8_t, const platform::EventPayload&, int) override { ++answers; }
};

// One host with its thread and 100 clients. When the constructor returns, every client is
// connected and in its room, so the benchmarks can raise events at once. The thread is declared
// after the host it refers to and is therefore destroyed before it.
struct Rig {
    explicit Rig(bool plaintext) {
        const platform::HostKey key = platform::HostKey::generate();
        server::HostConfig config;
        config.applicationId = kAppId;
        // The host holds the whole key, while the clients get only its public half as hex. Both
        // are set in the unsealed rig too; only the plaintext flag differs between the rigs.
        config.key = key;
        config.plaintext = plaintext;
        host = std::make_unique<server::MessagingHost>(config);
        host->registerPlugin("Echo", std::make_shared<EchoPlugin>());
        // Opened before the thread starts and before the clients are set up, because they ask the
        // host for its port.
        host->open();
        thread = std::make_unique<server::HostThread>(*host, 1);
        platform::RoomOptions options;
        options.plugins = {"Echo"};
        for (int k = 0; k < kClients; ++k) {
            platform::MessagingSettings settings;
            settings.serverPort = host->port();
            settings.applicationId = kAppId;
            settings.hostPublicKey = key.publicHex();
            settings.plaintext = plaintext;
            clients.push_back(std::make_unique<platform::MessagingClient>(settings));
            counters.push_back(std::make_unique<Counter>());
            // Registered before connecting, so that no callback can come too early to be counted.
            clients.back()->addCallbacks(*counters.back());
            clients.back()->connectUsingSettings();
        }
        // Joining waits until all the clients are connected. They share this one thread, so each
        // wait has to service all of them, not just one.
        serviceUntil([&] {
            return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->isConnected(); });
        });
        for (int k = 0; k < kClients; ++k) clients[k]->joinOrCreateRoom("room-" + std::to_string(k), options);
        serviceUntil(
            [&] { return std::all_of(counters.begin(), counters.end(), [](const auto& c) { return c->joined; }); });
    }

    // Tests done() before each round, so a condition that already holds services nobody. There is
    // no time limit: the condition has to come true through the clients' own progress.
    template <class Done> void serviceUntil(Done done) {
        while (!done()) {
            for (auto& client : clients) client->service();
        }
    }

    std::unique_ptr<server::MessagingHost> host;
    std::unique_ptr<server::HostThread> thread;
    std::vector<std::unique_ptr<platform::MessagingClient>> clients;
    std::vector<std::unique_ptr<Counter>> counters;
};

// [0] unsealed, [1] sealed.
std::array<Rig*, 2> rigs() {
    // Built on the first call and kept until the program ends, so both benchmarks share the same
    // connections and setup stays out of the timed loops. The answer counts carry over too, which
    // is why the benchmarks compare against earlier counts and never against zero.
    static Rig unsealed(true);
    static Rig sealed(false);
    return {&unsealed, &sealed};
}

const platform::RaiseOptions kToPlugin{platform::Receivers::All, {0}, true};
const platform::EventPayload kRecord =
    std::string(R"({"gu_id":"0f8fad5b-d9cb-469f-a165-70867728950e","mbr_id":"A0001"})");

// Sorts the caller's values in place and picks by index, without interpolation. With 20,000
// values, 50 picks index 10,000 and 99 picks 19,800; the cap keeps 100 on the last element. Needs
// at least one value.
double percentile(std::vector<double>& values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(percent) / 100)];
}

void BM_EventRoundTrip(benchmark::State& state) {
    const auto both = rigs();
    std::array<std::vector<double>, 2> micros;
    int next = 0;
    int turn = 0;
    for (auto _ : state) {
        Rig& r = *both[turn];
        auto& client = *r.clients[next];
        auto& counter = *r.counters[next];
        // Read before raising, so that the wait ends on this event's answer.
        const long before = counter.answers;
        const auto start = std::chrono::steady_clock::now();
        client.raiseEvent(11, kRecord, kToPlugin);
        while (counter.answers == before) client.service();
        micros[turn].push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        turn ^= 1;
        // The client changes only after both rigs have used it: iterations 0 and 1 use client 0,
        // iterations 2 and 3 client 1. Each pair of samples thus comes from matching clients,
        // close together in time.
        if (turn == 0) next = (next + 1) % kClients;
    }
    const double unsealedMedian = percentile(micros[0], 50);
    const double sealedMedian = percentile(micros[1], 50);
    state.counters["unsealed_median_us"] = unsealedMedian;
    state.counters["sealed_median_us"] = sealedMedian;
    state.counters["unsealed_p99_us"] = percentile(micros[0], 99);
    state.counters["sealed_p99_us"] = percentile(micros[1], 99);
    // A sealed median of 60 beside an unsealed one of 50 gives 20 percent.
    state.counters["median_cost_pct"] = 100.0 * (sealedMedian / unsealedMedian - 1.0);
}
// A fixed, even count gives each rig 20,000 samples, 200 from each client.
BENCHMARK(BM_EventRoundTrip)->Iterations(40000);

void BM_HostThroughput(benchmark::State& state) {
    const auto both = rigs();
    const int perClient = static_cast<int>(state.range(0));
    std::array<double, 2> seconds{};
    long rounds = 0;
    for (auto _ : state) {
        // Each goes first every other round.
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs unsealed then sealed, round 1 sealed then unsealed.
            const int which = static_cast<int>((rounds + k) % 2);
            Rig& r = *both[which];
            const auto start = std::chrono::steady_clock::now();
            long expected = 0;
            for (int c = 0; c < kClients; ++c) {
                // The target is the answers already counted plus the new ones, so it rises by
                // 2,000 for 100 clients at 20 events each.
                expected += r.counters[c]->answers + perClient;
                for (int n = 0; n < perClient; ++n) r.clients[c]->raiseEvent(11, kRecord, kToPlugin);
            }
            r.serviceUntil([&] {
                long total = 0;
                for (const auto& counter : r.counters) total += counter->answers;
                // Equality works because each event brings exactly one answer.
                return total == expected;
            });
            seconds[which] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        ++rounds;
    }
    // Events per rig, not for both: three rounds of 100 × 20 are 6,000 here and 12,000 in the
    // items processed.
    const double events = static_cast<double>(rounds) * kClients * perClient;
    const double unsealed = events / seconds[0];
    const double sealed = events / seconds[1];
    state.counters["unsealed_events_per_s"] = unsealed;
    state.counters["sealed_events_per_s"] = sealed;
    // The ratio is taken from 1 because a slower sealed rig has the lower rate: 80,000 against
    // 100,000 gives 20 percent.
    state.counters["events_cost_pct"] = 100.0 * (1.0 - sealed / unsealed);
    state.SetItemsProcessed(static_cast<std::int64_t>(2 * events));
}
// Much of the work happens on the host's thread, which this thread's CPU time would miss, so wall
// time is used.
BENCHMARK(BM_HostThroughput)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
