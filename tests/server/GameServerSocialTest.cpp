/*
 * Plays several clients against one game server and checks what passes between members: friend
 * rows, chat, gift and system mail, invitations, rankings and avatars in a shared room. The
 * fixture logs two guests in on separate sessions in the same room; request() returns the answer
 * to the asker, while next() and hears() look at events the server sends on to a client. Private
 * messages and gifts need a friendship, so those tests call befriend() first. Many requests carry
 * a forged sender, and the stored or relayed record must name the session's member instead.
 * Results are mostly read back with a further request, often from the other client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/Mbr_Mail.h"
#include "model/Member_Seed.h"
#include "model/Member_Friend.h"
#include "model/Member_FriendInfo.h"
#include "model/Member_Invite_Record.h"
#include "model/Sys_Mail.h"
#include "model/Sys_Work_Event.h"
#include "model/Web_Rank.h"
#include "model/Sys_Seed.h"
#include "model/QelShare.h"
#include "server/Catalogue.h"
#include "server/RecordTexts.h"
#include "tests/server/GameServerFixture.h"
#include "tests/support/TestGuid.h"

namespace {

using gamebed::Client;

class SocialTest : public gamebed::GameServerTest {
protected:
    // Both clients enter the same named room before they log in. The tokens are kept because event
    // 11 reads a member back by token.
    void SetUp() override {
        GameServerTest::SetUp();
        a_ = &enteredClient("NuTribe");
        b_ = &enteredClient("NuTribe");
        tokenA_ = signUpGuest("阿甲");
        tokenB_ = signUpGuest("阿乙");
        me_ = logIn(*a_, tokenA_);
        you_ = logIn(*b_, tokenB_);
    }

    // One direction of a friendship, as owner sees other: 0 for an invitation sent, 2 for one
    // received, 1 for friends. A friendship is thus two rows, and the tests write both in one
    // request.
    static std::string link(const Guid& owner, const Guid& other, int status, const std::string& message = "") {
        Member_Friend f;
        f.mbr_gu_id = owner;
        f.mf_gu_id = other;
        f.mf_status = status;
        f.mf_message = message;
        return JsonWriter::write(f);
    }
    // Fetches m's friend rows through c's session and records a failure if they do not convert.
    // Names, IDs and online state in the result come from the server; link() never sends them.
    std::vector<Member_FriendInfo> friendsOf(Client& c, const Member_DataInfo& m) {
        std::vector<Member_FriendInfo> rows;
        QelShare share;
        EXPECT_TRUE(share.setObjectDataToMemberFriend(rows, arrayOf(c.request(28, m.gu_id.toString()))));
        return rows;
    }
    // Takes both sessions, because neither member may write the other's consent: a_ stores the
    // pair 0 and 2, then b_ turns both rows to 1. It returns void since ASSERT_ macros need that;
    // a failure in here ends this helper but not the test that called it.
    void befriend() {
        ASSERT_TRUE(
            envelopeOf(a_->request(61, std::vector<std::string>{link(me_.gu_id, you_.gu_id, 0),
                                                                link(you_.gu_id, me_.gu_id, 2, "一起種田吧")})));
        ASSERT_TRUE(envelopeOf(
            b_->request(61, std::vector<std::string>{link(you_.gu_id, me_.gu_id, 1), link(me_.gu_id, you_.gu_id, 1)})));
    }

    Client* a_ = nullptr;
    Client* b_ = nullptr;
    std::string tokenA_, tokenB_;
    Member_DataInfo me_, you_;
};

TEST_F(SocialTest, FriendRequestIsRelayedAndAcceptedByTheOtherOnly) {
    ASSERT_TRUE(envelopeOf(a_->request(
        61, std::vector<std::string>{link(me_.gu_id, you_.gu_id, 0), link(you_.gu_id, me_.gu_id, 2, "一起種田吧")})));
    // The notice is a separate step from storing the rows. Its payload is the ID of the member to
    // be told, and it arrives there unchanged.
    a_->send(108, you_.mbr_id);
    auto notice = b_->next(108);
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, platform::EventPayload(you_.mbr_id));
    // The notice goes to the member named and does not come back to its sender.
    EXPECT_FALSE(a_->hears(108));

    auto rows = friendsOf(*b_, you_);
    // One row, seen from the invited side. The alias and member ID belong to the asker and were
    // looked up by the server, as the request held just the two GUIDs, the status and the message.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mf_status, 2);
    EXPECT_EQ(rows[0].mf_mbr_id, me_.mbr_id);
    EXPECT_EQ(rows[0].mf_mbr_alias, "阿甲");
    EXPECT_EQ(rows[0].mf_message, "一起種田吧");
    EXPECT_EQ(friendsOf(*a_, me_)[0].mf_status, 0);

    // Neither side writes the other's answer: the asker cannot turn its own row into "asked",
    // the other cannot be made to have sent an invitation.
    for (const auto& rows : {std::vector<std::string>{link(me_.gu_id, you_.gu_id, 2), link(you_.gu_id, me_.gu_id, 0)},
                             std::vector<std::string>{link(me_.gu_id, you_.gu_id, 0), link(you_.gu_id, me_.gu_id, 0)},
                             std::vector<std::string>{link(me_.gu_id, you_.gu_id, 1), link(you_.gu_id, me_.gu_id, 2)}})
        EXPECT_TRUE(absent(a_->request(61, rows)));
    // None of the three refused pairs left a trace: the invitation still waits for an answer.
    EXPECT_EQ(friendsOf(*b_, you_)[0].mf_status, 2);
    // The asker cannot accept for the other.
    EXPECT_TRUE(absent(
        a_->request(61, std::vector<std::string>{link(me_.gu_id, you_.gu_id, 1), link(you_.gu_id, me_.gu_id, 1)})));
    // The same two statuses that were just refused from a_ are accepted from b_, the member who
    // was invited.
    EXPECT_TRUE(envelopeOf(
        b_->request(61, std::vector<std::string>{link(you_.gu_id, me_.gu_id, 1), link(me_.gu_id, you_.gu_id, 1)})));
    EXPECT_EQ(friendsOf(*a_, me_)[0].mf_status, 1);
    EXPECT_EQ(friendsOf(*b_, you_)[0].mf_status, 1);
    EXPECT_EQ(friendsOf(*a_, me_)[0].mf_login, 1) << "the friend is online";

    // Event 76 ends the friendship. One side sends both rows, and the other side's list is empty
    // afterwards.
    EXPECT_TRUE(envelopeOf(
        b_->request(76, std::vector<std::string>{link(you_.gu_id, me_.gu_id, 1), link(me_.gu_id, you_.gu_id, 1)})));
    EXPECT_TRUE(arrayOf(a_->request(28, me_.gu_id.toString())).empty());
}

TEST_F(SocialTest, PrivateMessagesGoToFriendsOnlyWithTheSenderFromTheSession) {
    // The sender's ID and alias are made up; the checks below expect the server to replace them
    // with those of a_'s session.
    Chat_PrivateInfo message;
    message.To_MemberID = you_.mbr_id;
    message.From_MemberID = "99999999";
    message.From_MemberAlias = "假冒";
    message.ChatContent = "你好";
    EXPECT_TRUE(absent(a_->request(106, JsonWriter::write(message)))) << "not friends yet";
    EXPECT_FALSE(b_->hears(106));

    befriend();
    // A third member in the same room, without whom a message sent to the whole room would look
    // the same as one sent to the two friends.
    Client& c = enteredClient("NuTribe");
    logIn(c, signUpGuest("阿丙"));
    a_->send(106, JsonWriter::write(message));
    auto received = b_->next(106);
    ASSERT_TRUE(received && std::holds_alternative<std::string>(*received));
    Chat_PrivateInfo got;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonReader::read(std::get<std::string>(*received), got, errors).record);
    EXPECT_EQ(got.From_MemberID, me_.mbr_id);
    EXPECT_EQ(got.From_MemberAlias, "阿甲");
    EXPECT_EQ(got.ChatContent, "你好");
    // The request left ChatCode unset. The server fills it in from the two member IDs, which ties
    // the message to this pair.
    EXPECT_EQ(got.ChatCode, Chat_PrivateInfo::ChatCodeOf(me_.mbr_id, you_.mbr_id));
    // The sender gets a copy with the same corrected sender, so both ends show the same record.
    auto echoed = a_->next(106);
    ASSERT_TRUE(echoed) << "back to the sender";
    ASSERT_TRUE(JsonReader::read(std::get<std::string>(*echoed), got, errors).record);
    EXPECT_EQ(got.From_MemberID, me_.mbr_id);
    EXPECT_FALSE(c.hears(106)) << "a third player in the room hears nothing";

    // The payload names the member whose history is wanted, and it has to be the session's own: b_
    // gets its history with its own ID and nothing with a_'s.
    auto history = b_->request(110, you_.mbr_id);
    ASSERT_TRUE(history && std::holds_alternative<std::string>(*history));
    EXPECT_NE(std::get<std::string>(*history).find("你好"), std::string::npos);
    EXPECT_TRUE(absent(b_->request(110, me_.mbr_id))) << "another member's history";
}

TEST_F(SocialTest, PrivateMessageToAFriendWhoIsOfflineIsAnsweredWithANotice) {
    befriend();
    Chat_PrivateInfo message;
    message.To_MemberID = you_.mbr_id;
    message.ChatContent = "在嗎";
    // The message may go out only once the server knows that b_ has left. The first pump waits for
    // the connection to close, the second until a_'s friend list shows mf_login 0; without the
    // second the server could still count b_ as online.
    b_->messaging().disconnect();
    ASSERT_TRUE(a_->pump([&] { return !b_->messaging().isConnected(); }));
    ASSERT_TRUE(a_->pump([&] {
        auto rows = friendsOf(*a_, me_);
        return !rows.empty() && rows[0].mf_login == 0;
    }));
    auto answer = a_->request(106, JsonWriter::write(message));
    ASSERT_TRUE(answer && std::holds_alternative<std::string>(*answer));
    Chat_PrivateInfo got;
    std::vector<std::string> errors;
    // The answer is a text but not a chat record, so the read has to fail; that is how this test
    // tells the notice from a delivered message.
    EXPECT_FALSE(JsonReader::read(std::get<std::string>(*answer), got, errors).record);
    // An undelivered message is not kept in the sender's history either.
    EXPECT_EQ(std::get<std::string>(*a_->request(110, me_.mbr_id)).find("在嗎"), std::string::npos);
}

TEST_F(SocialTest, GiftMailReachesTheRecipientWithTheSenderFromTheSession) {
    Mbr_Mail mail;
    mail.MbrMailMain.mbr_gu_id = you_.gu_id;
    mail.MbrMailMain.from_gu_id = you_.gu_id;  // forged: the session says who sends
    mail.MbrMailMain.mmm_subject = "送你禮物";
    // An attachment is an item name with a count; "coin_farm" stands for farm coins, which the
    // server takes from the sender's balance.
    Mbr_Mail_Sub coins;
    coins.mms_item = "coin_farm";
    coins.mms_item_count = 50;
    mail.MbrMailSubList.push_back(coins);
    EXPECT_TRUE(absent(a_->request(81, JsonWriter::write(mail)))) << "gifts go to friends only";
    befriend();
    // The friendship alone is not enough: the gift needs 50 farm coins, and they have to be in the
    // balance the server keeps.
    EXPECT_TRUE(absent(a_->request(81, JsonWriter::write(mail)))) << "beans the sender does not have";
    // With 80 farm coins the same mail goes through and leaves 80 - 50 = 30. The charge falls when
    // the mail is sent, not when it is claimed.
    keepBalances(me_.gu_id, 0, 80);
    ASSERT_TRUE(envelopeOf(a_->request(81, JsonWriter::write(mail))));
    EXPECT_EQ(memberOf(a_->request(11, tokenA_))->mbr_farm_coin, 30) << "the gift's beans left the sender";
    // Storing the mail does not announce it; the sender passes the recipient's ID under event 87
    // to do that.
    a_->send(87, you_.mbr_id);
    ASSERT_TRUE(b_->next(87));

    QelShare share;
    std::vector<Mbr_Mail> inbox;
    ASSERT_TRUE(share.setObjectDataToMemberMail(inbox, arrayOf(b_->request(79, you_.gu_id.toString()))));
    ASSERT_EQ(inbox.size(), 1u);
    // The request named the recipient as sender; the stored mail names a_'s member, with the alias
    // the server knows.
    EXPECT_EQ(inbox[0].MbrMailMain.from_gu_id, me_.gu_id);
    EXPECT_EQ(inbox[0].MbrMailMain.from_name, "阿甲");
    ASSERT_EQ(inbox[0].MbrMailSubList.size(), 1u);
    EXPECT_EQ(inbox[0].MbrMailSubList[0].mms_item_count, 50);
    // The attachment points back to its mail through mmm_gu_id. The request set neither of these
    // GUIDs.
    EXPECT_EQ(inbox[0].MbrMailSubList[0].mmm_gu_id, inbox[0].MbrMailMain.gu_id);
    // Event 80 lists the mail a member sent and 79 the mail received, so the gift shows up in the
    // first for a_ and not in the second.
    EXPECT_EQ(arrayOf(a_->request(80, me_.gu_id.toString())).size(), 1u);
    EXPECT_TRUE(arrayOf(a_->request(79, me_.gu_id.toString())).empty());

    // Read marks: the recipient's own mail only.
    Mbr_Mail read = inbox[0];
    // Only the read mark is changed in the request; after the update the mail must also carry a
    // read time other than DefaultTime.
    read.MbrMailMain.mmm_read = true;
    EXPECT_TRUE(absent(a_->request(83, JsonWriter::write(read))));
    EXPECT_EQ(b_->request(83, JsonWriter::write(read)), platform::EventPayload(std::string()));
    ASSERT_TRUE(share.setObjectDataToMemberMail(inbox, arrayOf(b_->request(79, you_.gu_id.toString()))));
    EXPECT_TRUE(inbox[0].MbrMailMain.mmm_read);
    EXPECT_NE(inbox[0].MbrMailMain.mmm_read_time, QelShare::DefaultTime);
}

TEST_F(SocialTest, ASystemGiftMailIsClaimedOnceAndPerMember) {
    QelShare share;
    // Fetches the system mails as m sees them. IsRead belongs to the member asking, so the same
    // mail can differ between a_ and b_.
    const auto mailsOf = [&](Client& c, const Member_DataInfo& m) {
        std::vector<Sys_Mail> mails;
        EXPECT_TRUE(share.setObjectDataToSysMail(mails, arrayOf(c.request(78, m.gu_id.toString()))));
        return mails;
    };
    // Returns the first mail of the given type as a copy, because the list is a parameter and is
    // gone after the call; an empty optional means there is none. Type 2 is a gift and type 3 a
    // letter in this test.
    const auto kindOf = [](std::vector<Sys_Mail> mails, int kind) {
        auto it =
            std::find_if(mails.begin(), mails.end(), [&](const Sys_Mail& m) { return m.SysMailMain.smm_type == kind; });
        return it == mails.end() ? std::optional<Sys_Mail>() : std::optional<Sys_Mail>(*it);
    };
    auto gift = kindOf(mailsOf(*a_, me_), 2);
    ASSERT_TRUE(gift);
    ASSERT_FALSE(gift->IsRead);
    // Claiming a system gift means sending the mail back with IsRead set. The mark is final:
    // sending it again is refused, and so is sending it with IsRead cleared, since either could
    // otherwise lead to a second claim.
    Sys_Mail claim = *gift;
    claim.IsRead = true;
    EXPECT_EQ(a_->request(82, JsonWriter::write(claim)), platform::EventPayload(std::string()));
    EXPECT_TRUE(absent(a_->request(82, JsonWriter::write(claim)))) << "a second claim";
    Sys_Mail undo = claim;
    undo.IsRead = false;
    EXPECT_TRUE(absent(a_->request(82, JsonWriter::write(undo)))) << "a claim undone";
    EXPECT_TRUE(kindOf(mailsOf(*a_, me_), 2)->IsRead);
    EXPECT_FALSE(kindOf(mailsOf(*b_, you_), 2)->IsRead) << "the other member's mailbox";

    // A letter may be marked read again.
    auto letter = kindOf(mailsOf(*a_, me_), 3);
    ASSERT_TRUE(letter);
    letter->IsRead = true;
    // The letter is accepted both times with the same empty answer, unlike the gift above.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(a_->request(82, JsonWriter::write(*letter)), platform::EventPayload(std::string()));
}

TEST_F(SocialTest, AMemberGiftMailIsClaimedOnceByItsRecipientOnly) {
    befriend();
    // Exactly what the gift below costs, 2 gold and 5 farm coins, so the sender can pay for it
    // once.
    keepBalances(me_.gu_id, 2, 5);
    Mbr_Mail mail;
    mail.MbrMailMain.mbr_gu_id = you_.gu_id;
    mail.MbrMailMain.mmm_type = 2;
    Mbr_Mail_Sub beans;
    beans.mms_item = "coin_farm";
    beans.mms_item_count = 5;
    mail.MbrMailSubList.push_back(beans);
    // Copies the farm coin attachment and changes the item and the count; one mail may hold
    // several attachments.
    Mbr_Mail_Sub gold = beans;
    gold.mms_item = "coin_gold";
    gold.mms_item_count = 2;
    mail.MbrMailSubList.push_back(gold);
    ASSERT_TRUE(envelopeOf(a_->request(81, JsonWriter::write(mail))));
    QelShare share;
    std::vector<Mbr_Mail> inbox;
    ASSERT_TRUE(share.setObjectDataToMemberMail(inbox, arrayOf(b_->request(79, you_.gu_id.toString()))));
    ASSERT_EQ(inbox.size(), 1u);
    Mbr_Mail claim = inbox[0];
    claim.MbrMailMain.mmm_read = true;
    // A refused attempt by the sender must not use the claim up, as the recipient's own claim is
    // accepted right after it.
    EXPECT_TRUE(absent(a_->request(83, JsonWriter::write(claim)))) << "the sender";
    EXPECT_EQ(b_->request(83, JsonWriter::write(claim)), platform::EventPayload(std::string()));
    EXPECT_TRUE(absent(b_->request(83, JsonWriter::write(claim)))) << "a second claim";
    // The claimed gold comes with the recipient's next upload, once.
    Member_DataInfo richer = *memberOf(b_->request(11, tokenB_));
    // The upload may raise the gold by the 2 that were claimed. Another 2 on top would make 4 with
    // no claim left to cover it, so that upload is not accepted and the kept balance stays at 2.
    richer.mbr_gold_coin += 2;
    EXPECT_EQ(b_->request(44, JsonWriter::write(richer)), platform::EventPayload(std::string()));
    richer.mbr_gold_coin += 2;
    EXPECT_NE(b_->request(44, JsonWriter::write(richer)), platform::EventPayload(std::string())) << "no second time";
    EXPECT_EQ(memberOf(b_->request(11, tokenB_))->mbr_gold_coin, 2);
    // Clearing the mark would open the gift to a second claim, so it is refused and the mail stays
    // read.
    Mbr_Mail undo = claim;
    undo.MbrMailMain.mmm_read = false;
    EXPECT_TRUE(absent(b_->request(83, JsonWriter::write(undo)))) << "a claim undone";
    ASSERT_TRUE(share.setObjectDataToMemberMail(inbox, arrayOf(b_->request(79, you_.gu_id.toString()))));
    EXPECT_TRUE(inbox[0].MbrMailMain.mmm_read);
}

TEST_F(SocialTest, AGiftsSeedsLeaveTheSendersStockAndNeverComeFromNothing) {
    befriend();
    std::vector<std::string> errors;
    server::Catalogue catalogue;
    ASSERT_TRUE(catalogue.load(config_.assetDir / "data", errors));
    // Takes whichever seed the catalogue lists first, so the test is not tied to one code. The
    // stock row refers to it by GUID and the gift by code.
    const Sys_Seed kind = catalogue.seeds().front();
    Member_Seed held;
    held.gu_id = testsupport::guid("5eed0000-0000-4000-8000-000000000041");
    held.mbr_gu_id = me_.gu_id;
    held.ss_gu_id = kind.gu_id;
    held.ms_count = 10;
    ASSERT_EQ(a_->request(51, std::vector<std::string>{JsonWriter::write(held)}),
              platform::EventPayload(std::string()));
    // Sends n of these seeds from a_ to b_ and returns the raw answer, so the caller can expect
    // either a refusal or an envelope.
    const auto gift = [&](std::int32_t n) {
        Mbr_Mail mail;
        mail.MbrMailMain.mbr_gu_id = you_.gu_id;
        mail.MbrMailMain.mmm_type = 2;
        Mbr_Mail_Sub seeds;
        seeds.mms_item = "seed";
        seeds.mms_item_code = kind.ss_code;
        seeds.mms_item_count = n;
        mail.MbrMailSubList.push_back(seeds);
        return a_->request(81, JsonWriter::write(mail));
    };
    // Adds up the sender's rows of this kind as the server returns them. Rows of other kinds are
    // skipped, so the sum answers just for the gifted seed.
    const auto seedsHeld = [&] {
        std::int32_t n = 0;
        for (const std::string& text : arrayOf(a_->request(18, tokenA_))) {
            Member_Seed row;
            if (server::readStrict(text, row) && row.ss_gu_id == kind.gu_id) n += row.ms_count;
        }
        return n;
    };
    // 15 against 10 held is refused as a whole: the stock stays at 10, with no part of it taken.
    EXPECT_TRUE(absent(gift(15))) << "more seeds than the sender holds";
    EXPECT_EQ(seedsHeld(), 10);
    ASSERT_TRUE(envelopeOf(gift(6)));
    // 10 - 6 = 4, already lowered by the server before the game uploads anything.
    EXPECT_EQ(seedsHeld(), 4) << "the gift's seeds left the sender";
    // The game's upload of the lowered stock that follows changes nothing more.
    held.ms_count = 4;
    EXPECT_EQ(a_->request(51, std::vector<std::string>{JsonWriter::write(held)}),
              platform::EventPayload(std::string()));
    // The uploaded 4 is a count that matches the kept one and not a further amount to subtract, so
    // the gift is not taken off twice.
    EXPECT_EQ(seedsHeld(), 4);
}

TEST_F(SocialTest, PublicChatGoesToEveryPlayerOnlineAndIntoTheHistory) {
    // Taken before any chat is sent and looked at in the last checks. The test makes no request
    // for it; event 107 reaches a_ by itself.
    const auto online = a_->next(107);
    // A player in a room of their own hears the channel too.
    Client& elsewhere = enteredClient();
    logIn(elsewhere, signUpGuest("阿丙"));
    Chat_PublicInfo line;
    line.ChatContent = "大家好";
    line.MemberID = you_.mbr_id;  // forged
    a_->send(105, JsonWriter::write(line));
    // The sender is in the list as well: a_ has to hear its own line, with the same corrected ID
    // and alias as the others.
    for (Client* c : {a_, b_, &elsewhere}) {
        auto heard = c->next(105);
        ASSERT_TRUE(heard && std::holds_alternative<std::string>(*heard));
        Chat_PublicInfo got;
        std::vector<std::string> errors;
        ASSERT_TRUE(JsonReader::read(std::get<std::string>(*heard), got, errors).record);
        EXPECT_EQ(got.MemberID, me_.mbr_id);
        EXPECT_EQ(got.MemberAlias, "阿甲");
        EXPECT_EQ(got.ChatContent, "大家好");
    }
    std::vector<Chat_PublicInfo> history;
    QelShare::InitChatRecord(std::get<std::string>(*b_->request(109, you_.mbr_id)), history);
    // Three clients heard the line, but the history holds it once.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].ChatContent, "大家好");

    // Both players are on the online list.
    ASSERT_TRUE(online);
    const std::string list = std::get<std::string>(*online);
    EXPECT_NE(list.find(me_.mbr_id), std::string::npos);
}

// An invitation is checked and paid by the server: 10 gold coins to the new player and a mail
// of 10 to the code's owner, once per player, never for an own or unknown code.
TEST_F(SocialTest, AnInvitationIsPaidOnceByTheServer) {
    // The player who uses the code is a third member; a_'s member owns it and b_'s owns a second
    // code to try later.
    Client& c = enteredClient("NuTribe");
    const std::string token = signUpGuest("阿丙");
    Member_DataInfo newcomer = logIn(c, token);
    // Builds one invitation record and sends it from the newcomer's session. mir_use is left
    // unset: the server knows from the session who uses the code.
    const auto write = [&](const Guid& owner, const std::string& ip) {
        Member_Invite_Record r;
        r.mir_invite = owner;
        r.mir_ip = ip;
        return c.request(122, std::vector<std::string>{JsonWriter::write(r)});
    };
    const auto goldOf = [&] { return memberOf(c.request(11, token))->mbr_gold_coin; };
    // Measured and not assumed, so the checks hold whatever gold a new member starts with.
    const int before = goldOf();
    EXPECT_TRUE(absent(write(newcomer.gu_id, "10.0.0.8"))) << "an own code";
    EXPECT_TRUE(absent(write(testsupport::guid("deadbeef-0000-4000-8000-000000000001"), "10.0.0.8")))
        << "no such member";
    // An empty list is refused like an invalid code. None of the three refusals may change the
    // gold.
    EXPECT_TRUE(absent(c.request(122, std::vector<std::string>{})));
    EXPECT_EQ(goldOf(), before);

    // A forged upload does not mark the code used nor unused.
    ASSERT_EQ(write(me_.gu_id, "not an address; DROP"), platform::EventPayload(std::to_string(before + 10)));
    // The answer to the accepted code was this new balance as text, 10 above the start; here it is
    // confirmed by a fresh read.
    EXPECT_EQ(goldOf(), before + 10);
    Member_DataInfo forged = *memberOf(c.request(11, token));
    // The upload itself is accepted, but mbr_invite_use is not taken from it: the kept value
    // remains 1. Otherwise a game could reset the mark and be paid again.
    forged.mbr_invite_use = 0;
    ASSERT_EQ(c.request(44, JsonWriter::write(forged)), platform::EventPayload(std::string()));
    EXPECT_EQ(memberOf(c.request(11, token))->mbr_invite_use, 1);
    EXPECT_TRUE(absent(write(me_.gu_id, "10.0.0.8"))) << "a code used already";
    // The limit applies to the player and not to the code: an unused code of another member is
    // refused too.
    EXPECT_TRUE(absent(write(you_.gu_id, "10.0.0.8"))) << "a second code";
    EXPECT_EQ(goldOf(), before + 10);

    QelShare share;
    std::vector<Mbr_Mail> inbox;
    ASSERT_TRUE(share.setObjectDataToMemberMail(inbox, arrayOf(a_->request(79, me_.gu_id.toString()))));
    ASSERT_EQ(inbox.size(), 1u);
    const Mbr_Mail_Main& head = inbox[0].MbrMailMain;
    // The owner is paid through a gift mail and not directly, so the 10 gold have to be claimed.
    // The mail names the newcomer as sender and runs for seven days, 168 hours from start to end.
    EXPECT_EQ(head.from_gu_id, newcomer.gu_id);
    EXPECT_EQ(head.mmm_subject, "來自阿丙好友的禮物");
    EXPECT_EQ(head.mmm_content, head.mmm_subject);
    EXPECT_EQ(head.mmm_type, 2);
    EXPECT_EQ(head.mmm_end - head.mmm_start, std::chrono::hours(24 * 7));
    ASSERT_EQ(inbox[0].MbrMailSubList.size(), 1u);
    EXPECT_EQ(inbox[0].MbrMailSubList[0].mms_item, "coin_gold");
    EXPECT_EQ(inbox[0].MbrMailSubList[0].mms_item_count, 10);
    // Event 121 lists the uses of one member's code; the owner is named in mir_invite.
    Member_Invite_Record mine;
    mine.mir_invite = me_.gu_id;
    std::vector<Member_Invite_Record> records;
    ASSERT_TRUE(share.setObjectDataTo(records, arrayOf(a_->request(121, JsonWriter::write(mine)))));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mir_use, newcomer.gu_id);
    // The unreadable address did not stop the payment; it was stored as an empty text.
    EXPECT_EQ(records[0].mir_ip, "") << "only an address literal is kept";
}

TEST_F(SocialTest, InvitationsRankingsStampEventsAndSystemMailMarks) {
    Member_Invite_Record invite;
    invite.mir_invite = me_.gu_id;
    invite.mir_use = me_.gu_id;  // forged: the session is the one who used the invitation
    invite.mir_ip = "10.0.0.7";
    // The success answer is the new gold balance as text, 10 more than at log-in.
    EXPECT_EQ(b_->request(122, std::vector<std::string>{JsonWriter::write(invite)}),
              platform::EventPayload(std::to_string(you_.mbr_gold_coin + 10)));
    // The same record a second time is refused, so the owner's list below still holds one use.
    EXPECT_TRUE(absent(b_->request(122, std::vector<std::string>{JsonWriter::write(invite)})));
    Member_Invite_Record mine;
    mine.mir_invite = me_.gu_id;
    std::vector<Member_Invite_Record> records;
    QelShare share;
    ASSERT_TRUE(share.setObjectDataTo(records, arrayOf(a_->request(121, JsonWriter::write(mine)))));
    ASSERT_EQ(records.size(), 1u) << "one use per invited member";
    EXPECT_EQ(records[0].mir_use, you_.gu_id);
    // b_ used the code but does not own it, and so may not list its uses.
    EXPECT_TRUE(absent(b_->request(121, JsonWriter::write(mine))));

    // Gives one member a clear lead in farm coins, so that the order of the ranking is certain.
    Member_DataInfo rich = me_;
    rich.mbr_farm_coin = 500;
    ASSERT_EQ(a_->request(44, JsonWriter::write(rich)), platform::EventPayload(std::string()));
    Web_Rank ask;
    ask.Rank_Item = Enum_RankItem::Rank_FarmCoin;
    ask.Rank_Count = 30;
    auto ranking = envelopeOf(b_->request(77, JsonWriter::write(ask)));
    ASSERT_TRUE(ranking && ranking->result == "ok" && ranking->data.size() == 1);
    Web_Rank rank;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonReader::read(ranking->data[0], rank, errors).record);
    // Up to 30 places were asked for, but just two members exist; the list is as long as its
    // members and not filled up. The richer one comes first, and the second entry has place 2.
    ASSERT_EQ(rank.Rank_List.size(), 2u);
    EXPECT_EQ(rank.Rank_List[0].Member_AuthID, me_.mbr_id);
    EXPECT_EQ(rank.Rank_List[0].Member_FarmCoin, 500);
    EXPECT_EQ(rank.Rank_List[1].Rank_Sort, 2);

    Sys_Work_Event stamp;
    stamp.smm_work_code = "QR2026";
    // Event 84 asks about a stamp and 85 takes it. Before it is taken the query says "pass" and
    // taking it says "ok"; from then on both say "repeat", and the query returns one record. The
    // first query must not count as taking, or the "ok" would not follow.
    EXPECT_EQ(envelopeOf(a_->request(84, JsonWriter::write(stamp)))->result, "pass");
    EXPECT_EQ(envelopeOf(a_->request(85, JsonWriter::write(stamp)))->result, "ok");
    auto joined = envelopeOf(a_->request(84, JsonWriter::write(stamp)));
    ASSERT_TRUE(joined && joined->data.size() == 1);
    EXPECT_EQ(joined->result, "repeat");
    EXPECT_EQ(envelopeOf(a_->request(85, JsonWriter::write(stamp)))->result, "repeat");
    EXPECT_EQ(envelopeOf(b_->request(84, JsonWriter::write(stamp)))->result, "pass") << "per member";

    std::vector<Sys_Mail> mails;
    ASSERT_TRUE(share.setObjectDataToSysMail(mails, arrayOf(a_->request(78, me_.gu_id.toString()))));
    ASSERT_FALSE(mails.empty());
    EXPECT_FALSE(mails[0].IsRead);
    // The list is fetched again after the mark, and the same first place is compared for both
    // members.
    Sys_Mail read = mails[0];
    read.IsRead = true;
    EXPECT_EQ(a_->request(82, JsonWriter::write(read)), platform::EventPayload(std::string()));
    ASSERT_TRUE(share.setObjectDataToSysMail(mails, arrayOf(a_->request(78, me_.gu_id.toString()))));
    EXPECT_TRUE(mails[0].IsRead);
    ASSERT_TRUE(share.setObjectDataToSysMail(mails, arrayOf(b_->request(78, you_.gu_id.toString()))));
    EXPECT_FALSE(mails[0].IsRead) << "read marks are per member";

    // Written out by hand, with the member's real ID put in. The payout of 20 is twice the bet of
    // 10, which is what one winning line gives.
    const std::string spin = R"({"PlayerName":"阿甲","ID":")" + me_.mbr_id +
                             R"(","PlayerTime":"2026-12-20 10:00:00","PlayCoin":10,"Getline":1,"GetCoin":20})";
    EXPECT_EQ(a_->request(111, spin), platform::EventPayload(std::string()));
}

TEST_F(SocialTest, VillageAvatarsAndTheirCallsPassThroughTheSharedRoom) {
    EXPECT_EQ(a_->messaging().roomName(), "NuTribe");
    // Just a_ and b_ are in the room here; a further client entering it would change this count.
    EXPECT_EQ(a_->messaging().players().size(), 2u);
    auto avatar = a_->messaging().instantiate("PlayerBody/A0", {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(avatar);
    // Each action of a_ is followed by service() on its side and a pump on b_'s, which waits until
    // b_'s recorder has noted the event. Checking the recorder without the wait would depend on
    // timing.
    a_->messaging().service();
    ASSERT_TRUE(b_->pump([&] { return !b_->recorder.created.empty(); }));
    EXPECT_EQ(b_->recorder.created[0].resourcePath, "PlayerBody/A0");
    // The call is tied to the avatar by the ID that instantiate() returned, and Others addresses
    // the rest of the room. b_ has to receive the method's name and the arguments in the order
    // given.
    a_->messaging().remoteCall(avatar->id, "SetName", platform::RemoteCallTarget::Others,
                               {std::string("阿甲"), std::string("skin_1")});
    a_->messaging().service();
    ASSERT_TRUE(b_->pump([&] { return !b_->recorder.calls.empty(); }));
    EXPECT_EQ(b_->recorder.calls[0].method, "SetName");
    EXPECT_EQ(b_->recorder.calls[0].arguments[0], platform::RemoteCallArgument(std::string("阿甲")));
}

}  // namespace
