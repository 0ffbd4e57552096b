// What the uploads put on the wire, seen by a scripted plug-in.
#include "model/JsonSettings.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Mascot.h"
#include "model/Sys_Gift_Order.h"
#include "tests/net/FakeGameServer.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Every test starts with an established connection, so an upload can go out at once.
class Uploads : public LinkTest {
protected:
    Uploads() : LinkTest(true) {
        engine::GameObject::createRect("main_canvas");
        link->InitConnect();
        // InitConnect does not wait for the connection, so the loop is pumped until success is
        // reported. gtest's ASSERT macros cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(pump([&] { return reported(E::QelConnect, S::Success); }));
    }
    // The payload of the last event of this number that reached the plug-in.
    std::optional<platform::EventPayload> sent(E event) {
        // The result is ignored on purpose: if nothing arrives within the limit, the search below
        // finds nothing and the caller's ASSERT fails. If an event of this number has already
        // arrived, the wait ends immediately.
        pump([&] { return plugin->count(static_cast<int>(event)) > 0; }, 200);
        for (auto it = plugin->received.rbegin(); it != plugin->received.rend(); ++it)
            if (it->first == static_cast<int>(event)) return it->second;
        return std::nullopt;
    }
};

// An empty farm list is still sent, as an empty array, whereas an empty tool list is not sent at
// all.
TEST_F(Uploads, ListsGoAsArraysAndTheOrderAsOneText) {
    link->WriteMemberFarm({});
    auto farms = sent(E::WriteMemberFarm);
    ASSERT_TRUE(farms);
    EXPECT_EQ(std::get<std::vector<std::string>>(*farms).size(), 0u);
    link->WriteMemberFarmTool({});
    link->WriteMemberGiftOrder(Sys_Gift_Order());
    // Waiting for the order, which is uploaded after the tools, gives a tool upload time to
    // arrive, so the zero count at the end is meaningful.
    auto order = sent(E::WriteMemberGiftOrder);
    ASSERT_TRUE(order);
    EXPECT_TRUE(std::holds_alternative<std::string>(*order));
    EXPECT_EQ(plugin->count(static_cast<int>(E::WriteMemberFarmTool)), 0);
}

TEST_F(Uploads, DeletionsSendOnlyGuids) {
    Member_Farm_Event raid;
    Guid::parse("eeeeeeee-0000-0000-0000-000000000001", raid.gu_id);
    link->DelMemberFarmEvent({raid});
    auto ids = sent(E::DelMemberFarmEvent);
    ASSERT_TRUE(ids);
    // The element is the bare GUID text, not a JSON object with the record's other members.
    EXPECT_EQ(std::get<std::vector<std::string>>(*ids),
              (std::vector<std::string>{"eeeeeeee-0000-0000-0000-000000000001"}));
}

TEST_F(Uploads, TheCreaturesIntimacyIsCappedAtAHundred) {
    std::vector<Member_Mascot> creatures(2);
    Decimal::parse("100.5", creatures[0].mm_intimate);
    Decimal::parse("120", creatures[1].mm_intimate);
    link->WriteMemberMascot(creatures);
    // The cap is written into the caller's own list: the first creature goes from 100.5 to 100,
    // while the second keeps its 120.
    EXPECT_EQ(creatures[0].mm_intimate, Decimal::fromInt(100));
    EXPECT_EQ(creatures[1].mm_intimate, Decimal::fromInt(120));
    auto texts = sent(E::WriteMemberMascot);
    ASSERT_TRUE(texts);
    JsonSettings settings;
    Member_Mascot first;
    // Reading the sent text back shows that the capped value, not the 100.5, went out.
    ASSERT_TRUE(settings.readRecord(std::get<std::vector<std::string>>(*texts).at(0), first));
    EXPECT_EQ(first.mm_intimate, Decimal::fromInt(100));
}

TEST_F(Uploads, TheMemberRecordNeverCarriesThePasswordToTheGameServer) {
    link->CurrentMemberData.mbr_pwd = "s3cret-pw";
    link->CurrentMemberData.fb_token = "social-token";
    link->WriteMemberData();
    auto record = sent(E::WriteMemberData);
    ASSERT_TRUE(record);
    // Searching the whole text for the values finds them under whatever member name they might
    // travel.
    EXPECT_EQ(std::get<std::string>(*record).find("s3cret-pw"), std::string::npos);
    EXPECT_EQ(std::get<std::string>(*record).find("social-token"), std::string::npos);
    // The secrets are left out of the upload only; the member record must keep them, because the
    // account binding below still needs them.
    EXPECT_EQ(link->CurrentMemberData.mbr_pwd, "s3cret-pw");

    // The account binding carries it once, and then it is gone from memory.
    link->WriteMemberAccount();
    auto account = sent(E::WriteMemberAccount);
    ASSERT_TRUE(account);
    EXPECT_NE(std::get<std::string>(*account).find("s3cret-pw"), std::string::npos);
    EXPECT_NE(std::get<std::string>(*account).find("social-token"), std::string::npos);
    EXPECT_TRUE(link->CurrentMemberData.mbr_pwd.empty());
    EXPECT_TRUE(link->CurrentMemberData.fb_token.empty());
}

TEST_F(Uploads, AnUnreadableAppRecordDuringPlayLeavesTheMemberGuidForTheNextUpload) {
    Guid::parse("aaaaaaaa-0000-0000-0000-000000000042", link->CurrentMemberData.gu_id);
    // A member the record does not declare makes the stored text unreadable.
    platform::Services::current().saveStore.save(AppRecordClass().AppRecordSave, "{\"QELtoken\":\"t\",\"x\":1}");
    link->GetMemberPlayCount();
    // The request stops at the unreadable record: it reports a failure and sends nothing.
    EXPECT_EQ(reports.back(), (Report{E::InitDataEvent, S::Fail, "代碼：MK001"}));
    EXPECT_EQ(plugin->count(static_cast<int>(E::GetMemberPlayCount)), 0);

    link->WriteMemberData();
    auto record = sent(E::WriteMemberData);
    ASSERT_TRUE(record);
    Member_DataInfo uploaded;
    ASSERT_TRUE(JsonSettings().readRecord(std::get<std::string>(*record), uploaded));
    // The GUID set at the start must come through the failed read; a read that reset the member
    // first would upload another one here.
    EXPECT_EQ(uploaded.gu_id.toString(), "aaaaaaaa-0000-0000-0000-000000000042");
}

TEST_F(Uploads, PlotUploadsShowOneSaveIndicatorUntilTheFirstAcknowledgement) {
    earth_sql_link::photonLink();
    link->WriteMemberFarmLand({});
    link->WriteMemberFarmLand({});
    auto tips = [] {
        int n = 0;
        // Each comparison adds 0 or 1, so this counts the objects with that name.
        for (const auto& object : engine::Engine::current()->objects()) n += object->name() == "SaveTip";
        return n;
    };
    // Two uploads are under way, yet they share one indicator.
    EXPECT_EQ(tips(), 1);
    plugin->reply(50, std::string("ok"));
    link->WriteMemberFarmLand({});
    ASSERT_TRUE(pump([&] { return reported(E::WriteMemberFarmLandToSQLite, S::Success); }));
    // The condition is never true, so this pumps for its full limit and lets the removal of the
    // indicator take effect before counting.
    pump([] { return false; }, 2);
    EXPECT_EQ(tips(), 0);
}
