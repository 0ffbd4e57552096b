/*
 * Checks the shared objects of a room and the remote calls made on them. A client creates an
 * object and gets its id at once; the host tells the others, gives it to newcomers and removes it
 * when the owner leaves. Remote calls name an object, and the host decides by its owner and by the
 * call's rule whether to pass them on. It also stamps the sender and, for calls that carry a
 * speaker, the speaker's object, so receivers need not believe what the caller wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/server/MessagingTestbed.h"

namespace {

using platform::RemoteCallArgument;
using platform::RemoteCallTarget;
using testbed::Testbed;

TEST(HostObjects, ObjectsReachEveryoneAndGoWithTheirOwner) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    const auto avatar = a.client.instantiate("PlayerBody/3", {1.5f, -2.0f, 0.0f});
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(avatar->ownerActor, 1);
    // Ids are built from the actor number: actor 1's first object is 1 * 1000 + 1 = 1001.
    EXPECT_EQ(avatar->id, 1001);
    ASSERT_TRUE(bed.pump([&] { return b.recorder.created.size() == 1; }));
    EXPECT_EQ(b.recorder.created[0], *avatar);
    // The creator has the object from the return value and gets no created event for it.
    EXPECT_TRUE(a.recorder.created.empty());

    // A newcomer is given the objects already there, after its own join.
    auto& c = bed.clientInRoom("NuTribe");
    ASSERT_TRUE(bed.pump([&] { return c.recorder.created.size() == 1; }));
    EXPECT_EQ(c.recorder.created[0], *avatar);
    const auto joined = std::find(c.recorder.order.begin(), c.recorder.order.end(), "joined");
    // The object must directly follow the newcomer's own join, so a client can count on being in
    // the room when objects arrive.
    EXPECT_EQ(*(joined + 1), "objectCreated");
    ASSERT_NE(c.client.findObject(avatar->id), nullptr);

    ASSERT_TRUE(a.client.leaveRoom());
    ASSERT_TRUE(bed.pump([&] { return b.recorder.destroyed.size() == 1 && c.recorder.destroyed.size() == 1; }));
    EXPECT_EQ(b.recorder.destroyed[0], avatar->id);
    EXPECT_EQ(c.client.findObject(avatar->id), nullptr);

    // Disconnecting takes the objects too.
    const auto other = b.client.instantiate("PlayerBody/1", {0, 0, 0});
    ASSERT_TRUE(bed.pump([&] { return c.recorder.created.size() == 2; }));
    b.client.disconnect();
    ASSERT_TRUE(bed.pump([&] { return c.recorder.destroyed.size() == 2; }));
    EXPECT_EQ(c.recorder.destroyed[1], other->id);
}

TEST(HostObjects, RemoteCallsCarryTheSenderAndRespectOwnership) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    const auto mine = a.client.instantiate("PlayerBody/3", {0, 0, 0});
    const auto theirs = b.client.instantiate("PlayerBody/2", {0, 0, 0});
    // Both sides must know both objects before the calls start, or a call could arrive for an
    // object its receiver does not have.
    ASSERT_TRUE(bed.pump([&] { return a.recorder.created.size() == 1 && b.recorder.created.size() == 1; }));

    const std::vector<RemoteCallArgument> name = {std::string("阿明"), std::string("m_skin_3")};
    ASSERT_TRUE(a.client.remoteCall(mine->id, "SetName", RemoteCallTarget::Others, name));
    const std::vector<RemoteCallArgument> data = {std::string("{}"), std::string("[]"), std::string("A0001")};
    ASSERT_TRUE(a.client.remoteCall(mine->id, "DataSet", RemoteCallTarget::All, data));
    ASSERT_TRUE(a.client.remoteCall(mine->id, "AniSet", RemoteCallTarget::Others, {0.75, -0.21739}));
    // Not b's object: refused.
    ASSERT_TRUE(b.client.remoteCall(mine->id, "SetName", RemoteCallTarget::All, name));
    // b receives the three calls a made. a receives just DataSet, since All includes the caller
    // and Others does not.
    ASSERT_TRUE(bed.pump([&] { return b.recorder.calls.size() == 3 && a.recorder.calls.size() == 1; }));
    bed.settle();

    ASSERT_EQ(b.recorder.calls.size(), 3u);
    EXPECT_EQ(b.recorder.calls[0].method, "SetName");
    EXPECT_EQ(b.recorder.calls[0].object, mine->id);
    EXPECT_EQ(b.recorder.calls[0].arguments, name);
    EXPECT_EQ(b.recorder.calls[1].method, "DataSet");
    EXPECT_EQ(b.recorder.calls[2].arguments, (std::vector<RemoteCallArgument>{0.75, -0.21739}));
    for (const auto& call : b.recorder.calls) EXPECT_EQ(call.sender, 1);
    ASSERT_EQ(a.recorder.calls.size(), 1u);
    EXPECT_EQ(a.recorder.calls[0].method, "DataSet");
    EXPECT_EQ(a.recorder.calls[0].sender, 1);
    EXPECT_EQ(theirs->ownerActor, 2);
}

TEST(HostObjects, SpeechNamesTheRealSpeaker) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    const auto aAvatar = a.client.instantiate("PlayerBody/3", {0, 0, 0});
    const auto bAvatar = b.client.instantiate("PlayerBody/2", {0, 0, 0});
    ASSERT_TRUE(bed.pump([&] { return a.recorder.created.size() == 1 && b.recorder.created.size() == 1; }));

    // b tries to put words in a's mouth by naming a's avatar as the speaker.
    const std::vector<RemoteCallArgument> speech = {1.0, 2.3, 0.0, std::string("你好"),
                                                    static_cast<double>(aAvatar->id)};
    ASSERT_TRUE(b.client.remoteCall(bAvatar->id, "SendText", RemoteCallTarget::All, speech));
    ASSERT_TRUE(bed.pump([&] { return a.recorder.calls.size() == 1 && b.recorder.calls.size() == 1; }));
    for (const auto* recorder : {&a.recorder, &b.recorder}) {
        const auto& call = recorder->calls[0];
        EXPECT_EQ(call.sender, 2);
        EXPECT_EQ(call.arguments[3], RemoteCallArgument(std::string("你好")));
        EXPECT_EQ(call.arguments[4], RemoteCallArgument(static_cast<double>(bAvatar->id)));
    }

    // Speaking through another's avatar is refused, and so is a forged object id.
    b.client.remoteCall(aAvatar->id, "SendText", RemoteCallTarget::All, speech);
    b.client.remoteCall(4242, "SetName", RemoteCallTarget::All, {});
    bed.settle();
    EXPECT_EQ(a.recorder.calls.size(), 1u);
}

TEST(HostObjects, OpenCallsAreAcceptedFromAnyoneAndSpeakForTheSender) {
    server::HostConfig config;
    // The rule lets a client call Knock on an object it does not own, and has the host overwrite
    // argument 0 with an object of the caller.
    config.remoteCallRules = {server::RemoteCallRule{"Knock", true, 0}};
    Testbed bed(config);
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    const auto door = a.client.instantiate("House/Door", {0, 0, 0});
    ASSERT_TRUE(bed.pump([&] { return b.recorder.created.size() == 1; }));
    // b owns nothing yet, so it has no one to speak as.
    b.client.remoteCall(door->id, "Knock", RemoteCallTarget::All, {0.0});
    bed.settle();
    EXPECT_TRUE(a.recorder.calls.empty());

    const auto bAvatar = b.client.instantiate("PlayerBody/2", {0, 0, 0});
    // Sent right after the instantiate, without waiting: it relies on the host taking one client's
    // messages in the order they were sent. The 0.0 arrives as 2001, the id of b's avatar, while
    // the call's object is still a's door.
    b.client.remoteCall(door->id, "Knock", RemoteCallTarget::All, {0.0});
    ASSERT_TRUE(bed.pump([&] { return a.recorder.calls.size() == 1; }));
    EXPECT_EQ(a.recorder.calls[0].object, door->id);
    EXPECT_EQ(a.recorder.calls[0].arguments[0], RemoteCallArgument(static_cast<double>(bAvatar->id)));
}

// Both ids are known before anything is pumped, so the client picks them without asking the host.
// Separate ranges per actor keep two clients from picking the same one: b is actor 2 and counts
// from 2001.
TEST(HostObjects, EachClientNamesObjectsInItsOwnRange) {
    Testbed bed;
    auto& a = bed.clientInRoom("NuTribe");
    auto& b = bed.clientInRoom("NuTribe");
    const auto first = b.client.instantiate("PlayerBody/1", {0, 0, 0});
    const auto second = b.client.instantiate("PlayerBody/1", {0, 0, 0});
    EXPECT_EQ(first->id, 2001);
    EXPECT_EQ(second->id, 2002);
    ASSERT_TRUE(bed.pump([&] { return a.recorder.created.size() == 2; }));
    EXPECT_EQ(a.recorder.created[1].ownerActor, 2);
}

}  // namespace
