// The host on its own thread and 100 clients on loopback, each in a room of its own with an
// echo plug-in: the round trip of one event, and how many events the host answers per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/MessagingClient.h"
#include "server/HostThread.h"
#include "server/MessagingHost.h"

namespace {

constexpr int kClients = 100;
constexpr const char* kAppId = "nurufarm-bench";

struct EchoPlugin : server::RoomPlugin {
    void onEvent(server::MessagingHost& host, const std::string&, const server::SessionInfo& sender, int,
                 std::uint8_t code, const platform::EventPayload& payload) override {
        host.sendToSession(sender.id, code, payload);
    }
};

struct Counter : platform::MessagingCallbacks {
    long answers = 0;
    bool joined = false;
    void onJoinedRoom() override { joined = true; }
    void onEvent(std::uint8_t, const platform::EventPayload&, int) override { ++answers; }
};

struct Rig {
    Rig() {
        server::HostConfig config;
        config.applicationId = kAppId;
        host = std::make_unique<server::MessagingHost>(config);
        host->registerPlugin("Echo", std::make_shared<EchoPlugin>());
        host->open();
        thread = std::make_unique<server::HostThread>(*host, 1);
        platform::RoomOptions options;
        options.plugins = {"Echo"};
        for (int k = 0; k < kClients; ++k) {
            platform::MessagingSettings settings;
            settings.serverPort = host->port();
            settings.applicationId = kAppId;
            clients.push_back(std::make_unique<platform::MessagingClient>(settings));
            counters.push_back(std::make_unique<Counter>());
            clients.back()->addCallbacks(*counters.back());
            clients.back()->connectUsingSettings();
        }
        serviceUntil([&] {
            return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->isConnected(); });
        });
        for (int k = 0; k < kClients; ++k) clients[k]->joinOrCreateRoom("room-" + std::to_string(k), options);
        serviceUntil(
            [&] { return std::all_of(counters.begin(), counters.end(), [](const auto& c) { return c->joined; }); });
    }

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

Rig& rig() {
    static Rig shared;
    return shared;
}

const platform::RaiseOptions kToPlugin{platform::Receivers::All, {0}, true};
const platform::EventPayload kRecord =
    std::string(R"({"gu_id":"0f8fad5b-d9cb-469f-a165-70867728950e","mbr_id":"A0001"})");

void BM_EventRoundTrip(benchmark::State& state) {
    Rig& r = rig();
    std::vector<double> micros;
    int next = 0;
    for (auto _ : state) {
        auto& client = *r.clients[next];
        auto& counter = *r.counters[next];
        next = (next + 1) % kClients;
        const long before = counter.answers;
        const auto start = std::chrono::steady_clock::now();
        client.raiseEvent(11, kRecord, kToPlugin);
        while (counter.answers == before) client.service();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_EventRoundTrip)->Iterations(20000);

void BM_HostThroughput(benchmark::State& state) {
    Rig& r = rig();
    const int perClient = static_cast<int>(state.range(0));
    for (auto _ : state) {
        long expected = 0;
        for (int k = 0; k < kClients; ++k) {
            expected += r.counters[k]->answers + perClient;
            for (int n = 0; n < perClient; ++n) r.clients[k]->raiseEvent(11, kRecord, kToPlugin);
        }
        r.serviceUntil([&] {
            long total = 0;
            for (const auto& counter : r.counters) total += counter->answers;
            return total == expected;
        });
    }
    state.SetItemsProcessed(state.iterations() * kClients * perClient);
}
BENCHMARK(BM_HostThroughput)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
