// Two players on one local game server: the game's player B, and A, a game client that speaks
// the events as the game does. A finds B and invites; B accepts in the friend list; they chat in
// public and privately (B's unread badges, then read); A sends B a gift that reaches B's
// mailbox. A third player C cannot pass a line off as A's, nor write to B privately.
#include <algorithm>
#include <set>

#include "engine/ui/InputField.h"
#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/JsonReader.h"
#include "model/Mbr_Mail.h"
#include "model/Member_Friend.h"
#include "model/TransferInfo.h"
#include "platform/SecureRandom.h"
#include "social/ChatBox.h"
#include "social/Friend_Icon.h"
#include "social/InviteYou.h"
#include "social/OtherSay.h"
#include "social/UI_BigChatBox.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/YourFriend.h"
#include "tests/farm/RoundTripFixture.h"
#include "tests/server/MessagingTestbed.h"
#include "ui/animation_evnt.h"

namespace {

using farmtest::E;
using farmtest::S;

// A client of the local server without the game around it.
class Player {
public:
    Player(const server::GameServer& server, const std::string& appId)
        : peer_(server.messagingPort(), server.publicKey(), 3000, appId) {}

    platform::MessagingClient& client() { return peer_.client; }
    void service() { peer_.client.service(); }
    void send(E event, const platform::EventPayload& payload) {
        peer_.client.raiseEvent(static_cast<std::uint8_t>(event), payload, {platform::Receivers::All, {0}, true});
        peer_.client.service();
    }
    // The events of this number that came, in order, once at least `n` have (or after 5 s).
    std::vector<platform::EventPayload> heard(E event, std::size_t n = 1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::vector<platform::EventPayload> out;
        for (;;) {
            service();
            out.clear();
            for (const auto& e : peer_.recorder.events)
                if (e.code == static_cast<std::uint8_t>(event)) out.push_back(e.payload);
            if (out.size() >= n || std::chrono::steady_clock::now() > deadline) return out;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // How many of this number came so far.
    std::size_t count(E event) {
        service();
        return static_cast<std::size_t>(
            std::count_if(peer_.recorder.events.begin(), peer_.recorder.events.end(),
                          [&](const auto& e) { return e.code == static_cast<int>(event); }));
    }
    platform::EventPayload request(E event, const platform::EventPayload& payload) {
        const std::size_t before = heard(event, 0).size();
        send(event, payload);
        auto all = heard(event, before + 1);
        return all.size() > before ? all.back() : platform::EventPayload();
    }
    bool enter() {
        peer_.client.connectUsingSettings();
        if (!waitFor([&] { return peer_.client.state() == platform::ClientState::ConnectedToMaster; })) return false;
        platform::RoomOptions options;
        options.plugins = {QelPhoton_Manager::kPluginName};
        peer_.client.joinOrCreateRoom("努嚕" + platform::SecureRandom::guid(), options);
        return waitFor([&] { return peer_.recorder.count("joined") > 0; });
    }
    // Logged in with the token, given a member id and announced, as the game's start-up does.
    bool logIn(const std::string& token) {
        auto answer = request(E::GetMemberData, token);
        TransferInfo envelope;
        std::vector<std::string> errors;
        const auto* text = std::get_if<std::string>(&answer);
        if (!text || !JsonReader::read(*text, envelope, errors).record || envelope.data.size() != 1) return false;
        if (!JsonReader::read(envelope.data[0], member, errors).record) return false;
        auto id = request(E::GetMemberAuthID, member.gu_id.toString());
        if (const auto* t = std::get_if<std::string>(&id)) member.mbr_id = *t;
        send(E::SendID, member.mbr_id);
        return !member.mbr_id.empty();
    }

    Member_DataInfo member;

private:
    bool waitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    testbed::TestClient peer_;
};

template <class T> std::optional<T> recordOf(const platform::EventPayload& payload) {
    const auto* text = std::get_if<std::string>(&payload);
    T record;
    std::vector<std::string> errors;
    if (!text || !JsonReader::read(*text, record, errors).record) return std::nullopt;
    return record;
}

std::string linkRow(const Guid& owner, const Guid& other, int status, const std::string& message = "") {
    Member_Friend f;
    f.mbr_gu_id = owner;
    f.mf_gu_id = other;
    f.mf_status = status;
    f.mf_message = message;
    return JsonWriter::write(f);
}

}  // namespace

class FriendsEndToEnd : public farmtest::RoundTripTest {
protected:
    // Frames of the game, the other players serviced between them.
    bool play(const std::function<bool()>& done, int maxFrames = 2000) {
        return testsupport::pumpInRealTime(eng, done, maxFrames, 1.0 / 60, [this] {
            for (auto& p : others) p->service();
        });
    }
    Player& player(const std::string& alias) {
        Member_DataInfo guest;
        guest.mbr_alias = alias;
        guest.mbr_sys_img = "A5";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        std::string token;
        EXPECT_TRUE(link->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) << token;
        others.push_back(std::make_unique<Player>(*server, platform::Services::current().settings.messagingAppId()));
        Player& p = *others.back();
        EXPECT_TRUE(p.enter());
        EXPECT_TRUE(p.logIn(token));
        return p;
    }
    engine::GameObject* find(const std::string& name) { return engine::GameObject::find(name); }
    std::string friendBadge() {
        auto* icon = find("friend_button")->getComponent<Friend_Icon>();
        return icon->Count->activeSelf() ? icon->Count_text->text : std::string("hidden");
    }
    std::vector<std::unique_ptr<Player>> others;
};

TEST_F(FriendsEndToEnd, TwoPlayersBefriendChatAndGiveWhileAThirdCannotForgeALine) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    // B asks for a member id, as the profile card does, and is then announced.
    link->GetMemberID();
    ASSERT_TRUE(play([&] { return !link->CurrentMemberData.mbr_id.empty(); }));
    const Member_DataInfo b = link->CurrentMemberData;
    Player& a = player("阿甲");
    Player& c = player("阿丙");
    ASSERT_FALSE(HasFatalFailure());

    // A finds B by id and invites.
    auto found = a.request(E::GetMemberData2, b.mbr_id);
    ASSERT_TRUE(std::holds_alternative<std::string>(found));
    EXPECT_NE(std::get<std::string>(found).find(b.gu_id.toString()), std::string::npos);
    a.send(E::WriteMemberFriend, std::vector<std::string>{linkRow(a.member.gu_id, b.gu_id, 0),
                                                          linkRow(b.gu_id, a.member.gu_id, 2, "一起種田吧")});
    a.heard(E::WriteMemberFriend);
    a.send(E::NotiFriendUpdate, b.mbr_id);
    ASSERT_TRUE(play([&] { return friendBadge() == "1"; })) << "the invitation on the farm's friend button";

    // B opens the friend list from the farm and accepts.
    find("friend_button")->getComponent<animation_evnt>()->InsUI_FriendList();
    eng.step(2);
    engine::GameObject* list = find("UI_FriendList(Clone)");
    ASSERT_NE(list, nullptr);
    InviteYou* invitation = list->getComponentInChildren<InviteYou>();
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->ID, a.member.mbr_id);
    invitation->Agree();
    ASSERT_TRUE(play([&] { return list->getComponentInChildren<YourFriend>() != nullptr; }));
    EXPECT_EQ(list->getComponentInChildren<InviteYou>(), nullptr);
    EXPECT_EQ(friendBadge(), "hidden");
    ASSERT_TRUE(play([&] { return a.count(E::NotiFriendUpdate) >= 1; })) << "A is told";
    const auto rowsOfA = std::get<std::vector<std::string>>(a.request(E::GetMemberFriend, a.member.gu_id.toString()));
    ASSERT_EQ(rowsOfA.size(), 1u);
    EXPECT_NE(rowsOfA[0].find("\"mf_status\":1"), std::string::npos);

    // Public chat: B writes in the large window, A hears it; A answers, B sees it.
    find("ChatBox")->getComponent<ChatBox>()->IconClinck();
    eng.step(2);
    auto* big = find("UI_BigChatBox(Clone)")->getComponent<UI_BigChatBox>();
    big->InputText->setText("大家好");
    big->SendChatText();
    ASSERT_TRUE(play([&] { return a.count(E::UpdatePublicChat) >= 1; }));
    auto lineOfB = recordOf<Chat_PublicInfo>(a.heard(E::UpdatePublicChat).back());
    ASSERT_TRUE(lineOfB);
    EXPECT_EQ(lineOfB->MemberID, b.mbr_id);
    EXPECT_EQ(lineOfB->ChatContent, "大家好");
    Chat_PublicInfo hello;
    hello.ChatContent = "B 你好";
    a.send(E::UpdatePublicChat, JsonWriter::write(hello));
    ASSERT_TRUE(play([&] { return big->getComponentInChildren<OtherSay>() != nullptr; }));
    EXPECT_EQ(big->getComponentInChildren<OtherSay>()->SaveID, a.member.mbr_id);
    EXPECT_EQ(ChatBox::chatInfos.back().ChatContent, "B 你好");

    // C passes a line off as A's: it arrives as C's.
    Chat_PublicInfo forged;
    forged.MemberID = a.member.mbr_id;
    forged.MemberAlias = a.member.mbr_alias;
    forged.ChatContent = "我是阿甲";
    c.send(E::UpdatePublicChat, JsonWriter::write(forged));
    ASSERT_TRUE(play([&] { return ChatBox::chatInfos.back().ChatContent == "我是阿甲"; }));
    EXPECT_EQ(ChatBox::chatInfos.back().MemberID, c.member.mbr_id);
    EXPECT_EQ(ChatBox::chatInfos.back().MemberAlias, "阿丙");
    // Nor can C write to B privately as A, or make itself B's friend.
    Chat_PrivateInfo fake;
    fake.From_MemberID = a.member.mbr_id;
    fake.To_MemberID = b.mbr_id;
    fake.ChatContent = "假的";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.request(E::UpdateFriendChat, JsonWriter::write(fake))));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        c.request(E::WriteMemberFriend,
                  std::vector<std::string>{linkRow(c.member.gu_id, b.gu_id, 1), linkRow(b.gu_id, c.member.gu_id, 1)})));

    // Private chat: A writes, B's badges count it, B reads and answers.
    Chat_PrivateInfo note;
    note.To_MemberID = b.mbr_id;
    note.ChatContent = "悄悄話";
    a.send(E::UpdateFriendChat, JsonWriter::write(note));
    ASSERT_TRUE(play([&] { return friendBadge() == "1"; })) << "the unread message on the farm's button";
    YourFriend* row = list->getComponentInChildren<YourFriend>();
    eng.step();
    ASSERT_TRUE(row->NotiCount->activeSelf());
    EXPECT_EQ(row->CountText->text, "1");
    EXPECT_TRUE(std::none_of(UI_FriendChat::friendChats.begin(), UI_FriendChat::friendChats.end(),
                             [](const Chat_PrivateInfo& m) { return m.ChatContent == "假的"; }));
    row->ChatButton();
    eng.step(2);
    auto* chat = find("UI_FriendChat(Clone)")->getComponent<UI_FriendChat>();
    eng.step();
    EXPECT_EQ(friendBadge(), "hidden");
    EXPECT_FALSE(row->NotiCount->activeSelf());
    chat->InputText->setText("收到");
    chat->SendChatText();
    ASSERT_TRUE(play([&] { return a.count(E::UpdateFriendChat) >= 2; }));
    auto answer = recordOf<Chat_PrivateInfo>(a.heard(E::UpdateFriendChat, 2).back());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->From_MemberID, b.mbr_id);
    EXPECT_EQ(answer->ChatContent, "收到");
    ASSERT_TRUE(play([&] { return chat->TextView->transform()->childCount() == 2; })) << "B's own line, pushed back";
    EXPECT_EQ(friendBadge(), "hidden");

    // A gift from A reaches B's mailbox, from A whatever A's game claims.
    Mbr_Mail gift;
    gift.MbrMailMain.mbr_gu_id = b.gu_id;
    gift.MbrMailMain.from_gu_id = c.member.gu_id;
    gift.MbrMailMain.mmm_type = 2;
    Mbr_Mail_Sub beans;
    beans.mms_item = "coin_farm";
    beans.mms_item_count = 30;
    gift.MbrMailSubList.push_back(beans);
    std::string error;
    ASSERT_TRUE(testsupport::keepBalances(temp.path() / "server", a.member.gu_id, 0, 30, error)) << "A's beans";
    a.send(E::WriteMemberMail, JsonWriter::write(gift));
    a.heard(E::WriteMemberMail);
    a.send(E::NoticeMemberMailUpdate, b.mbr_id);
    ASSERT_TRUE(play([&] { return !earth_sql::pubMemberMail.empty(); }));
    EXPECT_EQ(earth_sql::pubMemberMail[0].MbrMailMain.from_gu_id, a.member.gu_id);
    EXPECT_EQ(earth_sql::pubMemberMail[0].MbrMailSubList.at(0).mms_item_count, 30);
    // C, no friend of B, cannot send one.
    gift.MbrMailMain.from_gu_id = a.member.gu_id;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.request(E::WriteMemberMail, JsonWriter::write(gift))));
}
