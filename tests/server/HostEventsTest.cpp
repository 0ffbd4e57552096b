/*
 * Checks how the messaging host routes events between clients in a room and the server plug-in.
 * Clients raise events, bed.pump runs until a condition holds, and the tests then compare what
 * each client's recorder and the plug-in's received list hold. The plug-in's answer callback
 * decides what goes back: tests replace it to route by key, room or actor, or set it to null to
 * keep the plug-in silent. Where a test expects nothing further to arrive, it settles after
 * pumping, since the pump stops as soon as the expected counts are reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/server/MessagingTestbed.h"

namespace {

using platform::EventPayload;
using platform::RaiseOptions;
using platform::Receivers;
using testbed::Testbed;

// Naming actor 0 as the target sends the event to the plug-in instead of the players. The last
// field asks for the reliable channel.
const RaiseOptions kToPlugin{Receivers::All, {0}, true};

// The default answer sends the event back, so each shape crosses the wire in both directions.
// Absent, empty text and empty array must stay three different payloads.
TEST(HostEvents, PluginAnswersEveryPayloadShapeUnchanged) {
    Testbed bed;
    auto& a = bed.clientInRoom("努嚕-a");
    const std::vector<std::pair<const char*, EventPayload>> shapes = {
        {"absent", std::monostate{}},
        {"empty text", std::string()},
        {"text", std::string("{\"mbr_id\":\"努嚕001\"}")},
        {"array", std::vector<std::string>{"{\"a\":1}", "", "第三"}},
        {"empty array", std::vector<std::string>{}},
    };
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE(shapes[k].first);
        // Codes run from 13 to 17, one per shape, so an answer cannot be mistaken for that of
        // another shape.
        const auto code = static_cast<std::uint8_t>(13 + k);
        ASSERT_TRUE(a.client.raiseEvent(code, shapes[k].second, kToPlugin));
        // Waiting for the answer before the next raise keeps index k valid in both lists.
        ASSERT_TRUE(bed.pump([&] { return a.recorder.events.size() == k + 1; }));
        const auto& received = bed.plugin->received.at(k);
        EXPECT_EQ(received.room, "努嚕-a");
        EXPECT_EQ(received.actor, 1);
        EXPECT_EQ(received.code, code);
        EXPECT_EQ(received.payload, shapes[k].second);
        const auto& answer = a.recorder.events[k];
        EXPECT_EQ(answer.code, code);
        EXPECT_EQ(answer.sender, platform::kPluginActor);
        EXPECT_EQ(answer.payload, shapes[k].second);
    }
}

TEST(HostEvents, EventsToOtherActorsFollowTheReceivers) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    auto& c = bed.clientInRoom("NuTribe");
    const std::string text = "hello";

    // Actors are numbered by joining, so a is 1, b is 2 and c is 3. Event 200 goes to b and c, 201
    // to the sender as well, and 202 to c alone because a named target overrides Others. 203 goes
    // to b and c on the unreliable channel. That makes 4 events for c, 3 for b and 1 for a.
    ASSERT_TRUE(a.client.raiseEvent(200, text, {Receivers::Others, {}, true}));
    ASSERT_TRUE(a.client.raiseEvent(201, text, {Receivers::All, {}, true}));
    ASSERT_TRUE(a.client.raiseEvent(202, text, {Receivers::Others, {3}, true}));
    ASSERT_TRUE(a.client.raiseEvent(203, text, {Receivers::Others, {}, false}));
    ASSERT_TRUE(bed.pump([&] { return c.recorder.events.size() == 4 && b.recorder.events.size() == 3; }));
    bed.settle();

    auto codes = [](const testbed::Recorder& r) {
        std::vector<int> seen;
        for (const auto& event : r.events) seen.push_back(event.code);
        std::sort(seen.begin(), seen.end());  // the unreliable channel has an order of its own
        return seen;
    };
    EXPECT_EQ(codes(a.recorder), (std::vector<int>{201}));
    EXPECT_EQ(codes(b.recorder), (std::vector<int>{200, 201, 203}));
    EXPECT_EQ(codes(c.recorder), (std::vector<int>{200, 201, 202, 203}));
    for (const auto& event : c.recorder.events) {
        EXPECT_EQ(event.sender, 1);
        EXPECT_EQ(event.payload, EventPayload(text));
    }
    // None of the four events named actor 0, so the plug-in must not have seen them, not even the
    // one sent to All.
    EXPECT_TRUE(bed.plugin->received.empty());
}

TEST(HostEvents, SenderIsStampedAndProtocolEventsReachOnlyThePlugin) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    // A silent plug-in, so whatever the recorders hold was sent by a client.
    bed.plugin->answer = nullptr;

    // A forged answer to another player's request (8 is the server's member-id reply).
    ASSERT_TRUE(a.client.raiseEvent(8, std::string("forged"), {Receivers::Others, {2}, true}));
    ASSERT_TRUE(a.client.raiseEvent(8, std::string("forged"), {Receivers::All, {}, true}));
    // Of the four events raised here only this one names actor 0, which matches the single event
    // the plug-in is expected to hold. Actor 2 must still not get its copy: b ends up with 250
    // alone.
    ASSERT_TRUE(a.client.raiseEvent(8, std::string("forged"), {Receivers::All, {0, 2}, true}));
    // Claiming to be the plug-in by naming actor 0 as well as the sender changes nothing.
    ASSERT_TRUE(a.client.raiseEvent(250, std::string("mine"), {Receivers::All, {2}, true}));
    ASSERT_TRUE(bed.pump([&] { return b.recorder.events.size() == 1 && bed.plugin->received.size() == 1; }));
    bed.settle();

    ASSERT_EQ(b.recorder.events.size(), 1u);
    EXPECT_EQ(b.recorder.events[0].code, 250);
    EXPECT_EQ(b.recorder.events[0].sender, 1);
    EXPECT_TRUE(a.recorder.events.empty());
    ASSERT_EQ(bed.plugin->received.size(), 1u);
    EXPECT_EQ(bed.plugin->received[0].actor, 1);
    // The plug-in is also given the session the event came from, which is what lets it answer that
    // client directly.
    EXPECT_EQ(bed.plugin->received[0].sender.id, bed.host->sessions()[0].id);
    int refusals = 0;
    // One log line per forged raise: to actor 2, to All, and to actors 0 and 2 together.
    for (const auto& line : bed.hostLog) refusals += line.find("refused event 8") != std::string::npos ? 1 : 0;
    EXPECT_EQ(refusals, 3);
}

TEST(HostEvents, PluginReachesSessionsByKeyRoomAndEveryone) {
    Testbed bed;
    auto& a = bed.clientInRoom("努嚕-a");
    auto& b = bed.clientInRoom("努嚕-b");
    auto& c = bed.clientInRoom("努嚕-b");
    // 104 announces the member id; 87 asks the server to tell that member about new mail.
    bed.plugin->answer = [](server::MessagingHost& host, const testbed::TestPlugin::Received& event) {
        const auto& text = std::get<std::string>(event.payload);
        // Ties the text to the sender's session, so a later sendToKey finds that client in
        // whatever room it is.
        if (event.code == 104) host.setSessionKey(event.sender.id, text);
        if (event.code == 87) host.sendToKey(text, 87, text);
        if (event.code == 105) host.sendToAll(105, text);
        if (event.code == 106) host.sendToRoom(event.room, 106, text);
        if (event.code == 107) host.sendToActors(event.room, {2}, 107, text);
    };
    a.client.raiseEvent(104, std::string("A0001"), kToPlugin);
    // The key has to be registered before b asks for it. The two requests come from different
    // clients, so nothing else fixes their order.
    ASSERT_TRUE(bed.pump([&] { return bed.plugin->received.size() == 1; }));
    b.client.raiseEvent(87, std::string("A0001"), kToPlugin);
    // A key no session holds reaches nobody and must not disturb the requests after it.
    b.client.raiseEvent(87, std::string("nobody"), kToPlugin);
    b.client.raiseEvent(105, std::string("public"), kToPlugin);
    b.client.raiseEvent(106, std::string("room"), kToPlugin);
    b.client.raiseEvent(107, std::string("actor 2"), kToPlugin);
    // a gets 87 by key and 105 as part of everyone. c gets 105, 106 for its room, and 107 as actor
    // 2 there; b is actor 1 in that room, so it gets 105 and 106 only.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.events.size() == 2 && c.recorder.events.size() == 3; }));
    bed.settle();

    auto texts = [](const testbed::Recorder& r) {
        std::vector<std::string> seen;
        for (const auto& event : r.events)
            seen.push_back(std::to_string(event.code) + " " + std::get<std::string>(event.payload));
        return seen;
    };
    EXPECT_EQ(texts(a.recorder), (std::vector<std::string>{"87 A0001", "105 public"}));
    EXPECT_EQ(texts(b.recorder), (std::vector<std::string>{"105 public", "106 room"}));
    EXPECT_EQ(texts(c.recorder), (std::vector<std::string>{"105 public", "106 room", "107 actor 2"}));
    // What the plug-in sends carries sender 0, which no player has.
    for (const auto& event : c.recorder.events) EXPECT_EQ(event.sender, 0);
}

// Each call reports failure at once through its return value. The first two run before connecting;
// the rest run connected but in no room, which shows that a connection alone is not enough.
TEST(HostEvents, RequestsOutsideARoomAreNotSent) {
    Testbed bed;
    auto& a = bed.addClient();
    EXPECT_FALSE(a.client.raiseEvent(7, std::string(), kToPlugin));
    EXPECT_FALSE(a.client.joinLobby());
    a.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] { return a.client.isConnected(); }));
    EXPECT_FALSE(a.client.raiseEvent(7, std::string(), kToPlugin));
    EXPECT_FALSE(a.client.leaveRoom());
    EXPECT_FALSE(a.client.instantiate("PlayerBody/1", {0, 0, 0}).has_value());
}

TEST(HostEvents, APluginThatFailsIsLoggedAndTheHostCarriesOn) {
    Testbed bed;
    auto& a = bed.clientInRoom("努嚕-a");
    bed.plugin->answer = [](server::MessagingHost& host, const testbed::TestPlugin::Received& event) {
        // The exception leaves the callback and must be caught by the host, which logs the event
        // code and the exception's text.
        if (event.code == 13) throw std::runtime_error("unreadable record");
        host.sendToSession(event.sender.id, event.code, event.payload);
    };
    a.client.raiseEvent(13, std::string("{"), kToPlugin);
    a.client.raiseEvent(14, std::string("{}"), kToPlugin);
    // Event 14 was raised after the failing 13, so its answer shows that the host went on to the
    // next event. 13 gets no answer, hence the count of 1.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.events.size() == 1; }));
    EXPECT_EQ(a.recorder.events[0].code, 14);
    EXPECT_NE(std::find(bed.hostLog.begin(), bed.hostLog.end(), "a plug-in failed on event 13: unreadable record"),
              bed.hostLog.end());
    EXPECT_TRUE(a.client.isConnected());
}

// A flood of requests is taken a share at a time, so that the host's thread gets on with the
// rest of its work between passes; none is lost.
TEST(HostEvents, APassTakesABoundedShareOfAFlood) {
    Testbed bed;
    auto& a = bed.clientInRoom("努嚕-a");
    bed.plugin->answer = nullptr;
    // Three full shares, so a single pass has to leave two of them waiting.
    constexpr std::size_t kSent = 3 * server::MessagingHost::kEventsPerPass;
    for (std::size_t k = 0; k < kSent; ++k) {
        ASSERT_TRUE(a.client.raiseEvent(7, std::to_string(k), kToPlugin));
        a.client.service();  // a packet of its own
    }
    // Gives the packets time to reach the host before the one pass below; with fewer waiting than
    // a share, the exact count would not hold.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(bed.host->service(0));
    EXPECT_EQ(bed.plugin->received.size(), static_cast<std::size_t>(server::MessagingHost::kEventsPerPass));
    ASSERT_TRUE(bed.pump([&] { return bed.plugin->received.size() == kSent; }));
    // Comparing by index checks the order as well as the number: payload k must be the k-th
    // received.
    for (std::size_t k = 0; k < kSent; ++k) EXPECT_EQ(bed.plugin->received[k].payload, EventPayload(std::to_string(k)));
}

}  // namespace
