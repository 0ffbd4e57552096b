/*
 * Sends the host hand-built frames and silent or vanishing connections, and checks that the
 * offender is dropped or ignored while well-behaved clients carry on. A raw peer connects, agrees
 * keys, and then sends sealed hello, join and event frames in that order; the helpers build valid
 * frames that single cases then bend. The bed does not service raw peers or separately built
 * clients, so each wait on them calls their service function inside its condition. The time-out
 * tests use either a clock set by hand or real time with some slack.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/messaging/MessagingProtocol.h"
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

// The defaults give a hello the host accepts; a case overrides one argument to be wrong in that
// respect alone.
Bytes hello(std::uint16_t version = platform::protocol::kVersion, const std::string& appId = testbed::kAppId) {
    WireWriter out(Kind::Hello);
    out.u16(version).text(appId).text("1.0.0").properties({});
    return out.bytes();
}

Bytes joinVillage() {
    WireWriter out(Kind::JoinOrCreateRoom);
    out.text("NuTribe").roomOptions(Testbed::roomOptions());
    return out.bytes();
}

Bytes raw(std::initializer_list<std::uint8_t> bytes) { return Bytes(bytes); }

// A raw connection that has agreed keys with the bed's host.
std::unique_ptr<RawPeer> sealedPeer(Testbed& bed) {
    auto peer = std::make_unique<RawPeer>(bed.host->port());
    // Expectations, not assertions, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(bed.pump([&] {
        peer->service();
        return peer->connected;
    }));
    // Keys can be offered only once the connection stands, and hello must wait until they are
    // agreed; hence two separate waits.
    peer->offerKeys(bed.key->publicKey());
    EXPECT_TRUE(bed.pump([&] {
        peer->service();
        return peer->sealed();
    }));
    return peer;
}

// Takes the frame by value, so the caller's copy stays as it was.
Bytes withTail(Bytes bytes, std::initializer_list<std::uint8_t> tail) {
    bytes.insert(bytes.end(), tail);
    return bytes;
}

// A well-formed frame header for an event to the plug-in, to which a test appends a payload.
Bytes eventHead() {
    WireWriter out(Kind::RaiseEvent);
    // Event code 7, receiver group 1, then a target count of one followed by that target, actor 0.
    out.u8(7).u8(1).u32(1).i32(0);
    return out.bytes();
}

// Each case opens its own connection, sends zero or more valid frames and then one bad one, and
// expects a disconnect with the right code. A healthy client stays in the room throughout and must
// still be served at the end.
TEST(HostSafety, MalformedFramesDropTheSessionWithoutACrash) {
    server::HostConfig config;
    config.maxFrameBytes = 4096;
    Testbed bed(config);
    auto& good = bed.clientInRoom("NuTribe");

    Bytes truncatedHello = hello();
    // Cutting two bytes leaves the last field incomplete, so reading must stop at the end of the
    // frame.
    truncatedHello.resize(truncatedHello.size() - 2);
    Bytes badUtf8Hello =
        WireWriter(Kind::Hello).u16(platform::protocol::kVersion).text("\xff\xfe").text("1").properties({}).bytes();
    Bytes oversized = WireWriter(Kind::RaiseEvent).u8(7).u8(1).u32(1).i32(0).payload(std::string(5000, 'x')).bytes();
    // Announces a million targets and then ends. The host has to check the count against the bytes
    // present instead of trusting it.
    Bytes endlessTargets = WireWriter(Kind::RaiseEvent).u8(7).u8(1).u32(1000000).bytes();
    // The payload is a shape byte 1, a length of 2 in four bytes with the lowest first, and then
    // C0 AF. That pair is an overlong form of "/", which UTF-8 forbids although its bit pattern
    // looks like a two-byte character.
    Bytes overlongText = withTail(eventHead(), {1, 2, 0, 0, 0, 0xC0, 0xAF});
    // At 1100 characters this stays well below the 4096-byte frame limit set above, so it is the
    // limit on properties that refuses it.
    Bytes bulkyHello = WireWriter(Kind::Hello)
                           .u16(platform::protocol::kVersion)
                           .text(testbed::kAppId)
                           .text("1")
                           .properties({{"name", std::string(1100, 'x')}})
                           .bytes();
    Bytes emptyMethod = WireWriter(Kind::RemoteCall).i32(1001).text("").u8(0).arguments({}).bytes();

    struct Case {
        const char* what;
        // Sent in order; only the last one is at fault, and those before it bring the session to
        // the stage where that fault can be reached.
        std::vector<Bytes> frames;
        RefusalCode code;
    };
    const std::vector<Case> cases = {
        {"empty frame", {Bytes{}}, RefusalCode::ProtocolError},
        {"unknown kind before hello", {raw({0xEE})}, RefusalCode::ProtocolError},
        {"lobby before hello", {raw({static_cast<std::uint8_t>(Kind::JoinLobby)})}, RefusalCode::ProtocolError},
        {"truncated hello", {truncatedHello}, RefusalCode::ProtocolError},
        {"hello with trailing bytes", {withTail(hello(), {0})}, RefusalCode::ProtocolError},
        {"application id not UTF-8", {badUtf8Hello}, RefusalCode::ProtocolError},
        {"player properties over the limit", {bulkyHello}, RefusalCode::ProtocolError},
        {"wrong protocol version", {hello(99)}, RefusalCode::WrongProtocolVersion},
        {"wrong application id", {hello(platform::protocol::kVersion, "other")}, RefusalCode::BadApplicationId},
        {"unknown kind after hello", {hello(), raw({0xEE})}, RefusalCode::ProtocolError},
        {"host-to-client kind from a client",
         {hello(), raw({static_cast<std::uint8_t>(Kind::Welcome)})},
         RefusalCode::ProtocolError},
        {"unknown payload shape", {hello(), joinVillage(), withTail(eventHead(), {9})}, RefusalCode::ProtocolError},
        {"count past the end", {hello(), joinVillage(), endlessTargets}, RefusalCode::ProtocolError},
        {"unknown receiver group",
         {hello(), joinVillage(), WireWriter(Kind::RaiseEvent).u8(200).u8(7).u32(0).payload({}).bytes()},
         RefusalCode::ProtocolError},
        {"payload text not UTF-8", {hello(), joinVillage(), overlongText}, RefusalCode::ProtocolError},
        {"frame over the size limit", {hello(), joinVillage(), oversized}, RefusalCode::ProtocolError},
        {"remote call without a method", {hello(), joinVillage(), emptyMethod}, RefusalCode::ProtocolError},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto peer = sealedPeer(bed);
        // The frames go out without waiting for answers, so the host must handle them in the order
        // sent for the last one to meet the intended stage.
        for (const Bytes& frame : test.frames) peer->send(frame);
        ASSERT_TRUE(bed.pump([&] {
            peer->service();
            return peer->disconnected;
        }));
        // The refusal code travels as the data value of the ENet disconnect, so even a client that
        // never got a welcome learns the reason.
        EXPECT_EQ(peer->disconnectData, static_cast<std::uint32_t>(test.code));
        EXPECT_NE(bed.hostLog.back().find("dropping session"), std::string::npos);
    }
    // The host carried on: the well-behaved client still gets its answers, and nobody is left
    // behind in the village.
    good.client.raiseEvent(7, std::string("still here"), {platform::Receivers::All, {0}, true});
    ASSERT_TRUE(bed.pump([&] { return good.recorder.events.size() == 1; }));
    EXPECT_EQ(bed.host->roomPlayers("NuTribe").size(), 1u);
    // Several dropped peers had already joined the village; one player and one session left means
    // that each was removed from both.
    EXPECT_EQ(bed.host->sessions().size(), 1u);
}

TEST(HostSafety, ASilentConnectionIsDroppedAfterTheTimeout) {
    server::HostConfig config;
    std::int64_t clock = 0;
    config.clockMs = [&clock] { return clock; };
    config.timeoutMs = 2000;
    Testbed bed(config);
    RawPeer peer(bed.host->port());
    ASSERT_TRUE(bed.pump([&] {
        peer.service();
        return peer.connected;
    }));
    // The condition is always false, so this pump runs its full 30 ms. The peer may see the
    // connection before the host does, and the host must note its arrival while the clock still
    // reads 0.
    bed.pump(
        [&] {  // until the host has taken the connection in
            peer.service();
            return false;
        },
        std::chrono::milliseconds(30));
    // One millisecond short of the 2000 ms limit the connection must survive; at exactly 2000 it
    // is dropped.
    clock = 1999;
    bed.settle(std::chrono::milliseconds(30));
    peer.service();
    EXPECT_FALSE(peer.disconnected);
    clock = 2000;
    ASSERT_TRUE(bed.pump([&] {
        peer.service();
        return peer.disconnected;
    }));
    EXPECT_EQ(peer.disconnectData, static_cast<std::uint32_t>(RefusalCode::HandshakeTimeout));
}

// Checks that the host ties object ids and ownership to the sender, and caps the number of objects
// one player can create. The raw peer enters second and is therefore actor 2.
TEST(HostSafety, ObjectsCannotBeCreatedInAnotherActorsName) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    const auto sealed = sealedPeer(bed);
    RawPeer& peer = *sealed;
    peer.send(hello());
    peer.send(joinVillage());
    ASSERT_TRUE(bed.pump([&] {
        peer.service();
        return a.recorder.entered.size() == 1;
    }));

    platform::NetworkedObject forged;
    forged.resourcePath = "PlayerBody/1";
    // Each actor's ids start at its number times 1000, so 1005 belongs to actor 1 and 2001 to
    // actor 2.
    forged.id = 1005;  // actor 1's range
    forged.ownerActor = 1;
    peer.send(WireWriter(Kind::Instantiate).object(forged).bytes());
    forged.id = 2001;  // its own range, still claiming actor 1 as the owner
    peer.send(WireWriter(Kind::Instantiate).object(forged).bytes());
    ASSERT_TRUE(bed.pump([&] {
        peer.service();
        return a.recorder.created.size() == 1;
    }));
    // Gives a wrongly accepted object time to arrive before the count is checked again.
    bed.settle();
    ASSERT_EQ(a.recorder.created.size(), 1u);
    EXPECT_EQ(a.recorder.created[0].id, 2001);
    // The frame claimed actor 1; the host replaced that with the actor number of the real sender.
    EXPECT_EQ(a.recorder.created[0].ownerActor, 2);

    // Nor can one player fill the room with objects that every newcomer must be sent.
    for (int n = 2; n <= 70; ++n) {
        forged.id = 2000 + n;
        peer.send(WireWriter(Kind::Instantiate).object(forged).bytes());
    }
    ASSERT_TRUE(bed.pump([&] {
        peer.service();
        return a.recorder.created.size() == 64;
    }));
    // Runs for the full 100 ms, since reaching 64 does not yet show that no 65th follows.
    bed.pump(
        [&] {
            peer.service();
            return false;
        },
        std::chrono::milliseconds(100));
    EXPECT_EQ(a.recorder.created.size(), 64u);
    // Objects over the limit and the forged id are ignored without costing the sender its session.
    EXPECT_FALSE(peer.disconnected);
}

// ENet notices a lost peer on its resend schedule, and a loaded machine (the sanitizer build
// runs beside other suites) adds scheduling delay; ENet's own default is 5 s or more, so a
// second of slack still shows that the configured time-out applies.
constexpr long kTimeoutSlackMs = 1000;

TEST(HostSafety, ClientIsToldOfALostServerWithinItsTimeout) {
    Testbed bed;
    auto& a = bed.addClient(800);
    a.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] { return a.client.isConnected(); }));
    bed.settle(std::chrono::milliseconds(50));
    // The host object stays open but is no longer run, so the client gets no disconnect message
    // and can only notice the silence.
    bed.serviceHost = false;  // the server vanishes without a word
    const auto start = std::chrono::steady_clock::now();
    // The wait allows five seconds so that a late time-out fails on the measured time below, at
    // 1800 ms, and not on the pump giving up.
    ASSERT_TRUE(bed.pump([&] { return !a.recorder.disconnects.empty(); }, std::chrono::seconds(5)));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(a.recorder.disconnects[0], platform::DisconnectCause::Timeout);
    EXPECT_LE(elapsed.count(), 800 + kTimeoutSlackMs);
}

TEST(HostSafety, HostDropsAClientThatVanished) {
    server::HostConfig config;
    config.timeoutMs = 800;
    Testbed bed(config);
    auto& a = bed.clientInRoom("NuTribe");
    // Kept outside the bed on purpose: it is serviced only inside the two waits below, so it falls
    // silent when the second one ends.
    testbed::TestClient quiet(bed.host->port(), bed.publicKey());
    quiet.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] {
        quiet.client.service();
        return quiet.client.isConnected();
    }));
    quiet.client.joinOrCreateRoom("NuTribe", Testbed::roomOptions());
    ASSERT_TRUE(bed.pump([&] {
        quiet.client.service();
        return a.recorder.entered.size() == 1;
    }));
    const auto start = std::chrono::steady_clock::now();
    // Only the bed's own client is serviced here. The host must time out the quiet one and tell
    // the room that it left.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.left.size() == 1; }));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LE(elapsed.count(), 800 + kTimeoutSlackMs);
    EXPECT_EQ(bed.host->roomPlayers("NuTribe").size(), 1u);
}

}  // namespace
