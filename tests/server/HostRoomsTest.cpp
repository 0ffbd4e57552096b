/*
 * Runs real clients against an in-process host on the loopback address and checks the life of
 * rooms: connecting, joining, leaving, expiry, refusal and shutdown. A request on a client only
 * starts something; its result arrives later as an entry in that client's recorder while bed.pump
 * services both sides until a condition holds. Recorder counts add up over a whole test, so a wait
 * names the total expected so far, such as the second "master" after one room has been left.
 * Conditions often cover two clients, because one may hear of a change before the other.
 */
#include <gtest/gtest.h>

#include "tests/server/MessagingTestbed.h"

namespace {

using platform::ClientState;
using platform::RefusalCode;
using testbed::Testbed;

TEST(HostRooms, ConnectLobbyCreateAndJoinOrCreate) {
    Testbed bed;
    ASSERT_TRUE(bed.opened);
    auto& a = bed.addClient(3000, {{"name", "阿明"}});
    a.client.setToken("a-secret-token");  // for the host's plug-ins only
    ASSERT_TRUE(a.client.connectUsingSettings());
    // Starting the connection succeeds at once, but the client counts as connected only after the
    // host has answered during a pump.
    EXPECT_FALSE(a.client.isConnected());
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("master") == 1; }));
    EXPECT_TRUE(a.client.isConnected());
    EXPECT_EQ(a.client.masterAddress(), "127.0.0.1:" + std::to_string(bed.host->port()));

    ASSERT_TRUE(a.client.joinLobby());
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("lobby") == 1; }));
    EXPECT_EQ(a.client.state(), ClientState::InLobby);

    // The name mixes non-ASCII characters with an id, so comparing it below also checks that UTF-8
    // survives the trip to the host and back.
    const std::string privateRoom = "努嚕0f8fad5b-d9cb-469f-a165-70867728950e";
    ASSERT_TRUE(a.client.createRoom(privateRoom, Testbed::roomOptions()));
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("joined") == 1; }));
    EXPECT_EQ(a.client.roomName(), privateRoom);
    EXPECT_EQ(a.client.localActor(), 1);
    ASSERT_EQ(a.client.players().size(), 1u);
    EXPECT_EQ(a.client.players().at(1).properties.at("name"), "阿明");

    // Actor numbers belong to a room: this client is the second on the host but the first in its
    // room, so it is number 1 as well.
    auto& b = bed.clientInRoom("NuTribe");
    EXPECT_EQ(b.client.roomName(), "NuTribe");
    EXPECT_EQ(b.client.localActor(), 1);

    // The village switch: leave as inactive, back on the master, into the shared room.
    ASSERT_TRUE(a.client.leaveRoom());
    // Leaving a room leads back to the master, which the recorder reports as a second "master"
    // after the one from connecting.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("master") == 2; }));
    EXPECT_EQ(a.recorder.order.back(), "master");
    // The order matters to callers: "left" must come before "master", so that a client has
    // finished with the old room before it may ask for the next.
    EXPECT_EQ(a.recorder.order[a.recorder.order.size() - 2], "left");
    EXPECT_EQ(a.client.roomName(), "");
    // The room already exists through the other client, so this request joins it and yields number
    // 2 instead of creating a room with number 1.
    ASSERT_TRUE(a.client.joinOrCreateRoom("NuTribe", Testbed::roomOptions()));
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("joined") == 2 && b.recorder.entered.size() == 1; }));
    EXPECT_EQ(a.client.localActor(), 2);
    EXPECT_EQ(a.client.players().size(), 2u);
    EXPECT_EQ(b.recorder.entered[0].actorNumber, 2);
    EXPECT_EQ(b.recorder.entered[0].properties, (std::map<std::string, std::string>{{"name", "阿明"}}));
    EXPECT_EQ(b.client.players().size(), 2u);

    const auto rooms = bed.host->roomNames();
    EXPECT_EQ(rooms.size(), 2u);  // the private room keeps the inactive player's place
}

// Follows one room through an inactive leave, a rejoin, a final leave and the expiry of its last
// places, with the host's clock under the test's control. Actor 2 returns as 2 after an inactive
// leave, but comes back as 3 after leaving for good.
TEST(HostRooms, LeaveAndRejoinKeepsTheActorNumber) {
    server::HostConfig config;
    // The host reads this variable through the lambda, so it is declared before the bed and
    // outlives it. Time stands still for the host unless the test adds to it, however long the
    // pumps take.
    std::int64_t clock = 0;
    config.clockMs = [&clock] { return clock; };
    config.inactivePlayerTtlMs = 1000;
    Testbed bed(config);
    auto& a = bed.clientInRoom("room");
    auto& b = bed.clientInRoom("room");
    ASSERT_EQ(b.client.localActor(), 2);

    ASSERT_TRUE(b.client.leaveRoom(true));
    // The second "master" for this client: the first came when clientInRoom connected it.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.left.size() == 1 && b.recorder.count("master") == 2; }));
    EXPECT_TRUE(a.recorder.left[0].inactive);
    // The others keep an inactive player in their list with a flag, instead of losing the entry.
    EXPECT_TRUE(a.client.players().at(2).inactive);

    ASSERT_TRUE(b.client.joinRoom("room"));
    // A rejoin is announced like a first arrival, so the remaining client has now seen two entries
    // by the same actor.
    ASSERT_TRUE(bed.pump([&] { return b.recorder.count("joined") == 2 && a.recorder.entered.size() == 2; }));
    EXPECT_EQ(b.client.localActor(), 2);
    EXPECT_FALSE(a.client.players().at(2).inactive);

    // Leaving for good frees the place; a new join gets a new number.
    ASSERT_TRUE(b.client.leaveRoom(false));
    ASSERT_TRUE(bed.pump([&] { return a.recorder.left.size() == 2 && b.recorder.count("master") == 3; }));
    EXPECT_FALSE(a.recorder.left[1].inactive);
    // After a final leave the entry itself is gone, unlike the flagged entry above.
    EXPECT_EQ(a.client.players().count(2), 0u);
    ASSERT_TRUE(b.client.joinRoom("room"));
    ASSERT_TRUE(bed.pump([&] { return b.recorder.count("joined") == 3; }));
    EXPECT_EQ(b.client.localActor(), 3);

    // An inactive place expires after its time; the room closes once nobody is left.
    ASSERT_TRUE(a.client.leaveRoom(true));
    ASSERT_TRUE(b.client.leaveRoom(true));
    // The fourth "master" for b: connecting, the inactive leave, the final leave and this one.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("master") == 2 && b.recorder.count("master") == 4; }));
    EXPECT_EQ(bed.host->roomNames().size(), 1u);
    // Both places were given up at clock 0 with 1000 ms to live. At 999 they still hold the room
    // open; one more millisecond reaches the limit and closes it.
    clock += 999;
    // Moving the clock does nothing by itself; the host has to run a few passes to notice it.
    bed.settle(std::chrono::milliseconds(20));
    EXPECT_EQ(bed.host->roomNames().size(), 1u);
    clock += 1;
    bed.settle(std::chrono::milliseconds(20));
    EXPECT_TRUE(bed.host->roomNames().empty());
    EXPECT_EQ(bed.plugin->notes.back(), "closed room");
}

TEST(HostRooms, RoomRefusalsCarryTheirCodes) {
    Testbed bed;
    auto& owner = bed.addClient();
    owner.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] { return owner.client.isConnected(); }));
    // A limit of one player makes the room full as soon as its owner is in, which the later cases
    // rely on.
    owner.client.createRoom("single", Testbed::roomOptions(1));
    ASSERT_TRUE(bed.pump([&] { return owner.recorder.count("joined") == 1; }));

    auto& c = bed.addClient();
    c.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] { return c.client.isConnected(); }));

    platform::RoomOptions unknownPlugin;
    unknownPlugin.plugins = {"NoSuchPlugin"};
    struct Case {
        const char* what;
        std::function<bool()> request;
        // Picks the recorder list the refusal must land in. Join-or-create reports as a join
        // failure even where it would have had to create the room, hence false for both of its
        // cases.
        bool creating;
        RefusalCode code;
    };
    const std::vector<Case> cases = {
        {"join an unknown room", [&] { return c.client.joinRoom("nobody-here"); }, false, RefusalCode::UnknownRoom},
        {"join a full room", [&] { return c.client.joinRoom("single"); }, false, RefusalCode::RoomFull},
        {"join-or-create a full room", [&] { return c.client.joinOrCreateRoom("single", Testbed::roomOptions()); },
         false, RefusalCode::RoomFull},
        {"create an existing room", [&] { return c.client.createRoom("single", Testbed::roomOptions()); }, true,
         RefusalCode::RoomExists},
        {"create with an unknown plug-in", [&] { return c.client.createRoom("other", unknownPlugin); }, true,
         RefusalCode::UnknownPlugin},
        {"join-or-create with an unknown plug-in", [&] { return c.client.joinOrCreateRoom("other", unknownPlugin); },
         false, RefusalCode::UnknownPlugin},
        {"create with an empty name", [&] { return c.client.createRoom("", Testbed::roomOptions()); }, true,
         RefusalCode::InvalidRoomName},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::size_t joins = c.recorder.joinFailures.size();
        const std::size_t creates = c.recorder.createFailures.size();
        // The client accepts each request, even one with an empty room name; the refusal comes
        // later as a callback.
        ASSERT_TRUE(test.request());
        EXPECT_EQ(c.client.state(), ClientState::JoiningRoom);
        // Counts both lists together, so the wait ends on the first failure of either kind. The
        // sizes taken beforehand are needed because all cases share one client and its lists keep
        // growing.
        ASSERT_TRUE(bed.pump(
            [&] { return c.recorder.joinFailures.size() + c.recorder.createFailures.size() == joins + creates + 1; }));
        const auto& failure = test.creating ? c.recorder.createFailures.back() : c.recorder.joinFailures.back();
        EXPECT_EQ(failure.first, test.code);
        EXPECT_FALSE(failure.second.empty());
        // A refusal costs the client its request but not its connection, which lets the next case
        // start from the same state.
        EXPECT_EQ(c.client.state(), ClientState::ConnectedToMaster);
    }
    // The refused creations of "other" and of the empty name must not leave a room behind.
    EXPECT_EQ(bed.host->roomNames(), std::vector<std::string>{"single"});
}

TEST(HostRooms, HandshakeRefusalsDisconnectWithTheirCause) {
    Testbed bed;
    // Built directly, not through the bed, to give it another application id. The bed does not
    // service such a client, so the wait below has to do it.
    testbed::TestClient wrongApp(bed.host->port(), bed.publicKey(), 3000, "another-app");
    wrongApp.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] {
        wrongApp.client.service();
        return !wrongApp.recorder.disconnects.empty();
    }));
    EXPECT_EQ(wrongApp.recorder.disconnects[0], platform::DisconnectCause::BadApplicationId);
    EXPECT_EQ(wrongApp.client.disconnectCause(), platform::DisconnectCause::BadApplicationId);
    EXPECT_EQ(wrongApp.recorder.count("master"), 0);
    // The refused connection must not remain as a session on the host.
    EXPECT_TRUE(bed.host->sessions().empty());
}

TEST(HostRooms, SecondListenerServesTheSameRooms) {
    server::HostConfig config;
    config.listeners = {server::ListenerConfig{}, server::ListenerConfig{}};
    Testbed bed(config);
    ASSERT_TRUE(bed.opened);
    ASSERT_NE(bed.host->port(0), bed.host->port(1));
    auto& main = bed.clientInRoom("NuTribe");
    auto& review = bed.addClient();
    // Connecting by settings would not choose the second listener, so the port is given
    // explicitly.
    ASSERT_TRUE(review.client.connectToMaster("127.0.0.1", bed.host->port(1)));
    EXPECT_EQ(review.client.masterAddress(), "127.0.0.1:" + std::to_string(bed.host->port(1)));
    ASSERT_TRUE(bed.pump([&] { return review.client.isConnected(); }));
    review.client.joinOrCreateRoom("NuTribe", Testbed::roomOptions());
    ASSERT_TRUE(bed.pump([&] { return review.recorder.count("joined") == 1 && main.recorder.entered.size() == 1; }));

    review.client.raiseEvent(7, std::string(), {platform::Receivers::All, {0}, true});
    ASSERT_TRUE(bed.pump([&] { return bed.plugin->received.size() == 1; }));
    // Listeners are numbered from 0, so 1 is the second. The plug-in can tell where a sender came
    // in although both listeners share the rooms.
    EXPECT_EQ(bed.plugin->received[0].sender.listener, 1u);
}

TEST(HostRooms, ShutdownAndDisconnectsAreReported) {
    Testbed bed;
    auto& a = bed.clientInRoom("room");
    auto& b = bed.clientInRoom("room");
    b.client.disconnect();
    // The state changes within the call itself, while the disconnect callback is recorded only
    // during the pump that follows.
    EXPECT_EQ(b.client.state(), ClientState::Disconnected);
    ASSERT_TRUE(bed.pump([&] { return a.recorder.left.size() == 1 && b.recorder.disconnects.size() == 1; }));
    EXPECT_EQ(b.recorder.disconnects[0], platform::DisconnectCause::ClientDisconnect);
    // A deliberate disconnect gives up the place at once, unlike an inactive leave.
    EXPECT_FALSE(a.recorder.left[0].inactive);
    EXPECT_EQ(bed.plugin->notes.back(), "left room 2");

    // A new connection may start right after a disconnect.
    ASSERT_TRUE(b.client.connectUsingSettings());
    ASSERT_TRUE(bed.pump([&] { return b.client.isConnected(); }));

    bed.host->close();
    // One client is in a room and the other only on the master; both must learn of the shutdown.
    // For b it is the second disconnect, after its own earlier one.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.disconnects.size() == 1 && b.recorder.disconnects.size() == 2; }));
    EXPECT_EQ(a.recorder.disconnects[0], platform::DisconnectCause::ServerShutdown);
    EXPECT_EQ(b.recorder.disconnects[1], platform::DisconnectCause::ServerShutdown);
}

}  // namespace
