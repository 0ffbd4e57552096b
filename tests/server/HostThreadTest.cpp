#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "server/HostThread.h"
#include "tests/server/MessagingTestbed.h"

namespace {

TEST(HostThread, ServesClientsFromItsOwnThreadUntilStopped) {
    testbed::Testbed bed;
    bed.serviceHost = false;
    auto& a = bed.addClient();
    {
        server::HostThread thread(*bed.host, 2);
        a.client.connectUsingSettings();
        ASSERT_TRUE(bed.pump([&] { return a.client.isConnected(); }));
        a.client.joinOrCreateRoom("努嚕-a", testbed::Testbed::roomOptions());
        ASSERT_TRUE(bed.pump([&] { return a.recorder.count("joined") == 1; }));
        a.client.raiseEvent(7, std::string("ping"), {platform::Receivers::All, {0}, true});
        ASSERT_TRUE(bed.pump([&] { return a.recorder.events.size() == 1; }));
        EXPECT_EQ(a.recorder.events[0].payload, platform::EventPayload(std::string("ping")));
    }
    // Stopped: the host is open but nobody answers any more.
    a.client.raiseEvent(7, std::string("ping"), {platform::Receivers::All, {0}, true});
    bed.settle();
    EXPECT_EQ(a.recorder.events.size(), 1u);
    EXPECT_TRUE(bed.host->isOpen());
}

// The clients of a listener come in on several sockets, each served by a thread of its own;
// they share rooms as if there were one.
TEST(HostThread, ClientsOfEverySocketShareARoomAndHearEachOtherInOrder) {
    server::HostConfig config;
    config.socketsPerListener = 3;
    testbed::Testbed bed(config);
    ASSERT_TRUE(bed.opened);
    EXPECT_EQ(bed.host->socketCount(), 3u);
    bed.serviceHost = false;
    server::HostThread thread(*bed.host, 2);
    constexpr int kClients = 12;
    constexpr int kEach = 5;
    std::vector<testbed::TestClient*> clients;
    for (int k = 0; k < kClients; ++k) clients.push_back(&bed.clientInRoom("村子"));
    for (auto* c : clients) ASSERT_EQ(c->recorder.count("joined"), 1);
    for (int i = 0; i < kEach; ++i)
        for (int k = 0; k < kClients; ++k)
            clients[k]->client.raiseEvent(201, std::to_string(k) + ":" + std::to_string(i),
                                          {platform::Receivers::Others, {}, true});
    ASSERT_TRUE(bed.pump([&] {
        for (auto* c : clients)
            if (c->recorder.events.size() < static_cast<std::size_t>((kClients - 1) * kEach)) return false;
        return true;
    }));
    for (int k = 0; k < kClients; ++k) {
        // From each other client, its events in the order it raised them.
        std::map<int, std::vector<std::string>> bySender;
        for (const auto& e : clients[k]->recorder.events)
            bySender[e.sender].push_back(std::get<std::string>(e.payload));
        EXPECT_EQ(bySender.size(), static_cast<std::size_t>(kClients - 1)) << "client " << k;
        for (const auto& [sender, texts] : bySender) {
            ASSERT_EQ(texts.size(), static_cast<std::size_t>(kEach));
            const std::string from = texts[0].substr(0, texts[0].find(':'));
            for (int i = 0; i < kEach; ++i) EXPECT_EQ(texts[i], from + ":" + std::to_string(i)) << "client " << k;
        }
    }
}

// Sockets that share a port let in any other socket of the same user that asks to share: a
// second host on the port the first serves is refused, not given half of its datagrams.
TEST(HostThread, ASecondSharingHostNeverServesThePortOfTheFirst) {
    server::HostConfig config;
    config.socketsPerListener = 3;
    testbed::Testbed first(config);
    ASSERT_TRUE(first.opened);
    const std::uint16_t taken = first.host->port();

    server::HostConfig same = config;
    same.listeners = {server::ListenerConfig{"127.0.0.1", taken}};
    testbed::Testbed second(same);
    EXPECT_FALSE(second.opened);
    EXPECT_NE(std::find(second.hostLog.begin(), second.hostLog.end(),
                        "cannot listen on 127.0.0.1:" + std::to_string(taken) + ": the port is in use"),
              second.hostLog.end());
}

}  // namespace
