// Private chat and the badges: the merge with the history file, read marks across a restart,
// new messages in an open window, the offline notice, and the counts on the friend button and
// on a friend's row.
#include <filesystem>
#include <fstream>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "model/Chat_PrivateInfo.h"
#include "social/Friend_Icon.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/YourFriend.h"
#include "tests/social/SocialFixture.h"

using namespace socialtest;

namespace {

// Drives private chat by feeding server events through receive and then looking in three places:
// the JSON-lines file named after the player's id, the static UI_FriendChat::friendChats, and the
// texts on screen. The fixture logs in as 1001 with one friend, 2002, and one open invitation from
// 3003, so the button starts at 1 before any message counts. A restart is played by clearing
// friendChats while the file stays. Badges are read after a frame has run, since the components
// refresh them there.
Chat_PrivateInfo message(const std::string& from, const std::string& to, const std::string& text, int minute = 0) {
    Chat_PrivateInfo m;
    m.ChatTime = DateTime(2024, 3, 1, 8, minute, 0);
    m.ChatContent = text;
    m.ChatCode = Chat_PrivateInfo::ChatCodeOf(from, to);
    m.From_MemberID = from;
    m.From_MemberAlias = "玩家" + from;
    m.To_MemberID = to;
    m.To_MemberAlias = "玩家" + to;
    return m;
}

std::string lines(const std::vector<Chat_PrivateInfo>& messages) {
    std::string out;
    for (const auto& m : messages) out += JsonWriter::write(m) + "\n";
    return out;
}

// Status 1 is a friend and 2 an invitation waiting for the player's answer. The fixture calls this
// with 2 and then changes id and name to make 阿丙.
Member_FriendInfo buddy(int status = 1) {
    Member_FriendInfo f;
    f.mf_status = status;
    f.mf_mbr_id = "2002";
    f.mf_mbr_alias = "阿乙";
    f.mf_mbr_sys_img = "A2";
    f.mf_gu_id = guidOf("bbbbbbbb-0000-0000-0000-000000002002");
    return f;
}

}  // namespace

class PrivateChat : public SocialTest {
protected:
    // Count is assigned before the first step. Count_text, which buttonBadge reads, is not set
    // here, so the icon has to find the Text under Count by itself.
    PrivateChat() {
        link->CurrentMemberData.mbr_id = "1001";
        UI_FriendList::GetFriends = {buddy(), buddy(2)};
        UI_FriendList::GetFriends[1].mf_mbr_id = "3003";
        UI_FriendList::GetFriends[1].mf_mbr_alias = "阿丙";
        badge = engine::GameObject::createRect("friend_button");
        engine::GameObject* count = engine::GameObject::createRect("Count", badge->transform());
        engine::GameObject::createRect("text", count->transform())->addComponent<engine::Text>();
        icon = badge->addComponent<Friend_Icon>();
        icon->Count = count;
        engine.step();
    }
    std::filesystem::path file() const { return platform::Services::current().folders.persistentData() / "1001"; }
    // Reads the file afresh on each call, so it shows what was really written and not what memory
    // holds. A line that does not parse is skipped, and a file that cannot be opened gives an
    // empty list.
    std::vector<Chat_PrivateInfo> stored() const {
        std::ifstream in(file());
        std::vector<Chat_PrivateInfo> out;
        for (std::string l; std::getline(in, l);) {
            JsonSettings settings;
            Chat_PrivateInfo m;
            if (settings.readRecord(l, m)) out.push_back(m);
        }
        return out;
    }
    // The button badge: shown and its number, or hidden.
    std::string buttonBadge() {
        // Runs a frame first, so that changes made since the last one reach the badge.
        engine.step();
        return icon->Count->activeSelf() ? icon->Count_text->text : std::string("hidden");
    }
    // FriendInfo is set between creating the window and its first frame, so the window knows whose
    // conversation to show when it starts.
    UI_FriendChat* openChat() {
        engine::GameObject* g = earth_sql::InsUI("ui/UI_FriendChat", true);
        auto* chat = g->getComponent<UI_FriendChat>();
        chat->FriendInfo = buddy();
        engine.step();
        return chat;
    }
    // Gives one "name:text" entry per line, top to bottom. The name is that of the cloned
    // template, so it tells the friend's lines (OtherSay) from the player's own (PlayerSay).
    std::vector<std::string> shown(UI_FriendChat& chat) {
        std::vector<std::string> out;
        for (int i = 0; i < chat.TextView->transform()->childCount(); ++i) {
            engine::GameObject* g = chat.TextView->transform()->child(i)->gameObject();
            out.push_back(g->name() + ":" + textAt(*g, "Content"));
        }
        return out;
    }
    engine::GameObject* badge = nullptr;
    Friend_Icon* icon = nullptr;
};

TEST_F(PrivateChat, ReadMarksSurviveARestartAndNewMessagesComeInUnread) {
    // The first record on a device without a file makes the file; the friend's line keeps the
    // server's read mark (it was read on another device), the player's own line is read.
    Chat_PrivateInfo seen = message("2002", "1001", "在嗎", 1);
    seen.Read = true;
    const std::vector<Chat_PrivateInfo> first = {seen, message("1001", "2002", "在", 2)};
    receive(E::FriendChatRecord, lines(first));
    EXPECT_EQ(buttonBadge(), "1") << "the invitation of 阿丙 only";
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_TRUE(stored()[0].Read);

    // A push while the game runs: unread on the button and on the friend's row.
    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "1001", "送你禮物", 3)));
    // One invitation plus one unread message.
    EXPECT_EQ(buttonBadge(), "2");
    // The push is written to the file at once; the restart below depends on it.
    ASSERT_EQ(stored().size(), 3u);
    EXPECT_FALSE(stored()[2].Read);

    // The game closes, a message arrives meanwhile, the game starts again.
    UI_FriendChat::friendChats.clear();
    // The server sends the whole history again: two old lines, the pushed one that the file holds
    // as unread, and one that is new to this device.
    const std::vector<Chat_PrivateInfo> second = {first[0], first[1], message("2002", "1001", "送你禮物", 3),
                                                  message("2002", "1001", "收到了嗎", 4)};
    receive(E::FriendChatRecord, lines(second));
    // Four and not seven: the three lines already in the file are matched with their copies from
    // the server instead of being added beside them.
    ASSERT_EQ(UI_FriendChat::friendChats.size(), 4u);
    EXPECT_TRUE(UI_FriendChat::friendChats[0].Read);
    EXPECT_FALSE(UI_FriendChat::friendChats[2].Read) << "its mark came from the file";
    EXPECT_FALSE(UI_FriendChat::friendChats[3].Read);
    EXPECT_EQ(stored().size(), 4u) << "the new one appended";
    // One invitation plus the two unread messages of minutes 3 and 4.
    EXPECT_EQ(buttonBadge(), "3");

    // Opening the chat shows the conversation, marks it read in memory and in the file, and
    // clears the row's count from the button.
    UI_FriendChat* chat = openChat();
    EXPECT_EQ(shown(*chat), (std::vector<std::string>{"OtherSay(Clone):在嗎", "PlayerSay(Clone):在",
                                                      "OtherSay(Clone):送你禮物", "OtherSay(Clone):收到了嗎"}));
    EXPECT_EQ(textAt(*chat->Title.get(), "Name"), "阿乙");
    EXPECT_EQ(buttonBadge(), "1");
    for (const Chat_PrivateInfo& m : stored()) EXPECT_TRUE(m.Read) << m.ChatContent;

    UI_FriendChat::friendChats.clear();
    // The server's copies of minutes 3 and 4 still say unread. The badge stays at 1 because the
    // marks in the file win; without them it would be 3 again.
    receive(E::FriendChatRecord, lines(second));
    EXPECT_EQ(buttonBadge(), "1") << "read across the restart";
}

TEST_F(PrivateChat, AnOpenWindowShowsEveryMessageOfItsFriendAndOwnMessagesAreReadOnPush) {
    receive(E::FriendChatRecord, std::string());
    UI_FriendChat* chat = openChat();
    // Three pushes between two frames, one of another conversation.
    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "1001", "一", 1)));
    // Comes between the two lines of the open conversation, so a window that looked at just the
    // newest message, or did not filter by conversation, would fail below.
    receive(E::UpdateFriendChat, JsonWriter::write(message("3003", "1001", "別人", 2)));
    receive(E::UpdateFriendChat, JsonWriter::write(message("1001", "2002", "二", 3)));
    engine.step();
    EXPECT_EQ(shown(*chat), (std::vector<std::string>{"OtherSay(Clone):一", "PlayerSay(Clone):二"}));
    EXPECT_EQ(buttonBadge(), "2") << "the invitation and 阿丙's message";
    // The message of 阿丙 is kept in memory although the open window does not show it.
    ASSERT_EQ(UI_FriendChat::friendChats.size(), 3u);
    EXPECT_TRUE(UI_FriendChat::friendChats[2].Read) << "own message read on push";
    // A pushed message between two others concerns nobody here.
    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "3003", "不是你的", 4)));
    EXPECT_EQ(UI_FriendChat::friendChats.size(), 3u);
}

TEST_F(PrivateChat, SendingGoesAsTypedAndAnOfflineFriendIsShownInGrey) {
    UI_FriendChat* chat = openChat();
    chat->InputText->setText("");
    chat->SendChatText();
    chat->InputText->setText("晚點聊");
    chat->SendChatText();
    EXPECT_EQ(chat->InputText->text, "");
    // Two uploads are expected: the empty text is sent as well, and index 1 is the typed one.
    auto messages = sent(E::UpdateFriendChat, 2);
    ASSERT_EQ(messages.size(), 2u);
    JsonSettings settings;
    Chat_PrivateInfo m;
    ASSERT_TRUE(settings.readRecord(std::get<std::string>(messages[1]), m));
    EXPECT_EQ(m.ChatContent, "晚點聊");
    EXPECT_EQ(m.From_MemberID, "1001");
    EXPECT_EQ(m.To_MemberID, "2002");
    // The code belongs to the pair of sender and receiver. Its digits equal 1001 + 2002; 阿丙, whose
    // id looks the same, has no part in this message.
    EXPECT_EQ(m.ChatCode, "p3003");
    EXPECT_FALSE(m.Read);
    EXPECT_TRUE(shown(*chat).empty()) << "shown when the server pushes it back";

    // The payload is a bare word instead of a JSON record. It becomes a line in the window but, as
    // the last check shows, no entry in friendChats.
    receive(E::UpdateFriendChat, std::string("offline"));
    ASSERT_EQ(shown(*chat), (std::vector<std::string>{std::string("OtherSay(Clone):") + UI_FriendChat::kOffline}));
    engine::GameObject* notice = chat->TextView->transform()->child(0)->gameObject();
    EXPECT_EQ(notice->transform()->find("Content")->gameObject()->getComponent<engine::Text>()->color,
              engine::Color::fromBytes(0xC3, 0xC3, 0xAE));
    // With the background image off, the notice stands as plain grey text without a bubble.
    EXPECT_FALSE(notice->transform()->find("background")->gameObject()->getComponent<engine::Image>()->enabled());
    EXPECT_TRUE(UI_FriendChat::friendChats.empty());
}

TEST_F(PrivateChat, ARowBadgeCountsOnlyItsFriendsUnreadMessages) {
    engine::GameObject* panel = open("ui/UI_FriendList");
    ASSERT_NE(panel, nullptr);
    // The first YourFriend is 阿乙, because the other entry is an invitation and gets a different
    // kind of row.
    YourFriend* row = panel->getComponentInChildren<YourFriend>();
    ASSERT_NE(row, nullptr);
    engine.step();
    EXPECT_FALSE(row->NotiCount->activeSelf());
    EXPECT_EQ(buttonBadge(), "1");
    // Filled directly instead of through receive, so the push handler does not mark "mine" as read
    // and all four start unread.
    UI_FriendChat::friendChats = {message("2002", "1001", "a"), message("2002", "1001", "b"),
                                  message("1001", "2002", "mine"), message("3003", "1001", "c")};
    engine.step();
    EXPECT_TRUE(row->NotiCount->activeSelf());
    EXPECT_EQ(row->CountText->text, "2");
    // Four unread messages plus the invitation make 5, while the row counts just the two that 阿乙
    // sent.
    EXPECT_EQ(buttonBadge(), "5") << "own unread message counts on the button only";
    // Drops the invitation and keeps 阿乙. Together with the read marks this brings both counts to
    // zero, and a zero hides the badge instead of showing "0".
    UI_FriendList::GetFriends.resize(1);
    for (auto& m : UI_FriendChat::friendChats) m.Read = true;
    engine.step();
    EXPECT_FALSE(row->NotiCount->activeSelf());
    EXPECT_EQ(buttonBadge(), "hidden");
}
