#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/HostKey.h"
#include "platform/messaging/SecureHandshake.h"
#include "tests/server/GameServerFixture.h"

namespace {

using gamebed::GameServerTest;
using platform::RefusalCode;

// Connections from 127.0.0.2 that offer their keys and are abandoned, as fast as one thread
// makes them (about a thousand a second); counts those the host refused before the offer.
class HandshakeFlood {
public:
    HandshakeFlood(std::uint16_t port, const platform::HostKey::Bytes& pinned) : port_(port), pinned_(pinned) {
        platform::ensureEnetInitialized();
        thread_ = std::thread([this] { run(); });
    }
    ~HandshakeFlood() {
        stop_ = true;
        thread_.join();
    }
    int offered() const { return offered_; }
    int refused() const { return refused_; }

private:
    void run() {
        ENetAddress from{};
        enet_address_set_host(&from, "127.0.0.2");
        ENetAddress to{};
        enet_address_set_host(&to, "127.0.0.1");
        to.port = port_;
        while (!stop_) {
            std::vector<ENetHost*> hosts;
            std::vector<ENetPeer*> peers;
            for (int i = 0; i < 20; ++i) {
                ENetHost* host = enet_host_create(&from, 1, 3, 0, 0);
                if (host == nullptr) continue;
                hosts.push_back(host);
                peers.push_back(enet_host_connect(host, &to, 3, 0));
            }
            std::vector<bool> done(hosts.size(), false);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
            while (std::chrono::steady_clock::now() < until) {
                for (std::size_t i = 0; i < hosts.size(); ++i) {
                    ENetEvent event;
                    while (enet_host_service(hosts[i], &event, 0) > 0) {
                        if (event.type == ENET_EVENT_TYPE_CONNECT && !done[i]) {
                            done[i] = true;
                            platform::sendFrame(peers[i], 0, platform::ClientHandshake().offer(pinned_), true);
                            enet_host_flush(hosts[i]);
                            ++offered_;
                        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT &&
                                   event.data == static_cast<std::uint32_t>(RefusalCode::NotAllowed)) {
                            ++refused_;
                        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                            enet_packet_destroy(event.packet);
                        }
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // Abandoned: no disconnection is sent.
            for (ENetHost* host : hosts) enet_host_destroy(host);
        }
    }

    std::uint16_t port_;
    platform::HostKey::Bytes pinned_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> offered_ = 0;
    std::atomic<int> refused_ = 0;
    std::thread thread_;
};

// A flood of abandoned handshakes from one address: the host holds only a few of them, and a
// player on another address signs up, connects and logs in meanwhile.
TEST_F(GameServerTest, AHandshakeFloodFromOneAddressLeavesTheOthersServed) {
    const auto pinned = platform::HostKey::publicFromHex(server_->publicKey());
    ASSERT_TRUE(pinned);
    HandshakeFlood flood(server_->messagingPort(), *pinned);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const auto started = std::chrono::steady_clock::now();
    const std::string token = signUpGuest("洪水");
    auto& player = client();
    ASSERT_TRUE(player.enter());
    const Member_DataInfo member = logIn(player, token);
    EXPECT_FALSE(member.mbr_id.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_GT(flood.offered(), 500);
    EXPECT_GT(flood.refused(), 0) << "the address's unfinished handshakes are bounded";
    const auto lines = log();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("too many unfinished handshakes from 127.0.0.2") != std::string::npos;
    }));
}

}  // namespace
