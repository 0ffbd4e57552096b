// The link driven as the loading scene drives it, against the local game server on loopback.
#include <filesystem>

#include "engine/Engine.h"
#include "model/AppRecord.h"
#include "model/Chat_PublicInfo.h"
#include "model/Es2_savelist.h"
#include "model/JsonWriter.h"
#include "model/Mbr_Mail.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Member_Friend.h"
#include "model/QelShare.h"
#include "model/TransferInfo.h"
#include "platform/SecureRandom.h"
#include "platform/messaging/ServerAddress.h"
#include "server/GameServer.h"
#include "tests/net/FakeGameServer.h"
#include "tests/support/LocalServer.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

// Both the first server and its later replacement are built from this, so they share the data
// directory and the clock.
server::GameServerConfig serverConfig(const std::filesystem::path& dataDir, const platform::Settings& settings) {
    server::GameServerConfig c = testsupport::localServerConfig(settings, dataDir);
    c.messagingTimeoutMs = 3000;
    // The clock stands still at a moment inside the period of the gift mails below, which runs
    // from 1 December 2026 to 1 January 2027, so the result does not depend on the day the tests
    // run.
    c.clock = [] { return DateTime(2026, 12, 20, 10, 0, 0); };
    return c;
}

// Made before the link's world (the settings name the server) and gone after it.
struct ServerHolder {
    std::unique_ptr<server::GameServer> server;
};

}  // namespace

// ServerHolder has to stay the first base: bases are constructed in the order listed and destroyed
// in reverse. The server pointer must exist before LinkTest's constructor runs the lambda that
// fills it, and must outlive the link.
class EndToEnd : public ServerHolder, public LinkTest {
protected:
    EndToEnd()
        : LinkTest(false, [this](platform::Settings& settings) {
              // This runs while LinkTest is still being constructed. It already uses temp through
              // serverData(), so temp has to be ready before LinkTest calls the lambda.
              server = std::make_unique<server::GameServer>(serverConfig(serverData(), settings));
              std::string error;
              // A constructor cannot use the ASSERT macros, which return from the function, so a
              // failed start is thrown instead.
              if (!server->start(error)) throw std::runtime_error(error);
              testsupport::pointSettingsAt(settings, *server);
          }) {
        // The handle is kept so that a test can unsubscribe the loading scene's part once start-up
        // is over.
        loading = driveStartUp(*link);
    }
    // The path stays the same for the whole test, so a server started a second time finds what the
    // first one stored.
    std::filesystem::path serverData() const { return temp.path() / "server"; }

    // True means only that start-up has come to an end, well or badly: any of the four reports
    // stops the wait. Callers must then check which one it was. Old reports count too, so clear
    // them before starting again.
    bool started() {
        return pump(
            [&] {
                return reported(E::UpdateDataEvent, S::Success) || reported(E::UpdateDataEvent, S::Fail) ||
                       reported(E::InitDataEvent, S::Fail) || reported(E::QelConnect, S::Fail);
            },
            4000);
    }
    // Signs up through the link and returns the token that identifies the new player. The call
    // fills token, which is also printed when it fails; the expectation does not stop the test, so
    // callers that depend on the token check it themselves.
    std::string signUpGuest(const std::string& alias) {
        Member_DataInfo guest;
        guest.mbr_alias = alias;
        guest.mbr_sys_img = "A0";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        std::string token;
        EXPECT_TRUE(link->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) << token;
        return token;
    }
    // The log-in scene's part after a successful sign-up, and the restart at the loading scene.
    void logInWith(const std::string& token) {
        earth_sql_link::es2LoadAndSave(token);
        link->saveToken(token);
        // The failure of the first run is still in the list, and started() would take it for the
        // end of the new one.
        reports.clear();
        link->InitData();
    }

    QelEventCallBack::Subscription loading = 0;
};

TEST_F(EndToEnd, AFirstRunWithoutAnAppRecordEndsAtTheLogIn) {
    link->InitConnect();
    ASSERT_TRUE(started()) << tail(reports);
    // With no token stored, initialisation stops with this code before any member is loaded, which
    // is why the GUID below is still empty.
    EXPECT_EQ(reports.back(), (Report{E::InitDataEvent, S::Fail, "代碼：M006"})) << tail(reports);
    EXPECT_TRUE(link->CurrentMemberData.gu_id.isEmpty());
    // The packaged database was installed by the initialisation chain.
    EXPECT_TRUE(std::filesystem::exists(earth_sql::getSQLitePath()));
}

TEST_F(EndToEnd, AGuestSignsUpAndStartsThroughBothChains) {
    link->InitConnect();
    ASSERT_TRUE(started());
    // The sign-up is made after the first run has ended in its failure, just as a player would do
    // it from the log-in scene.
    const std::string token = signUpGuest("小農");
    ASSERT_FALSE(token.empty());
    logInWith(token);
    ASSERT_TRUE(started()) << tail(reports);
    // Needed besides started(), which is also true after a failure.
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << tail(reports);
    EXPECT_EQ(link->CurrentMemberData.mbr_alias, "小農");
    EXPECT_FALSE(link->CurrentMemberData.gu_id.isEmpty());

    // The loading scene leaves and the hub takes over.
    link->QelEventCallBack.remove(loading);
    earth_sql_link::photonLink();
    // The loading subscription was removed just before, so from here on the hub's handler takes
    // the events.
    EXPECT_TRUE(earth_sql_link::subscribed());

    // The member id of a new player, as the farm scene asks for it.
    reports.clear();
    link->GetMemberID();
    ASSERT_TRUE(pump([&] { return reported(E::GetMemberAuthID, S::Success); })) << tail(reports);
    EXPECT_FALSE(link->CurrentMemberData.mbr_id.empty());
    // Receiving the id also uploads the member record. Inside a room that upload reaches the
    // server and is acknowledged, whereas in the dispatcher tests it fails at once.
    EXPECT_TRUE(pump([&] { return reported(E::WriteMemberData, S::Success); }));
}

TEST_F(EndToEnd, AnUnknownTokenIsSentToTheLogIn) {
    saveAppRecord("not-a-token");
    link->InitConnect();
    ASSERT_TRUE(started());
    // A stored token the server does not know ends in the same report as no token at all.
    EXPECT_EQ(reports.back(), (Report{E::InitDataEvent, S::Fail, "代碼：M006"}));
}

TEST_F(EndToEnd, AnEventWithoutAnAnswerTimesOutAndARequestOutsideARoomFailsAtOnce) {
    const std::string token = signUpGuest("等待者");
    saveAppRecord(token);
    link->InitConnect();
    ASSERT_TRUE(started());
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << tail(reports);
    reports.clear();
    // The server has nothing to answer a deletion of farm events: it waits for no answer, but a
    // member search does.
    link->SearchFriend("no-such-member-id");
    // The result is left unchecked on purpose, because both outcomes are allowed: an answer within
    // this short wait, or none, in which case the time-out below is tested.
    pump([&] { return !reports.empty(); }, 200);
    if (reports.empty()) {
        // One step moves the engine's time past the limit, so the time-out falls due without
        // really waiting for it. The failure is reported under GetMemberData2, the number the
        // search goes by.
        engine.step(1, link->requestTimeout() + 1);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), (Report{E::GetMemberData2, S::Fail, "代碼：M002"}));
    }
    link->client()->disconnect();
    // The loss of the connection has to be noticed first. The reports are cleared after it, so the
    // exact comparison below sees only the friend request.
    pump([&] { return reported(E::QelConnect, S::Fail); });
    reports.clear();
    link->GetmemberFriend();
    EXPECT_EQ(reports, (std::vector<Report>{{E::GetMemberFriend, S::Fail, "代碼：MMAIL002"}}));
}

namespace {

// A second player beside the link: a bare messaging client that speaks the protocol itself.
struct OtherPlayer : platform::MessagingCallbacks {
    // Registers itself with its own client, so an object of this type must stay where it was made.
    // The registration is in the constructor's body, when the members that the callbacks write to
    // already exist.
    explicit OtherPlayer(const std::string& address) : client(settingsFor(address)) { client.addCallbacks(*this); }
    static platform::MessagingSettings settingsFor(const std::string& address) {
        platform::MessagingSettings s;
        auto parsed = platform::ServerAddress::parse(address);
        s.serverAddress = parsed->host;
        s.serverPort = parsed->port;
        // The application id and the server's public key come from the same settings the link
        // uses, so both players reach the same server as the same application.
        s.applicationId = platform::Services::current().settings.messagingAppId();
        s.hostPublicKey = platform::Services::current().settings.gameServerPublicKey();
        s.appVersion = "1.0.0";
        return s;
    }
    void onJoinedRoom() override { joined = true; }
    void onConnectedToMaster() override { master = true; }
    void onEvent(std::uint8_t code, const platform::EventPayload& payload, int) override {
        // Events are kept in the order they arrive until take() asks for them; nothing is handled
        // on arrival.
        events.emplace_back(code, payload);
    }
    void send(E event, const platform::EventPayload& payload) {
        client.raiseEvent(static_cast<std::uint8_t>(event), payload, {platform::Receivers::All, {0}, true});
    }
    // Removes and returns the oldest event with this number and leaves the others in place. It
    // returns nothing when there is none yet, so it can be called on every turn of a wait. The
    // payload is copied first because erasing makes the iterator invalid.
    std::optional<platform::EventPayload> take(E event) {
        for (auto it = events.begin(); it != events.end(); ++it) {
            if (it->first != static_cast<std::uint8_t>(event)) continue;
            platform::EventPayload p = it->second;
            events.erase(it);
            return p;
        }
        return std::nullopt;
    }

    platform::MessagingClient client;
    bool master = false, joined = false;
    std::vector<std::pair<std::uint8_t, platform::EventPayload>> events;
};

}  // namespace

// The link plays A, and OtherPlayer plays B by sending the raw events itself. Each part builds on
// the one before: ids, then friendship, then chat, then mail.
TEST_F(EndToEnd, TwoPlayersBefriendEachOtherChatAndSendAGift) {
    // The link's player, started and with a member id.
    const std::string tokenA = signUpGuest("甲");
    saveAppRecord(tokenA);
    link->InitConnect();
    ASSERT_TRUE(started());
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << tail(reports);
    link->QelEventCallBack.remove(loading);
    link->GetMemberID();
    ASSERT_TRUE(pump([&] { return reported(E::GetMemberAuthID, S::Success); }));
    // Copied only after the id has arrived, since the notices below are addressed with a.mbr_id.
    const Member_DataInfo a = link->CurrentMemberData;

    // The other player signs up, enters the same room and identifies itself.
    OtherPlayer b(server->gameServerAddress());
    const std::string tokenB = signUpGuest("乙");
    // pump drives the link but knows nothing of B's client, so that one is serviced by hand on
    // every turn, before the condition is tested.
    const auto serviceB = [&](const std::function<bool()>& done) {
        return pump([&] {
            b.client.service();
            return done();
        });
    };
    b.client.connectUsingSettings();
    // Joining a room is possible only after the master has been reached, so each stage is awaited
    // before the next begins.
    ASSERT_TRUE(serviceB([&] { return b.master; }));
    platform::RoomOptions options;
    options.plugins = {QelPhoton_Manager::kPluginName};
    // The name is taken from the link's own client, which puts both players into the same room.
    b.client.joinOrCreateRoom(link->client()->roomName(), options);
    ASSERT_TRUE(serviceB([&] { return b.joined; }));
    // B identifies itself step by step: the token brings the member record, the GUID in that
    // record brings the member id, and the id is then announced with SendID. Each answer is needed
    // to build the next request.
    b.send(E::GetMemberData, tokenB);
    std::optional<platform::EventPayload> answer;
    // The condition also stores the answer: take() returns nothing until the event is there, and
    // the turn that ends the wait leaves the payload in answer.
    ASSERT_TRUE(serviceB([&] { return (answer = b.take(E::GetMemberData)).has_value(); }));
    TransferInfo envelopeB;
    ASSERT_TRUE(QelShare().getTransferInfo(envelopeB, std::get<std::string>(*answer)));
    Member_DataInfo memberB;
    ASSERT_TRUE(QelShare().getTransferInfo_MemberDataInfo(memberB, envelopeB.data.at(0), nullptr));
    b.send(E::GetMemberAuthID, memberB.gu_id.toString());
    ASSERT_TRUE(serviceB([&] { return (answer = b.take(E::GetMemberAuthID)).has_value(); }));
    const std::string idB = std::get<std::string>(*answer);
    b.send(E::SendID, idB);

    // A asks B to be friends; B hears of it.
    Member_Friend mine, theirs;
    Guid::parse(platform::SecureRandom::guid(), mine.gu_id);
    mine.mbr_gu_id = a.gu_id;
    mine.mf_gu_id = memberB.gu_id;
    mine.mf_status = 0;
    Guid::parse(platform::SecureRandom::guid(), theirs.gu_id);
    theirs.mbr_gu_id = memberB.gu_id;
    theirs.mf_gu_id = a.gu_id;
    theirs.mf_status = 2;
    theirs.mf_message = "一起種田吧";
    reports.clear();
    link->AddFriend({mine, theirs}, idB);
    // The order of the two conditions matters: take() removes the event it finds, so it must not
    // run before A's report is there, or the notice would be used up on a turn that does not end
    // the wait.
    ASSERT_TRUE(serviceB([&] { return reported(E::WriteMemberFriend, S::Success) && b.take(E::NotiFriendUpdate); }))
        << tail(reports);

    // B accepts and tells A, whose friend list then holds B.
    mine.mf_status = theirs.mf_status = 1;
    // The sender's own record goes first here as well: A sent mine and then theirs, B sends them
    // the other way round.
    b.send(E::WriteMemberFriend, std::vector<std::string>{JsonWriter::write(theirs), JsonWriter::write(mine)});
    b.send(E::NotiFriendUpdate, a.mbr_id);
    // The test never asks for the list itself. The notice carries A's id, and that makes the link
    // request its friends.
    ASSERT_TRUE(serviceB([&] { return reported(E::GetMemberFriend, S::Success); })) << tail(reports);
    ASSERT_TRUE(std::any_of(holders.friends.begin(), holders.friends.end(),
                            [&](const Member_FriendInfo& f) { return f.mf_mbr_id == idB; }));

    // Public chat reaches both; B's private message reaches A and its history file.
    link->SendChat("大家好");
    // Again the report is tested first, so that B's copy is taken only on the turn that ends the
    // wait.
    ASSERT_TRUE(serviceB([&] { return reported(E::UpdatePublicChat, S::Success) && b.take(E::UpdatePublicChat); }));
    Chat_PrivateInfo note;
    note.ChatTime = DateTime(2026, 12, 20, 10, 0, 0);
    note.ChatContent = "澆水了嗎";
    // The code is made from the ids of both players, which the message also carries in its From
    // and To fields together with their aliases.
    note.ChatCode = Chat_PrivateInfo::ChatCodeOf(idB, a.mbr_id);
    note.From_MemberID = idB;
    note.From_MemberAlias = "乙";
    note.To_MemberID = a.mbr_id;
    note.To_MemberAlias = "甲";
    b.send(E::UpdateFriendChat, JsonWriter::write(note));
    ASSERT_TRUE(serviceB([&] { return reported(E::UpdateFriendChat, S::Success); })) << tail(reports);
    ASSERT_FALSE(holders.chats.empty());
    EXPECT_EQ(holders.chats.back().ChatContent, "澆水了嗎");
    EXPECT_TRUE(std::filesystem::exists(link->chatHistoryPath()));

    // A gift mail from B: the notice makes A fetch its mailbox.
    Mbr_Mail gift;
    // The mail names its receiver by GUID, while the notice that follows uses the member id.
    gift.MbrMailMain.mbr_gu_id = a.gu_id;
    gift.MbrMailMain.mmm_type = 2;
    gift.MbrMailMain.mmm_subject = "來自乙的禮物";
    // The period must contain the server's fixed time of 20 December 2026.
    gift.MbrMailMain.mmm_start = DateTime(2026, 12, 1, 0, 0, 0);
    gift.MbrMailMain.mmm_end = DateTime(2027, 1, 1, 0, 0, 0);
    b.send(E::WriteMemberMail, JsonWriter::write(gift));
    b.send(E::NoticeMemberMailUpdate, a.mbr_id);
    // The mailbox is filled by the answer to the link's own request, so waiting for it covers the
    // notice, the request and the answer together.
    ASSERT_TRUE(serviceB([&] { return !earth_sql::pubMemberMail.empty(); })) << tail(reports);
    EXPECT_EQ(earth_sql::pubMemberMail.front().MbrMailMain.mmm_subject, "來自乙的禮物");
}

// Sets up one item of each kind, stops the server, empties what the link holds, starts a new
// server on the same data and then checks that every item has come back.
TEST_F(EndToEnd, AfterTheServerDropsTheConnectionTheReentryRefreshBringsBackThePlayersOwnData) {
    const std::string tokenA = signUpGuest("重連者");
    saveAppRecord(tokenA);
    link->InitConnect();
    ASSERT_TRUE(started());
    ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success)) << tail(reports);
    link->QelEventCallBack.remove(loading);
    // The hub must be subscribed before the connection is lost, since the wait for the
    // reconnection below is measured with its delay.
    earth_sql_link::photonLink();
    link->GetMemberID();
    ASSERT_TRUE(pump([&] { return reported(E::GetMemberAuthID, S::Success); }));
    const Member_DataInfo a = link->CurrentMemberData;

    // What the refresh should bring back: a friend, its private message and its mail, and the
    // player's public chat line.
    OtherPlayer b(server->gameServerAddress());
    // B's client has to be serviced by hand here too; plain pump calls move only the link.
    const auto serviceB = [&](const std::function<bool()>& done) {
        return pump([&] {
            b.client.service();
            return done();
        });
    };
    const std::string tokenB = signUpGuest("友");
    b.client.connectUsingSettings();
    ASSERT_TRUE(serviceB([&] { return b.master; }));
    platform::RoomOptions options;
    options.plugins = {QelPhoton_Manager::kPluginName};
    b.client.joinOrCreateRoom(link->client()->roomName(), options);
    ASSERT_TRUE(serviceB([&] { return b.joined; }));
    // The same steps as in the test before: token, member record, member id, announcement.
    b.send(E::GetMemberData, tokenB);
    std::optional<platform::EventPayload> answer;
    ASSERT_TRUE(serviceB([&] { return (answer = b.take(E::GetMemberData)).has_value(); }));
    TransferInfo envelopeB;
    ASSERT_TRUE(QelShare().getTransferInfo(envelopeB, std::get<std::string>(*answer)));
    Member_DataInfo memberB;
    ASSERT_TRUE(QelShare().getTransferInfo_MemberDataInfo(memberB, envelopeB.data.at(0), nullptr));
    b.send(E::GetMemberAuthID, memberB.gu_id.toString());
    ASSERT_TRUE(serviceB([&] { return (answer = b.take(E::GetMemberAuthID)).has_value(); }));
    const std::string idB = std::get<std::string>(*answer);
    b.send(E::SendID, idB);

    Member_Friend mine, theirs;
    Guid::parse(platform::SecureRandom::guid(), mine.gu_id);
    mine.mbr_gu_id = a.gu_id;
    mine.mf_gu_id = memberB.gu_id;
    Guid::parse(platform::SecureRandom::guid(), theirs.gu_id);
    theirs.mbr_gu_id = memberB.gu_id;
    theirs.mf_gu_id = a.gu_id;
    mine.mf_status = 0;
    theirs.mf_status = 2;
    link->AddFriend({mine, theirs}, idB);
    // Only the acknowledgement to the link matters here. B's copy of the notice is not looked for,
    // so B need not be serviced.
    ASSERT_TRUE(pump([&] { return reported(E::WriteMemberFriend, S::Success); })) << tail(reports);
    mine.mf_status = theirs.mf_status = 1;
    b.send(E::WriteMemberFriend, std::vector<std::string>{JsonWriter::write(theirs), JsonWriter::write(mine)});
    b.send(E::NotiFriendUpdate, a.mbr_id);
    ASSERT_TRUE(serviceB([&] { return reported(E::GetMemberFriend, S::Success); })) << tail(reports);
    Chat_PrivateInfo note;
    note.ChatTime = DateTime(2026, 12, 20, 10, 0, 0);
    note.ChatContent = "澆水了嗎";
    note.ChatCode = Chat_PrivateInfo::ChatCodeOf(idB, a.mbr_id);
    note.From_MemberID = idB;
    note.From_MemberAlias = "友";
    note.To_MemberID = a.mbr_id;
    note.To_MemberAlias = "重連者";
    b.send(E::UpdateFriendChat, JsonWriter::write(note));
    Mbr_Mail gift;
    gift.MbrMailMain.mbr_gu_id = a.gu_id;
    gift.MbrMailMain.mmm_type = 2;
    gift.MbrMailMain.mmm_subject = "來自友的禮物";
    gift.MbrMailMain.mmm_start = DateTime(2026, 12, 1, 0, 0, 0);
    gift.MbrMailMain.mmm_end = DateTime(2027, 1, 1, 0, 0, 0);
    b.send(E::WriteMemberMail, JsonWriter::write(gift));
    b.send(E::NoticeMemberMailUpdate, a.mbr_id);
    ASSERT_TRUE(serviceB([&] { return !earth_sql::pubMemberMail.empty(); })) << "mail " << tail(reports);
    link->SendChat("大家好");
    ASSERT_TRUE(pump([&] { return reported(E::UpdatePublicChat, S::Success); }));
    earth_sql::ReConnect = true;  // a farm scene has started

    // The server goes away and comes back on the same ports; what the refresh fills is emptied.
    const auto messagingPort = server->messagingPort();
    const auto webPort = server->webPort();
    server.reset();
    // The link must have noticed the loss before the lists are emptied and the new server starts.
    ASSERT_TRUE(pump([&] { return reported(E::QelConnect, S::Fail); }));
    // (The friend list stays: the private history keeps only messages of known friends.)
    holders.players.clear();
    // Emptied so that whatever the checks find later can only have come from the refresh.
    holders.chats.clear();
    holders.publicChats.clear();
    earth_sql::pubMemberMail.clear();
    earth_sql::pubSysMail.clear();
    auto config = serverConfig(serverData(), platform::Services::current().settings);
    // The settings still name the old ports, so the link finds the new server without being told
    // anything.
    config.messagingPort = messagingPort;
    config.webPort = webPort;
    server = std::make_unique<server::GameServer>(config);
    std::string error;
    ASSERT_TRUE(server->start(error)) << error;

    // Drops the reports from before the loss, so that the success awaited next belongs to the new
    // connection and the failures looked for at the end to the refresh.
    reports.clear();
    // One attempt may come too early or fail, so up to 50 turns are allowed. Each moves the
    // engine's time on by the whole delay, which makes a retry due without real waiting, and then
    // gives the network a short while to answer.
    for (int i = 0; i < 50 && !reported(E::QelConnect, S::Success); ++i) {
        engine.step(1, earth_sql_link::kReconnectDelay);
        pump([&] { return reported(E::QelConnect, S::Success); }, 100);
    }
    ASSERT_TRUE(reported(E::QelConnect, S::Success)) << tail(reports);
    // Re-entering the room sends the id (104) and asks for both chat histories (109, 110), both
    // mailboxes (79, 78) and the friends (28), naming the player by id or GUID alone: the new
    // session is known by the token of its hello, so each is answered with the player's data.
    const auto has = [](const auto& list, const auto& match) { return std::any_of(list.begin(), list.end(), match); };
    // Looks at the text of the report rather than at holders.friends: that list was not emptied,
    // so finding B in it would prove nothing.
    const auto friendBack = [&] {
        return has(reports, [&](const Report& r) {
            return r.event == E::GetMemberFriend && r.status == S::Success && r.text.find(idB) != std::string::npos;
        });
    };
    const auto messageBack = [&] {
        return has(holders.chats, [](const Chat_PrivateInfo& c) { return c.ChatContent == "澆水了嗎"; });
    };
    const auto lineBack = [&] {
        return has(holders.publicChats, [](const Chat_PublicInfo& c) { return c.ChatContent == "大家好"; });
    };
    const auto mailBack = [&] {
        return has(earth_sql::pubMemberMail,
                   [](const Mbr_Mail& m) { return m.MbrMailMain.mmm_subject == "來自友的禮物"; });
    };
    const auto systemMailBack = [&] { return !earth_sql::pubSysMail.empty(); };
    // The result is not checked here, so that when something is missing the separate expectations
    // below name the event number that did not bring its data back.
    pump([&] { return friendBack() && messageBack() && lineBack() && mailBack() && systemMailBack(); });
    EXPECT_TRUE(friendBack()) << "28";
    EXPECT_TRUE(messageBack()) << "110";
    EXPECT_TRUE(lineBack()) << "109";
    EXPECT_TRUE(mailBack()) << "79";
    EXPECT_TRUE(systemMailBack()) << "78";
    // The id announcement was taken: the server's list of who is online names the player.
    EXPECT_TRUE(pump([&] { return has(holders.players, [&](const std::string& id) { return id == a.mbr_id; }); }));
    // Data that came back does not rule out a failure beside it, so each request raised on
    // re-entry is also checked for a failed report.
    for (const E e : {E::UpdateDataEvent, E::SendID, E::InitChatRecord, E::FriendChatRecord, E::GetMemberMail,
                      E::GetSysMail, E::GetMemberFriend})
        EXPECT_FALSE(reported(e, S::Fail)) << static_cast<int>(e) << " " << tail(reports);
}
