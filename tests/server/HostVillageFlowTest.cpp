/*
 * Takes two clients from private rooms into a shared village room, brings one home again, and
 * checks what each was told on the way. `LinkAndVillage` notes the destination in `scene` and
 * `goNuTribe`, leaves the current room, and lets the master, lobby and joined callbacks carry it
 * to the next one. In the village it creates an avatar and exchanges remote calls with the other
 * player. The test pumps the testbed until the expected state is reached, then compares the
 * recorded reports, objects and calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/server/MessagingTestbed.h"

// The way the server link and the village drive the client: every next request is made from
// inside a callback.
namespace {

using platform::RemoteCallArgument;
using platform::RemoteCallTarget;
using testbed::Testbed;

struct LinkAndVillage : platform::MessagingCallbacks {
    LinkAndVillage(platform::MessagingClient& c, std::string alias, int& rooms)
        : client(c), alias(std::move(alias)), privateRooms(rooms) {}

    void onConnectedToMaster() override {
        reports.push_back("master");
        client.setSceneSync(true);
        client.joinLobby();
    }
    void onJoinedLobby() override {
        reports.push_back("lobby");
        // Reads what `goToVillage` and `goHome` set, so they must set it before they call
        // `leaveRoom`. A join clears `goNuTribe`, but `scene` goes on choosing the village until
        // `goHome`.
        if (goNuTribe || scene == "NuTribe") {
            client.joinOrCreateRoom("NuTribe", Testbed::roomOptions());
        } else {
            // The counter is raised before use and never goes back: a gets 努嚕1, b gets 努嚕2, and
            // a's return home makes 努嚕3 instead of reusing its first room.
            client.createRoom("努嚕" + std::to_string(++privateRooms), Testbed::roomOptions());
        }
    }
    void onJoinedRoom() override {
        reports.push_back("成功進入：" + client.roomName());
        goNuTribe = false;
        if (client.roomName() == "NuTribe") {
            avatar = client.instantiate("PlayerBody/3", {-3.0f, 0.5f, 0.0f})->id;
            client.remoteCall(avatar, "SetName", RemoteCallTarget::Others, {alias, std::string("m_skin_0")});
        }
    }
    void onJoinRoomFailed(platform::RefusalCode, const std::string&) override { reports.push_back("fail"); }
    void onPlayerEnteredRoom(const platform::Player&) override {
        // An avatar exists only in the village, so in a private room there is nothing to
        // introduce.
        if (avatar == 0) return;
        client.remoteCall(avatar, "SetName", RemoteCallTarget::Others, {alias, std::string("m_skin_0")});
        client.remoteCall(avatar, "DataSet", RemoteCallTarget::All, {std::string("{}"), std::string("[]"), alias});
    }
    void onObjectCreated(const platform::NetworkedObject& object) override { seen[object.id] = object.ownerActor; }
    void onObjectDestroyed(int id) override { seen.erase(id); }
    void onRemoteCall(int object, const std::string& method, const std::vector<RemoteCallArgument>& arguments,
                      int sender) override {
        // Needs a string as the first argument, which both `SetName` and `DataSet` carry;
        // `std::get` throws on another type.
        calls.push_back(method + " " + std::get<std::string>(arguments[0]) + " on " + std::to_string(object) +
                        " from " + std::to_string(sender));
    }

    void goToVillage() {
        scene = "NuTribe";
        goNuTribe = true;
        client.leaveRoom();
    }
    void goHome() {
        scene = "tpe_1";
        // Without this, `onPlayerEnteredRoom` would go on calling the village avatar from the
        // private room.
        avatar = 0;
        client.leaveRoom();
    }

    platform::MessagingClient& client;
    std::string alias;
    std::string scene = "tpe_1";
    bool goNuTribe = false;
    int& privateRooms;  // shared, so that every private room has a name of its own
    int avatar = 0;
    std::vector<std::string> reports;
    std::map<int, int> seen;  // other clients' objects by id, with their owner
    std::vector<std::string> calls;
};

TEST(HostVillageFlow, PrivateRoomToVillageAndBack) {
    Testbed bed;
    auto& a = bed.addClient();
    auto& b = bed.addClient();
    int rooms = 0;
    LinkAndVillage linkA(a.client, "阿明", rooms);
    LinkAndVillage linkB(b.client, "小華", rooms);
    a.client.addCallbacks(linkA);
    b.client.addCallbacks(linkB);
    a.client.connectUsingSettings();
    // b connects only after a has joined, which settles who draws which number from the shared
    // counter.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.count("joined") == 1; }));
    b.client.connectUsingSettings();
    ASSERT_TRUE(bed.pump([&] { return b.recorder.count("joined") == 1; }));
    EXPECT_EQ(linkA.reports, (std::vector<std::string>{"master", "lobby", "成功進入：努嚕1"}));
    EXPECT_TRUE(a.client.sceneSync());

    linkA.goToVillage();
    ASSERT_TRUE(bed.pump([&] { return a.client.roomName() == "NuTribe"; }));
    linkB.goToVillage();
    // b's entry causes three calls: its own `SetName` reaches a, a's `SetName` reaches b, and a's
    // `DataSet` to All reaches both. That makes two on each side.
    ASSERT_TRUE(bed.pump(
        [&] { return b.client.roomName() == "NuTribe" && linkB.calls.size() == 2 && linkA.calls.size() == 2; }));
    bed.settle();

    EXPECT_EQ(linkA.reports.back(), "成功進入：NuTribe");
    EXPECT_FALSE(linkA.goNuTribe);
    // Each sees the other's avatar, owned by the other.
    EXPECT_EQ(linkB.seen, (std::map<int, int>{{linkA.avatar, 1}}));
    EXPECT_EQ(linkA.seen, (std::map<int, int>{{linkB.avatar, 2}}));
    // The newcomer hears the one present introduce itself; the one present hears the newcomer.
    const std::string onA = " on " + std::to_string(linkA.avatar) + " from 1";
    EXPECT_EQ(linkB.calls, (std::vector<std::string>{"SetName 阿明" + onA, "DataSet {}" + onA}));
    // (a's own data and b's name come from two senders, so in either order)
    std::sort(linkA.calls.begin(), linkA.calls.end());
    EXPECT_EQ(linkA.calls, (std::vector<std::string>{"DataSet {}" + onA,
                                                     "SetName 小華 on " + std::to_string(linkB.avatar) + " from 2"}));

    linkA.goHome();
    ASSERT_TRUE(bed.pump([&] { return a.client.roomName() == "努嚕3" && linkB.seen.empty(); }));
    EXPECT_TRUE(b.recorder.left.back().inactive);
    // Rooms 1 and 2 are still listed with nobody present. The expected order is by name, not by
    // creation, as NuTribe was made third.
    EXPECT_EQ(bed.host->roomNames(), (std::vector<std::string>{"NuTribe", "努嚕1", "努嚕2", "努嚕3"}));
}

}  // namespace
