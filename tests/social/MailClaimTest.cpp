// The claim of a mail's attachments: what it grants over a table of attachments, its five
// writes and their acknowledgements, and its failure and time-out.
#include <gtest/gtest.h>

#include "model/LocalTables.h"
#include "model/Sys_Farm_Skin.h"
#include "social/MailUpdate.h"
#include "tests/social/MailFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using socialtest::MailTest;
using socialtest::Sub;
using testsupport::CapturedLog;
using E = Enum_QelEvent;
using S = Enum_EventStatus;
using testsupport::guid;

// The ids pair with the codes set in the constructor: kTool with prop_1_50, kSeed with Seed_Banana
// and kSkin with Skin_2.
const char* const kTool = "22222222-0000-0000-0000-000000000001";
const char* const kSeed = "33333333-0000-0000-0000-000000000001";
const char* const kSkin = "44444444-0000-0000-0000-000000000001";

// Gives the claim a catalogue of one prop, one seed and one skin, so that any other code is
// unknown to it. Props and seeds are looked up in lists in memory, while the skin is stored in the
// local database.
class MailClaim : public MailTest {
protected:
    MailClaim() {
        earth_sql::mbr_gu_id = testsupport::kMember;
        earth_sql::st_code = {"prop_1_50"};
        earth_sql::st_gu = {kTool};
        earth_sql::ss_code = {"Seed_Banana"};
        earth_sql::ss_gu = {kSeed};
        // An empty list rather than a null pointer, because the tests write through it.
        earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
        Sys_Farm_Skin skin;
        skin.gu_id = guid(kSkin);
        skin.sfs_code = "Skin_2";
        skin.sfs_name = "石板田";
        LocalTables tables(earth_sql::database());
        std::string error;
        EXPECT_TRUE(tables.setSQLite_SysFarmSkinList({skin}, true, error)) << error;
    }
    // Every write of the claim acknowledged with success, each once.
    void acknowledgeAll(E mark) {
        // The mark is the acknowledgement of the mail's own read state: SetSysMail for a system
        // mail, SetMemberMail for a member's. The other four are the same for both kinds.
        for (E e : {mark, E::WriteMemberData, E::WriteMemberToolToSQLite, E::WriteMemberSeedToSQLite,
                    E::WriteMemberFarmSkinToSQLite})
            report(e);
        frames(1);
    }
};

// Claims nine attachments at once. Five can be granted; three unknown codes and one unknown kind
// cannot, and they must leave the stock alone without stopping the rest.
TEST_F(MailClaim, GrantsEachKindOfAttachment) {
    Member_Tool bought;
    bought.st_gu_id = guid(kTool);
    bought.mt_count = 4;
    // This source differs from the 10 that the claim writes, so the granted props must open a
    // second row although the prop is the same.
    bought.mt_source = 5;
    earth_sql::pubMemberTool = {bought};
    Member_Seed shop;
    shop.ss_gu_id = guid(kSeed);
    // Seeds are not kept apart by origin: the 5 from the mail join this row and make 6.
    shop.ms_count = 1;
    *earth_sql::pubMemberSeeds = {shop};
    // Both purses start above zero, so a claim that overwrote them instead of adding would show: 1
    // + 10 = 11 and 2 + 20 = 22.
    link.member.mbr_gold_coin = 1;
    link.member.mbr_farm_coin = 2;
    CapturedLog log;
    InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2),
                                  {{"coin_gold", "金幣", "", 10},
                                   {"coin_farm", "豆幣", "", 20},
                                   {"tool", "肥料", "prop_1_50", 3},
                                   {"seed", "香蕉", "Seed_Banana", 5},
                                   {"farm_skin", "石板田", "Skin_2", 1},
                                   {"tool", "沒有的", "prop_9", 7},
                                   {"seed", "沒有的", "Seed_None", 7},
                                   {"farm_skin", "沒有的", "Skin_9", 7},
                                   {"hat", "帽子", "h_1", 1}}));
    ASSERT_NE(in, nullptr);
    in->GetButton();
    EXPECT_EQ(link.member.mbr_gold_coin, 11);
    EXPECT_EQ(link.member.mbr_farm_coin, 22);
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 2u) << "the bought row stays, the mail row is apart";
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 4);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 3);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_source, 10);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mbr_gu_id, guid(testsupport::kMember));
    EXPECT_FALSE(earth_sql::pubMemberTool[1].gu_id.isEmpty());
    ASSERT_EQ(earth_sql::pubMemberSeeds->size(), 1u);
    EXPECT_EQ((*earth_sql::pubMemberSeeds)[0].ms_count, 6) << "added to the shop's row";
    ASSERT_EQ(earth_sql::pubMemberFarmSkin.size(), 1u) << "a system mail's farm skin is granted";
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].sfs_gu_id, guid(kSkin));
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mfs_count, 1);
    // A skipped attachment is logged by its code, and the last one by its kind, since there the
    // kind itself is unknown.
    EXPECT_TRUE(log.contains("prop_9"));
    EXPECT_TRUE(log.contains("Seed_None"));
    EXPECT_TRUE(log.contains("Skin_9"));
    EXPECT_TRUE(log.contains("hat"));

    // A second such mail raises the mail row.
    engine.destroyImmediate(in->transform()->parent()->gameObject());
    earth_sql::pubSysMail.clear();
    in = openOnly(sysMail(2, 2, "gift", "x", at(2020, 5, 2), {{"tool", "肥料", "prop_1_50", 3}}));
    in->GetButton();
    // The row made by the first claim is found again by prop and source: 3 + 3 = 6.
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 6);
}

// The owned row takes the skins of the mail, 2 + 3 = 5, and no second row appears.
TEST_F(MailClaim, AMemberMailsFarmSkinJoinsAnOwnedRowOrAppendsOne) {
    Member_Farm_Skin owned;
    owned.sfs_gu_id = guid(kSkin);
    owned.mfs_count = 2;
    earth_sql::pubMemberFarmSkin = {owned};
    InMail* in = openOnly(mbrMail(1, 2, "gift", "x", at(2020, 5, 3), {{"farm_skin", "石板田", "Skin_2", 3}}));
    in->GetButton();
    ASSERT_EQ(earth_sql::pubMemberFarmSkin.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mfs_count, 5);
    EXPECT_TRUE(earth_sql::pubMemberMail[0].MbrMailMain.mmm_read);
    // The read mark must be set in the local list and also in the copy that goes to the server.
    ASSERT_EQ(link.mbrMails.size(), 1u);
    EXPECT_TRUE(link.mbrMails[0].MbrMailMain.mmm_read);
}

// The mail has no attachments, yet the same five writes go out. The wait can therefore count to a
// fixed five without knowing what was granted.
TEST_F(MailClaim, SendsItsFiveWritesAndEndsAtTheFifthSuccessCountedOnce) {
    InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2), {}));
    in->GetButton();
    // The names come in the order of the calls, so the mail's own mark goes out before the stock.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"SysMail", "Data", "Tool", "Seed", "FarmSkin"}))
        << "all five, whatever the attachments";
    EXPECT_TRUE(earth_sql::pubSysMail[0].IsRead);
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::MailGet);
    ASSERT_NE(overlay(), nullptr);
    // The buttons change at the tap, before any write is answered.
    EXPECT_FALSE(in->GetBotton->activeSelf());
    EXPECT_TRUE(in->GetedText->activeSelf());
    EXPECT_TRUE(in->CloseButton->activeSelf());

    // Another upload's acknowledgements, a repeat and the other mail kind do not count.
    report(E::WriteMemberData);
    report(E::WriteMemberData);
    report(E::SetMemberMail);
    report(E::WriteMemberFarm);
    earth_sql::loadingIsOK();
    report(E::WriteMemberToolToSQLite);
    report(E::WriteMemberSeedToSQLite);
    report(E::WriteMemberFarmSkinToSQLite);
    frames(1);
    // Data, Tool, Seed and FarmSkin make four. The second Data, the member mail's mark, the farm
    // write and loadingIsOK() have added nothing, so the overlay is still up.
    EXPECT_EQ(MailUpdate::SaveStage, 4);
    EXPECT_NE(overlay(), nullptr);
    EXPECT_TRUE(notices().empty());
    // The mark of this mail's own kind is the one still owed. It brings the count to 5, which
    // removes the overlay and shows the notice.
    report(E::SetSysMail);
    frames(1);
    EXPECT_EQ(MailUpdate::SaveStage, 5);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(notices(), (std::vector<std::string>{"領取完成"}));
}

// Runs the same claim twice, ended first by a failed write and then by silence. Both must lead to
// the same notice and leave the mail no longer claiming.
TEST_F(MailClaim, AFailedWriteOrNoAnswerEndsTheWaitWithAFailureNotice) {
    for (bool timeOut : {false, true}) {
        SCOPED_TRACE(timeOut ? "time-out" : "failure");
        earth_sql::pubSysMail.clear();
        InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2), {{"coin_gold", "金幣", "", 1}}));
        in->GetButton();
        // One success is already in, so the wait is broken off part way and not at its start.
        report(E::SetSysMail);
        if (timeOut) {
            // At 60 frames a second this is 14 s, and the 70 frames after it add about 1.17 s. The
            // time limit has to fall between the two checks.
            frames(14 * 60);
            EXPECT_NE(overlay(), nullptr) << "still waiting at 14 s";
            frames(70);
        } else {
            // The failure arrives under WriteMemberTool, while the success counted elsewhere is
            // WriteMemberToolToSQLite; the claim has to listen to both.
            report(E::WriteMemberTool, S::Fail);
            frames(1);
        }
        EXPECT_EQ(overlay(), nullptr);
        // The last notice is read, as one from the round before may still be on the canvas.
        EXPECT_EQ(notices().back(), InMail::kClaimFailed);
        EXPECT_FALSE(in->claiming());
        const std::size_t shown = notices().size();
        acknowledgeAll(E::SetSysMail);
        EXPECT_EQ(notices().size(), shown) << "late answers change nothing";
        // The opened mail goes away before the next round, because only one can be open at a time.
        engine.destroyImmediate(in->transform()->parent()->gameObject());
        frames(1);
    }
}

// Two separate guards are tested: the repeated tap on the same mail, and a mail whose own copy
// still says unread.
TEST_F(MailClaim, ATakenMailIsNotClaimedAgain) {
    InMail* in = openOnly(sysMail(1, 2, "gift", "x", at(2020, 5, 2), {{"coin_gold", "金幣", "", 10}}));
    in->GetButton();
    in->GetButton();
    EXPECT_EQ(link.member.mbr_gold_coin, 10) << "a second tap";
    acknowledgeAll(E::SetSysMail);

    // A copy the row kept from before the claim: the hub's record says taken.
    Sys_Mail stale = earth_sql::pubSysMail[0];
    stale.IsRead = false;
    in->GetSys = stale;
    // Cleared so that the check for no calls covers the last tap alone.
    link.calls.clear();
    in->GetButton();
    EXPECT_EQ(link.member.mbr_gold_coin, 10);
    EXPECT_TRUE(link.calls.empty());
}

}  // namespace
