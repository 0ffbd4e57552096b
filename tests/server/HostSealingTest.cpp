#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/SecureSession.h"
#include "platform/messaging/WireWriter.h"
#include "tests/server/MessagingTestbed.h"
#include "tests/server/RawPeer.h"

namespace {

using platform::RefusalCode;
using platform::WireWriter;
using platform::protocol::Kind;
using testbed::RawPeer;
using testbed::Testbed;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kPrivate = "the phone binding's password";

Bytes hello(std::uint16_t version = platform::protocol::kVersion) {
    return WireWriter(Kind::Hello).u16(version).text(testbed::kAppId).text("1.0.0").properties({}).bytes();
}

Bytes joinVillage() {
    return WireWriter(Kind::JoinOrCreateRoom).text("NuTribe").roomOptions(Testbed::roomOptions()).bytes();
}

Bytes privateEvent() {
    return WireWriter(Kind::RaiseEvent).u8(45).u8(1).u32(1).i32(0).payload(std::string(kPrivate)).bytes();
}

std::unique_ptr<RawPeer> connected(Testbed& bed) {
    auto peer = std::make_unique<RawPeer>(bed.host->port());
    EXPECT_TRUE(bed.pump([&] {
        peer->service();
        return peer->connected;
    }));
    return peer;
}

// Connected, keys agreed with the host, and in the village.
std::unique_ptr<RawPeer> inVillage(Testbed& bed) {
    auto peer = connected(bed);
    peer->offerKeys(bed.key->publicKey());
    EXPECT_TRUE(bed.pump([&] {
        peer->service();
        return peer->sealed();
    }));
    peer->send(hello());
    peer->send(joinVillage());
    EXPECT_TRUE(bed.pump([&] {
        peer->service();
        return peer->frames.size() == 2;  // welcome, room joined
    }));
    return peer;
}

bool droppedWith(Testbed& bed, RawPeer& peer, RefusalCode code) {
    const bool gone = bed.pump([&] {
        peer.service();
        return peer.disconnected;
    });
    return gone && peer.disconnectData == static_cast<std::uint32_t>(code);
}

bool logged(const Testbed& bed, const std::string& text) {
    return std::any_of(bed.hostLog.begin(), bed.hostLog.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(HostSealing, AClientPinningAnotherKeyIsRefused) {
    Testbed bed;
    testbed::TestClient stranger(bed.host->port(), platform::HostKey::generate().publicHex());
    stranger.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] {
        stranger.client.service();
        return !stranger.recorder.disconnects.empty();
    }));
    EXPECT_EQ(stranger.recorder.disconnects[0], platform::DisconnectCause::KeyMismatch);
    EXPECT_EQ(stranger.recorder.count("master"), 0);
    EXPECT_NE(stranger.logLines.back().find("not the one whose key is pinned"), std::string::npos);
    EXPECT_TRUE(logged(bed, "(KeyMismatch): the key offer pins another host key"));
    EXPECT_TRUE(bed.host->sessions().empty());

    // A client without a key to pin does not even try.
    testbed::TestClient unpinned(bed.host->port(), "");
    EXPECT_FALSE(unpinned.client.connectUsingSettings());
    unpinned.client.service();
    EXPECT_EQ(unpinned.recorder.disconnects, std::vector{platform::DisconnectCause::ConnectFailed});
    EXPECT_NE(unpinned.logLines.back().find("no host key to pin"), std::string::npos);
}

TEST(HostSealing, UnsealedFirstFramesAreRefusedWithTheirReason) {
    Testbed bed;
    Bytes offer = WireWriter(Kind::KeyOffer).u16(platform::protocol::kVersion).bytes();
    Bytes zeroKeyOffer = offer;
    zeroKeyOffer.resize(offer.size() + platform::HostKey::kBytes, 0);
    Bytes oldOffer = WireWriter(Kind::KeyOffer).u16(1).bytes();
    oldOffer.resize(zeroKeyOffer.size(), 7);
    struct Case {
        const char* what;
        Bytes frame;
        RefusalCode code;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a client of the unsealed protocol", hello(1), RefusalCode::WrongProtocolVersion,
         "an unsealed hello (protocol version 1); this host takes sealed sessions only"},
        {"a hello without keys", hello(), RefusalCode::WrongProtocolVersion, "an unsealed hello (protocol version 2)"},
        {"a frame of another kind", joinVillage(), RefusalCode::ProtocolError, "no key offer"},
        {"an offer of another version", oldOffer, RefusalCode::WrongProtocolVersion, "protocol version 1"},
        {"an offer without its key", offer, RefusalCode::ProtocolError, "malformed key offer"},
        {"an offer of a key that is no key", zeroKeyOffer, RefusalCode::ProtocolError, "not a usable key"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto peer = connected(bed);
        peer->sendRaw(test.frame);
        EXPECT_TRUE(droppedWith(bed, *peer, test.code));
        EXPECT_NE(bed.hostLog.back().find(test.reason), std::string::npos) << bed.hostLog.back();
        EXPECT_TRUE(peer->frames.empty());
    }
}

TEST(HostSealing, CapturedFramesReplayedByAThirdSocketAreDropped) {
    Testbed bed;
    auto& witness = bed.clientInRoom("NuTribe");
    const auto player = inVillage(bed);
    player->send(privateEvent());
    ASSERT_TRUE(bed.pump([&] {
        player->service();
        return bed.plugin->received.size() == 1;
    }));
    // Everything the player sent, as an eavesdropper saw it: the offer in the clear, then the
    // sealed hello, join and event.
    const std::vector<Bytes> captured = player->sent;
    ASSERT_EQ(captured.size(), 4u);

    // The whole conversation replayed from another socket: the host's fresh key makes this
    // connection's keys new, so the hello no longer opens, and since the offer pins this host's
    // key, that is told as a replay or an alteration, not as another pinned key.
    const auto replayer = connected(bed);
    for (const Bytes& frame : captured) replayer->sendRaw(frame);
    EXPECT_TRUE(droppedWith(bed, *replayer, RefusalCode::BadSeal));
    EXPECT_TRUE(logged(bed, "(BadSeal): the hello does not open: it was altered or replayed"));
    // So is a hello with one byte altered on its way.
    const auto altering = connected(bed);
    altering->offerKeys(bed.key->publicKey());
    ASSERT_TRUE(bed.pump([&] {
        altering->service();
        return altering->sealed();
    }));
    Bytes altered = altering->seal(hello());
    altered[altered.size() / 2] ^= 0x01;
    altering->sendRaw(altered);
    EXPECT_TRUE(droppedWith(bed, *altering, RefusalCode::BadSeal));
    // Sealed frames without the exchange are no key offer.
    const auto intruder = connected(bed);
    intruder->sendRaw(captured[3]);
    EXPECT_TRUE(droppedWith(bed, *intruder, RefusalCode::ProtocolError));
    // Within the player's own connection the same frame again is a replay.
    player->sendRaw(captured[3]);
    EXPECT_TRUE(droppedWith(bed, *player, RefusalCode::BadSeal));
    EXPECT_TRUE(logged(bed, "(BadSeal): a replayed frame"));

    EXPECT_EQ(bed.plugin->received.size(), 1u);
    for (const std::string& line : bed.hostLog) EXPECT_EQ(line.find(kPrivate), std::string::npos) << line;
    // The others carry on.
    witness.client.raiseEvent(7, std::string("still here"), {platform::Receivers::All, {0}, true});
    EXPECT_TRUE(bed.pump([&] { return witness.recorder.events.size() == 1; }));
    EXPECT_EQ(bed.host->sessions().size(), 1u);
}

TEST(HostSealing, AnAlteredOrReorderedFrameDropsTheSession) {
    Testbed bed;
    struct Case {
        const char* what;
        std::size_t flip;  // the byte flipped, from the front of the sealed frame
        const char* reason;
    };
    const std::size_t sealedSize =
        platform::SecureSession::kOverhead + platform::SecureSession::kLengthBytes + privateEvent().size();
    const std::vector<Case> cases = {
        {"its counter", 0, "does not open"},
        {"its first sealed byte", platform::SecureSession::kCounterBytes, "does not open"},
        {"its tag", sealedSize - 1, "does not open"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto peer = inVillage(bed);
        Bytes altered = peer->seal(privateEvent());
        ASSERT_EQ(altered.size(), sealedSize);
        altered[test.flip] ^= 0x01;
        bed.plugin->received.clear();
        peer->sendRaw(altered);
        EXPECT_TRUE(droppedWith(bed, *peer, RefusalCode::BadSeal));
        EXPECT_NE(bed.hostLog.back().find(test.reason), std::string::npos) << bed.hostLog.back();
        EXPECT_TRUE(bed.plugin->received.empty());
    }
    // Frames sealed in one order and sent in another: ENet keeps a reliable channel in order,
    // so a frame that skips ahead is refused.
    const auto peer = inVillage(bed);
    peer->seal(privateEvent());
    bed.plugin->received.clear();
    peer->sendRaw(peer->seal(privateEvent()));
    EXPECT_TRUE(droppedWith(bed, *peer, RefusalCode::BadSeal));
    EXPECT_NE(bed.hostLog.back().find("out of order"), std::string::npos) << bed.hostLog.back();
    EXPECT_TRUE(bed.plugin->received.empty());
}

// More frames for one client in one pass than one sealed packet holds: the full packets go
// first, every packet is sealed in the order it leaves, and all of them open, in order.
TEST(HostSealing, FramesOverOnePacketsLimitArriveSealedInOrder) {
    server::HostConfig config;
    config.maxFrameBytes = 4096;
    Testbed bed(config);
    const auto peer = inVillage(bed);
    constexpr int kFrames = 10;
    const auto marker = [](int k) { return "#" + std::to_string(k) + "#"; };
    bed.plugin->answer = [&](server::MessagingHost& host, const testbed::TestPlugin::Received& event) {
        for (int k = 0; k < kFrames; ++k) host.sendToSession(event.sender.id, 7, marker(k) + std::string(1500, 'x'));
    };
    peer->frames.clear();
    peer->send(privateEvent());
    ASSERT_TRUE(bed.pump([&] {
        peer->service();
        return peer->frames.size() == kFrames;
    }));
    for (int k = 0; k < kFrames; ++k) {
        const std::string text(peer->frames[k].begin(), peer->frames[k].end());
        EXPECT_NE(text.find(marker(k)), std::string::npos) << "frame " << k;
    }
    EXPECT_FALSE(peer->disconnected);
}

}  // namespace
