/*
 * Runs a MessagingClient over loopback UDP against a small ENet server written here, and checks
 * what the client reports when a connection succeeds, stalls or is abused. Both ends live on the
 * test's own thread, so nothing moves unless pumpUntil steps them, usually client first and then
 * server. A connection goes from key offer to challenge to sealed hello to welcome, and the tests
 * stop it at a chosen point to send something wrong. Outcomes are read from three places: the
 * Recorder's callbacks, the client's log lines and the disconnect code that reaches the server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include <enet/enet.h>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireWriter.h"

namespace {

using namespace std::chrono_literals;
using platform::DisconnectCause;
using platform::MessagingClient;
using platform::WireWriter;
using platform::protocol::Kind;

// A bare ENet server on a free loopback port with a key of its own: it answers the key offer
// as the host does, keeps the frames it opens, and seals whatever a test gives it.
class RawServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    RawServer() : key(platform::HostKey::generate()) {
        platform::ensureEnetInitialized();
        // The port stays 0, which lets the system choose a free one. That choice is known only to
        // the socket, so the bound address is read back from it below.
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        host_ = enet_host_create(&address, 4, 3, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(host_->socket, &bound);
        port = bound.port;
    }
    ~RawServer() { enet_host_destroy(host_); }

    // Uses a zero timeout and so never blocks, which lets one thread alternate it with the client.
    // It takes every event that is ready, because one call may have to see a connect and the first
    // packet together.
    void service() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                peer = event.peer;
                // A new connection starts without keys. If the old session were kept, the key
                // offer of a reconnecting client would be taken for a sealed packet and fail to
                // open.
                secure_.reset();
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                peer = nullptr;
                // ENet carries this number from the side that disconnects. The tests compare it
                // with a RefusalCode to see that the client told the server why it left.
                disconnectData = event.data;
                disconnected = true;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // The bytes are copied out first because a received packet belongs to the
                // receiver, which has to destroy it.
                receive(event.channelID, Bytes(event.packet->data, event.packet->data + event.packet->dataLength));
                enet_packet_destroy(event.packet);
            }
        }
        enet_host_flush(host_);
    }

    // True from the moment an offer was answered, which is before the client's hello has come in.
    bool sealed() const { return secure_ != nullptr; }
    // Needs an answered offer, since there is no session before that. With SIZE_MAX as the limit
    // the frame is never handed back as too large, so flush gives exactly one packet. Each call
    // uses up a counter value, so packets should be sent in the order they were sealed unless a
    // test wants them refused.
    Bytes seal(const Bytes& bytes) {
        secure_->add(0, bytes, SIZE_MAX);
        return secure_->flush().front().second;
    }
    void send(const Bytes& bytes) { sendRaw(seal(bytes)); }
    // Puts the bytes on the wire as they are, for the challenge and for frames a test has spoilt.
    // A client must be connected, as peer is null before that and after a disconnect.
    void sendRaw(const Bytes& bytes) {
        platform::sendFrame(peer, 0, bytes, true);
        enet_host_flush(host_);
    }

    platform::HostKey key;
    // When false, the offer is still recorded but nothing goes back and no session starts, which
    // leaves the client waiting in the middle of its handshake.
    bool answerOffers = true;
    std::uint16_t port = 0;
    ENetPeer* peer = nullptr;
    bool disconnected = false;
    std::uint32_t disconnectData = 0;
    std::vector<Bytes> offers;
    std::vector<Bytes> frames;  // opened
    // Counts packets that arrived after the key exchange and did not open with this server's keys.
    int unopened = 0;

private:
    // The session decides how a packet is read. Without one, the bytes are taken as a key offer;
    // with one, they must open, and the plain bytes are then split into the frames they carry.
    void receive(std::uint8_t channel, Bytes bytes) {
        if (!secure_) {
            offers.push_back(bytes);
            if (!answerOffers) return;
            platform::RefusalCode code{};
            std::string why;
            const auto answer = platform::answerKeyOffer(bytes.data(), bytes.size(), key, code, why);
            if (!answer) return;
            secure_ = std::make_unique<platform::SecureSession>(answer->keys);
            // The challenge goes out unsealed because the client can work out its keys only after
            // reading it.
            sendRaw(answer->challenge);
            return;
        }
        Bytes plain;
        if (secure_->open(channel, bytes.data(), bytes.size(), plain) != platform::SecureSession::Failure::None) {
            ++unopened;
            return;
        }
        platform::SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
            frames.emplace_back(frame, frame + length);
            return true;
        });
    }

    ENetHost* host_ = nullptr;
    std::unique_ptr<platform::SecureSession> secure_;
};

// Keeps the callbacks in the order they came, so a test can also show that one of them never
// happened. The onMaster hook runs inside the callback itself and lets a test change the client's
// list of receivers in the middle of a dispatch.
struct Recorder : platform::MessagingCallbacks {
    std::vector<std::string> order;
    std::vector<DisconnectCause> disconnects;
    std::function<void()> onMaster;
    void onConnectedToMaster() override {
        order.push_back("master");
        if (onMaster) onMaster();
    }
    void onDisconnected(DisconnectCause cause) override {
        order.push_back("disconnected");
        disconnects.push_back(cause);
    }
};

// The pinned key is a separate argument so that a test can pin one that is not the server's. The
// default timeout of 3 s is shorter than the 5 s pumpUntil allows, so a stalled client reports its
// own failure before the test gives up.
platform::MessagingSettings settings(std::uint16_t port, const platform::HostKey& pinned,
                                     std::uint32_t timeoutMs = 3000) {
    platform::MessagingSettings s;
    s.serverPort = port;
    s.hostPublicKey = pinned.publicHex();
    s.applicationId = "nurufarm-test";
    s.appVersion = "1.0.0";
    s.timeoutMs = timeoutMs;
    return s;
}

// Checks the condition before the first step, so one that already holds returns true without
// moving anything. Returns false once the limit has passed. The short sleep keeps the loop from
// spinning while packets are under way.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        step();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// The text is the user id, which the client gives back from userId() once it has accepted this
// frame.
std::vector<std::uint8_t> welcome() { return WireWriter(Kind::Welcome).text("u1").bytes(); }

TEST(MessagingClient, UnreachableServerIsReportedWithinTheTimeout) {
    std::uint16_t port = 0;
    {
        RawServer gone;  // a port that was free a moment ago and has nobody behind it now
        port = gone.port;
    }
    std::vector<std::string> log;
    MessagingClient client(settings(port, platform::HostKey::generate(), 500),
                           [&](const std::string& line) { log.push_back(line); });
    Recorder recorder;
    client.addCallbacks(recorder);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.connectUsingSettings());
    EXPECT_FALSE(client.connectUsingSettings());  // one connection at a time
    ASSERT_TRUE(pumpUntil([&] { client.service(); }, [&] { return !recorder.disconnects.empty(); }));
    // The client is given 500 ms, and the other 200 ms are slack for a slow machine. Time is taken
    // before connecting, so the whole attempt has to fit into 700 ms.
    EXPECT_LE(std::chrono::steady_clock::now() - start, 500ms + 200ms);
    EXPECT_EQ(recorder.disconnects[0], DisconnectCause::ConnectFailed);
    EXPECT_EQ(client.state(), platform::ClientState::Disconnected);
    EXPECT_FALSE(log.empty());
}

TEST(MessagingClient, HandshakeSaysVersionAndApplication) {
    RawServer server;
    MessagingClient client(settings(server.port, server.key));
    Recorder recorder;
    client.addCallbacks(recorder);
    client.setToken("the-held-token");
    client.connectUsingSettings();
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return !server.frames.empty(); }));
    // A key offer in the clear first, then the hello sealed.
    ASSERT_EQ(server.offers.size(), 1u);
    EXPECT_EQ(server.offers[0][0], static_cast<std::uint8_t>(Kind::KeyOffer));
    // The hello is compared byte for byte, so the order counts: protocol version, application id,
    // application version, then the properties with the token. Adding or moving a field breaks the
    // equality.
    WireWriter expected(Kind::Hello);
    expected.u16(platform::protocol::kVersion)
        .text("nurufarm-test")
        .text("1.0.0")
        .properties({{platform::protocol::kTokenProperty, "the-held-token"}});
    EXPECT_EQ(server.frames[0], expected.bytes());
    // Having sent its hello does not make the client connected. That takes the server's welcome,
    // which follows here.
    EXPECT_FALSE(client.isConnected());
    server.send(welcome());
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return client.isConnected(); }));
    EXPECT_EQ(client.userId(), "u1");
    EXPECT_EQ(recorder.order, std::vector<std::string>{"master"});
}

TEST(MessagingClient, MalformedServerFramesDropTheConnection) {
    // Each frame is sealed properly, so it opens and only its content is at fault. The truncated
    // event has its code 7 and then one byte of a four-byte number. The last event is written by
    // hand as shape 1, length 1 and the byte 0xFF, which occurs in no UTF-8 text.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty frame", {}},
        {"unknown kind", {0xEE}},
        {"client-to-host kind", {static_cast<std::uint8_t>(Kind::Hello)}},
        {"truncated event", {static_cast<std::uint8_t>(Kind::Event), 7, 0}},
        {"welcome with trailing bytes",
         [] {
             auto bytes = welcome();
             bytes.push_back(1);
             return bytes;
         }()},
        {"event text not UTF-8", WireWriter(Kind::Event).u8(7).i32(0).u8(1).u32(1).u8(0xFF).bytes()},
    };
    for (const auto& [what, frame] : cases) {
        SCOPED_TRACE(what);
        RawServer server;
        std::vector<std::string> log;
        MessagingClient client(settings(server.port, server.key),
                               [&](const std::string& line) { log.push_back(line); });
        Recorder recorder;
        client.addCallbacks(recorder);
        client.connectUsingSettings();
        // Waits only until the offer is answered and sends no good welcome, so the client has to
        // refuse these frames even while it is still waiting for one.
        ASSERT_TRUE(pumpUntil(
            [&] {
                client.service();
                server.service();
            },
            [&] { return server.sealed(); }));
        server.send(frame);
        // The server is pumped until it sees the disconnect itself, as the client's report alone
        // would not show that the reason crossed the wire.
        ASSERT_TRUE(pumpUntil(
            [&] {
                client.service();
                server.service();
            },
            [&] { return server.disconnected; }));
        EXPECT_EQ(server.disconnectData, static_cast<std::uint32_t>(platform::RefusalCode::ProtocolError));
        EXPECT_EQ(recorder.disconnects, std::vector<DisconnectCause>{DisconnectCause::ProtocolError});
        EXPECT_NE(log.back().find("refused a frame"), std::string::npos);
    }
}

TEST(MessagingClient, ServerFramesThatDoNotOpenOrComeAgainDropTheConnection) {
    using Bytes = std::vector<std::uint8_t>;
    const Bytes event = WireWriter(Kind::Event).u8(7).i32(0).u8(1).text("a private message").bytes();
    struct Case {
        const char* what;
        // Gets a server whose client is already connected and sends it one kind of bad packet.
        std::function<void(RawServer&)> misbehave;
        DisconnectCause cause;
        const char* reason;
    };
    // The second case sends the very same packet twice: the first copy opens, and the second comes
    // with a counter already used. The third sends a bare welcome of 7 bytes, one for the kind,
    // four for the length and two for the text, which is less than a seal needs.
    const std::vector<Case> cases = {
        {"a flipped byte",
         [&](RawServer& s) {
             Bytes sealed = s.seal(event);
             sealed[sealed.size() / 2] ^= 0x40;
             s.sendRaw(sealed);
         },
         DisconnectCause::BadSeal, "does not open"},
        {"a frame again",
         [&](RawServer& s) {
             const Bytes sealed = s.seal(event);
             s.sendRaw(sealed);
             s.sendRaw(sealed);
         },
         DisconnectCause::BadSeal, "a replayed frame"},
        {"an unsealed frame", [&](RawServer& s) { s.sendRaw(welcome()); }, DisconnectCause::BadSeal, "too short"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RawServer server;
        std::vector<std::string> log;
        MessagingClient client(settings(server.port, server.key),
                               [&](const std::string& line) { log.push_back(line); });
        Recorder recorder;
        client.addCallbacks(recorder);
        client.connectUsingSettings();
        const auto both = [&] {
            client.service();
            server.service();
        };
        ASSERT_TRUE(pumpUntil(both, [&] { return !server.frames.empty(); }));
        server.send(welcome());
        // The client is fully connected before anything goes wrong, so the disconnect can only
        // come from the bad packet.
        ASSERT_TRUE(pumpUntil(both, [&] { return client.isConnected(); }));
        test.misbehave(server);
        ASSERT_TRUE(pumpUntil(both, [&] { return server.disconnected; }));
        EXPECT_EQ(server.disconnectData, static_cast<std::uint32_t>(platform::RefusalCode::BadSeal));
        EXPECT_EQ(recorder.disconnects, std::vector<DisconnectCause>{test.cause});
        EXPECT_NE(log.back().find(test.reason), std::string::npos) << log.back();
        // The event carries the text "a private message". A refused packet may be logged with its
        // reason, but what players write must not end up in the log.
        for (const auto& line : log) EXPECT_EQ(line.find("private"), std::string::npos) << line;
    }
}

TEST(MessagingClient, NoServerButTheOneWhoseKeyIsPinnedGetsPastTheHandshake) {
    // A server of another key answers the offer as the true one would, then welcomes.
    RawServer impostor;
    std::vector<std::string> log;
    MessagingClient client(settings(impostor.port, platform::HostKey::generate()),
                           [&](const std::string& line) { log.push_back(line); });
    Recorder recorder;
    client.addCallbacks(recorder);
    client.connectUsingSettings();
    const auto both = [&] {
        client.service();
        impostor.service();
    };
    ASSERT_TRUE(pumpUntil(both, [&] { return impostor.unopened == 1; }));  // the hello
    impostor.send(welcome());
    ASSERT_TRUE(pumpUntil(both, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_EQ(recorder.disconnects, std::vector<DisconnectCause>{DisconnectCause::BadSeal});
    // A list with nothing but "disconnected" shows that onConnectedToMaster never ran, not even
    // for a moment before the refusal.
    EXPECT_TRUE(recorder.order == std::vector<std::string>{"disconnected"});
    EXPECT_TRUE(impostor.frames.empty());

    // A first answer that is no key challenge.
    RawServer confused;
    // Set before the first pump, so that the server stays quiet and the unsealed welcome below is
    // the first thing the client hears from it.
    confused.answerOffers = false;
    MessagingClient second(settings(confused.port, confused.key),
                           [&](const std::string& line) { log.push_back(line); });
    Recorder secondRecorder;
    second.addCallbacks(secondRecorder);
    second.connectUsingSettings();
    const auto both2 = [&] {
        second.service();
        confused.service();
    };
    ASSERT_TRUE(pumpUntil(both2, [&] { return !confused.offers.empty(); }));
    confused.sendRaw(welcome());
    ASSERT_TRUE(pumpUntil(both2, [&] { return !secondRecorder.disconnects.empty(); }));
    // No keys exist yet, so this counts as a breach of the protocol. The same bare welcome sent
    // after the exchange gives BadSeal instead.
    EXPECT_EQ(secondRecorder.disconnects, std::vector<DisconnectCause>{DisconnectCause::ProtocolError});
    EXPECT_NE(log.back().find("no key challenge"), std::string::npos) << log.back();
}

TEST(MessagingClient, AServerThatNeverFinishesTheHandshakeIsGivenUp) {
    RawServer silent;
    silent.answerOffers = false;
    std::vector<std::string> log;
    // ENet itself connects here and goes on acknowledging packets, so the transport sees a healthy
    // peer. Only the client's own 500 ms limit on the handshake can end this wait.
    MessagingClient client(settings(silent.port, silent.key, 500),
                           [&](const std::string& line) { log.push_back(line); });
    Recorder recorder;
    client.addCallbacks(recorder);
    client.connectUsingSettings();
    const auto both = [&] {
        client.service();
        silent.service();
    };
    ASSERT_TRUE(pumpUntil(both, [&] { return !silent.offers.empty(); }));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil(both, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_LE(std::chrono::steady_clock::now() - start, 500ms + 300ms);
    EXPECT_EQ(recorder.disconnects, std::vector<DisconnectCause>{DisconnectCause::Timeout});
    EXPECT_NE(log.back().find("did not finish the handshake"), std::string::npos) << log.back();
    // The client reports the timeout on its side first. Pumping goes on because the disconnect
    // with its code still has to reach the server.
    ASSERT_TRUE(pumpUntil(both, [&] { return silent.disconnected; }));
    EXPECT_EQ(silent.disconnectData, static_cast<std::uint32_t>(platform::RefusalCode::HandshakeTimeout));
}

TEST(MessagingClient, DisconnectIsReportedInServiceAndAllowsAnImmediateReconnect) {
    RawServer server;
    MessagingClient client(settings(server.port, server.key));
    Recorder recorder;
    client.addCallbacks(recorder);
    client.connectUsingSettings();
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return !server.frames.empty(); }));
    server.send(welcome());
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return client.isConnected(); }));

    // The state changes at once, but the callback waits for the next service(). Calling code is
    // therefore not called back from inside its own disconnect().
    client.disconnect();
    EXPECT_EQ(client.state(), platform::ClientState::Disconnected);
    EXPECT_TRUE(recorder.disconnects.empty());
    // Accepted although the end of the old connection has not been reported yet.
    ASSERT_TRUE(client.connectToMaster("127.0.0.1", server.port));
    client.service();
    EXPECT_EQ(recorder.disconnects, std::vector<DisconnectCause>{DisconnectCause::ClientDisconnect});
    // The report just delivered belongs to the old connection. The new attempt must not inherit
    // its cause.
    EXPECT_EQ(client.disconnectCause(), DisconnectCause::None);
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            // The server keeps frames across connections, so the hello of the first one is still
            // in the list and the second hello makes two.
            server.service();
        },
        [&] { return server.frames.size() == 2; }));
}

TEST(MessagingClient, CallbacksMayRemoveThemselvesAndOthersMidDispatch) {
    RawServer server;
    MessagingClient client(settings(server.port, server.key));
    Recorder first, second, third;
    client.addCallbacks(first);
    client.addCallbacks(second);
    client.addCallbacks(first);  // added once only
    // Runs while "master" is being handed out. The removed recorder comes later in the list and
    // must be skipped in this same round, while the added one must wait for the next.
    first.onMaster = [&] {
        client.removeCallbacks(second);
        client.addCallbacks(third);
    };
    client.connectUsingSettings();
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return !server.frames.empty(); }));
    server.send(welcome());
    ASSERT_TRUE(pumpUntil(
        [&] {
            client.service();
            server.service();
        },
        [&] { return client.isConnected(); }));
    // The recorder was added twice, and a second entry in the list would have recorded "master"
    // twice.
    EXPECT_EQ(first.order.size(), 1u);
    EXPECT_TRUE(second.order.empty());
    EXPECT_TRUE(third.order.empty());  // joins from the next callback on
    client.disconnect();
    // Needed because disconnect() only queues the report, and the callbacks run from here.
    client.service();
    EXPECT_EQ(third.order, std::vector<std::string>{"disconnected"});
}

}  // namespace
