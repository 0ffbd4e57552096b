// The private-chat history: which messages are kept, the history file and its name.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/Chat_PrivateInfo.h"
#include "model/JsonSettings.h"
#include "model/JsonWriter.h"
#include "tests/net/LinkFixture.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

// The time is the same for all messages, so two of them differ only in sender, recipient, text and
// read mark. That is what the tests on recognising known messages rely on.
Chat_PrivateInfo message(const std::string& from, const std::string& to, const std::string& text, bool read = false) {
    Chat_PrivateInfo m;
    m.ChatTime = DateTime(2024, 3, 1, 8, 0, 0);
    m.ChatContent = text;
    m.ChatCode = Chat_PrivateInfo::ChatCodeOf(from, to);
    m.From_MemberID = from;
    m.To_MemberID = to;
    m.Read = read;
    return m;
}

// One JSON record per line, each ended by a line break. The history answer and the history file
// share this form, so the tests use it for both.
std::string lines(const std::vector<Chat_PrivateInfo>& messages) {
    std::string out;
    for (const auto& m : messages) out += JsonWriter::write(m) + "\n";
    return out;
}

}  // namespace

class PrivateChat : public LinkTest {
protected:
    // The player is 1001 and 2002 is the only friend; other ids in these tests, such as 3003 and
    // 4004, are strangers.
    PrivateChat() {
        link->CurrentMemberData.mbr_id = "1001";
        Member_FriendInfo buddy;
        buddy.mf_mbr_id = "2002";
        holders.friends.push_back(buddy);
    }
    // Built here without asking the link, so it can serve as the expected value for
    // chatHistoryPath().
    std::filesystem::path file() const { return platform::Services::current().folders.persistentData() / "1001"; }
    // Reads the file back strictly: a line that does not parse fails the test. A missing file
    // gives an empty list.
    std::vector<Chat_PrivateInfo> stored() const {
        std::ifstream in(file());
        std::vector<Chat_PrivateInfo> out;
        std::string line;
        while (std::getline(in, line)) {
            JsonSettings settings;
            Chat_PrivateInfo m;
            EXPECT_TRUE(settings.readRecord(line, m)) << line;
            out.push_back(m);
        }
        return out;
    }
};

TEST_F(PrivateChat, HistoryKeepsOwnMessagesAndFriendsOnly) {
    // Five lines go in and three messages come out: the one from 3003 is dropped because the
    // sender is no friend, and the last line is skipped because it is no record.
    std::string answer = lines({message("1001", "2002", "hi"), message("2002", "1001", "yo"),
                                message("3003", "1001", "stranger"), message("2002", "1001", "seen", true)}) +
                         "not json\n";
    receive(E::FriendChatRecord, answer);
    ASSERT_EQ(holders.chats.size(), 3u);
    // The first record on a device: only the player's own lines count as read, a friend's keep
    // the server's mark.
    EXPECT_TRUE(holders.chats[0].Read);
    EXPECT_FALSE(holders.chats[1].Read);
    EXPECT_TRUE(holders.chats[2].Read);
    // The report passes on the whole answer unchanged, including the lines that were not kept.
    EXPECT_EQ(reports.back(), (Report{E::FriendChatRecord, S::Success, answer}));
    std::vector<Chat_PrivateInfo> file = stored();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[1].ChatContent, "yo");
    EXPECT_FALSE(file[1].Read);
    EXPECT_TRUE(file[2].Read);
}

TEST_F(PrivateChat, AnEmptyHistoryWithoutAFileCreatesNoFile) {
    receive(E::FriendChatRecord, std::string());
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(PrivateChat, KnownMessagesTakeTheFileReadMarkAndNewOnesAreAppended) {
    std::filesystem::create_directories(file().parent_path());
    // The temporary stream is closed at the end of this statement, so the line is on disk before
    // the link reads the file.
    std::ofstream(file()) << lines({message("2002", "1001", "old", true)});
    // "old" arrives unread but is marked read in the file, and the file wins. "new" has no match,
    // so it stays unread and is appended, making two lines and not three.
    receive(E::FriendChatRecord, lines({message("2002", "1001", "old"), message("2002", "1001", "new")}));
    ASSERT_EQ(holders.chats.size(), 2u);
    EXPECT_TRUE(holders.chats[0].Read);
    EXPECT_FALSE(holders.chats[1].Read);
    std::vector<Chat_PrivateInfo> now = stored();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].ChatContent, "new");
}

TEST_F(PrivateChat, AKnownLineIsTheSameMessageOnlyFromTheSameSenderToTheSameRecipient) {
    // Both directions of one conversation share the code; the same words at the same time in
    // the other direction are another message.
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file()) << lines({message("1001", "2002", "ok", true)});
    receive(E::FriendChatRecord, lines({message("2002", "1001", "ok")}));
    // The list holds just what the answer contained, while the file keeps its earlier line and
    // gains the new one: one entry here, two in the file.
    ASSERT_EQ(holders.chats.size(), 1u);
    EXPECT_FALSE(holders.chats[0].Read);
    std::vector<Chat_PrivateInfo> now = stored();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].From_MemberID, "2002");
}

TEST_F(PrivateChat, AReceivedMessageIsKeptOnlyWhenAFriendSentItToThePlayer) {
    receive(E::UpdateFriendChat, JsonWriter::write(message("3003", "1001", "spam")));
    // The sender is a friend this time, but the recipient is not the player, so being a friend is
    // not enough.
    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "4004", "not for me")));
    EXPECT_TRUE(holders.chats.empty());
    // A dropped message is not reported either, so subscribers never hear of it.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(std::filesystem::exists(file()));

    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "1001", "first")));
    receive(E::UpdateFriendChat, JsonWriter::write(message("2002", "1001", "second")));
    EXPECT_EQ(holders.chats.size(), 2u);
    std::vector<Chat_PrivateInfo> now = stored();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].ChatContent, "first");
    EXPECT_EQ(now[1].ChatContent, "second");
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PrivateChat, OwnMessagesComeBackReadAndATextThatIsNoMessageIsReportedOnly) {
    // Sent with the read mark off. It comes back read, in the list and in the file, because the
    // player wrote it.
    receive(E::UpdateFriendChat, JsonWriter::write(message("1001", "2002", "mine")));
    ASSERT_EQ(holders.chats.size(), 1u);
    EXPECT_TRUE(holders.chats[0].Read);
    EXPECT_TRUE(stored().at(0).Read);
    // This text is no record, so it reaches subscribers as a success report while the list and the
    // file stay as they were.
    receive(E::UpdateFriendChat, std::string("offline"));
    EXPECT_EQ(holders.chats.size(), 1u);
    EXPECT_EQ(reports.back(), (Report{E::UpdateFriendChat, S::Success, "offline"}));
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(PrivateChat, TheFileIsNamedOnlyByADecimalMemberId) {
    // Used as a file name, "../evil" would leave the data folder, "1/2" would name a subfolder and
    // "" the folder itself; "12a" shows that letters are refused too. All of them give an empty
    // path.
    for (const char* bad : {"../evil", "12a", "", "1/2"}) {
        link->CurrentMemberData.mbr_id = bad;
        // Swallows whatever these calls may log; the sink is taken off again in each round.
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        EXPECT_EQ(link->chatHistoryPath(), "") << bad;
        engine::Log::setSink(nullptr);
    }
    // A valid id works again straight away, so an earlier refusal leaves nothing behind.
    link->CurrentMemberData.mbr_id = "1001";
    EXPECT_EQ(link->chatHistoryPath(), file().string());
}
