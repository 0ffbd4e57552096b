// The event dispatcher without a server: what each received event does, the acknowledgement
// numbers, and requests raised while the link is not in a room.
#include "tests/net/LinkFixture.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Adds nothing to LinkTest but a suite name of its own. The framework builds a new fixture object
// for each TEST_F.
class Dispatcher : public LinkTest {};

TEST_F(Dispatcher, UnknownAndOutOfRangeNumbers) {
    // These four numbers have no meaning to the dispatcher, so each gives one failure under None
    // instead of under the number received. The reports are cleared on every turn so that the
    // comparison sees a single event.
    for (int code : {0, 124, 150, 199}) {
        reports.clear();
        link->onEvent(static_cast<std::uint8_t>(code), std::string("x"), 0);
        EXPECT_EQ(reports, (std::vector<Report>{{E::None, S::Fail, "未知的回傳事件"}})) << code;
    }
    reports.clear();
    // These leave no report at all: 200 and 255 lie above the numbers tried before, while 26, 41
    // and 59 lie among the lower ones and are just as silent. One check after the loop is enough,
    // because a report from any of the five would remain.
    for (int code : {200, 255, 26, 41, 59}) link->onEvent(static_cast<std::uint8_t>(code), std::string("x"), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Dispatcher, AnAbsentPayloadIsReportedUnderItsOwnNumber) {
    // std::monostate stands for "no payload". Unlike an unknown number, the failure keeps the
    // event's own number, so a listener can tell which request went wrong.
    for (E e : {E::WriteMemberFarm, E::WriteMemberFarmLand, E::GetMemberFarm, E::UpdateSysGift}) {
        reports.clear();
        receive(e, std::monostate());
        EXPECT_EQ(reports, (std::vector<Report>{{e, S::Fail, "未知的回傳值"}})) << static_cast<int>(e);
    }
    // An empty text is a payload.
    reports.clear();
    // An empty string still counts as a held value, so the event takes its normal path and
    // succeeds with an empty text.
    receive(E::WriteMemberData, std::string());
    EXPECT_EQ(reports, (std::vector<Report>{{E::WriteMemberData, S::Success, ""}}));
}

TEST_F(Dispatcher, EventsFromAnyoneButThePluginAreDropped) {
    // The id is set beforehand so that a wrongly accepted answer would show as 9999. The last
    // argument of receive is the sender: 1, 2 and 3 are dropped here, while the direct onEvent
    // calls above pass 0 and are handled.
    link->CurrentMemberData.mbr_id = "1001";
    receive(E::GetMemberAuthID, std::string("9999"), 2);
    receive(E::GetMemberToken, std::string("{}"), 3);
    receive(E::WriteMemberData, std::string("ok"), 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(link->CurrentMemberData.mbr_id, "1001");
}

TEST_F(Dispatcher, AcknowledgementNumbers) {
    // Left is the number received, right the number reported. Many uploads are acknowledged under
    // their ToSQLite number, and DelMemberFarmTool shares the one of WriteMemberFarmTool.
    // WriteMemberData, WriteMemberMascotSkin, WriteMemberPlayCount and WriteMemberItem keep their
    // own.
    const std::vector<std::pair<E, E>> acks = {
        {E::WriteMemberData, E::WriteMemberData},
        {E::WriteMemberFarmSkin, E::WriteMemberFarmSkinToSQLite},
        {E::WriteMemberFarmTool, E::WriteMemberFarmToolToSQLite},
        {E::DelMemberFarmTool, E::WriteMemberFarmToolToSQLite},
        {E::WriteMemberFarmEvent, E::WriteMemberFarmEventToSQLite},
        {E::WriteMemberFarmLand, E::WriteMemberFarmLandToSQLite},
        {E::WriteMemberSeed, E::WriteMemberSeedToSQLite},
        {E::WriteMemberTool, E::WriteMemberToolToSQLite},
        {E::WriteMemberSkill, E::WriteMemberSkillToSQLite},
        {E::WriteMemberMascot, E::WriteMemberMascotToSQLite},
        {E::WriteMemberMascotSkin, E::WriteMemberMascotSkin},
        {E::WriteMemberMascotEvent, E::WriteMemberMascotEventToSQLite},
        {E::WriteMemberHarvest, E::WriteMemberHarvestToSQLite},
        {E::WriteMemberPlayCount, E::WriteMemberPlayCount},
        {E::WriteMemberItem, E::WriteMemberItem},
    };
    for (const auto& [sent, ack] : acks) {
        reports.clear();
        // The payload is a list holding "{}", yet the expected text is empty: these
        // acknowledgements do not pass the received data on.
        receive(sent, std::vector<std::string>{"{}"});
        EXPECT_EQ(reports, (std::vector<Report>{{ack, S::Success, ""}})) << static_cast<int>(sent);
    }
    reports.clear();
    // Events that finish without a report. WriteMemberToolToSQLite is among them: it is the number
    // WriteMemberTool is reported under, but it reports nothing when it arrives as an event
    // itself.
    for (E quiet : {E::WriteMemberAccount, E::WriteMemberFarm, E::WriteMemberSuccess, E::DelMemberFarmEvent,
                    E::DelMemberMascotEvent, E::DelMemberHarvest, E::WriteMemberHouseSkin, E::WriteMemberHouseItem,
                    E::Solt3x3Record, E::QelConnect, E::WriteMemberToolToSQLite})
        receive(quiet, std::string("ok"));
    EXPECT_TRUE(reports.empty());
    // The invitation's grant is passed on with the gold the server kept.
    receive(E::WriteMemberInviteRecord, std::string("35"));
    EXPECT_EQ(reports, (std::vector<Report>{{E::WriteMemberInviteRecord, S::Success, "35"}}));
}

TEST_F(Dispatcher, AcknowledgementsThatFinishALoadingOverlay) {
    engine::GameObject::createRect("main_canvas");
    earth_sql::loading_Pro(earth_sql::LoadingMode::GetID);
    // Without this check the last expectation would also pass if the overlay had never been made.
    ASSERT_NE(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
    receive(E::WriteMemberTool, std::vector<std::string>{"{}"});
    // The overlay is looked up again only after one engine step, not directly after the event.
    engine.step(1);
    EXPECT_EQ(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
}

TEST_F(Dispatcher, OnlinePlayersAreSplitAtCommas) {
    receive(E::UpdateOnlinePlayer, std::string("1001,1002,1003"));
    // The holder gets the separate ids, while the report keeps the text as it was received, commas
    // included.
    EXPECT_EQ(holders.players, (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(reports, (std::vector<Report>{{E::UpdateOnlinePlayer, S::Success, "1001,1002,1003"}}));
}

TEST_F(Dispatcher, AFriendNoticeForAnotherPlayerDoesNothing) {
    // The payload of the notice is compared with this id, so "1002" is ignored and "1001" below is
    // acted on.
    link->CurrentMemberData.mbr_id = "1001";
    receive(E::NotiFriendUpdate, std::string("1002"));
    EXPECT_TRUE(reports.empty());
    // For this player it asks for the friend list, which outside a room fails at once.
    receive(E::NotiFriendUpdate, std::string("1001"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, E::GetMemberFriend);
    EXPECT_EQ(reports[0].status, S::Fail);
}

// One answer sets the id, removes the overlay, raises four requests and then reports its own
// success.
TEST_F(Dispatcher, MemberIdAnswerRunsItsStepsInOrder) {
    engine::GameObject::createRect("main_canvas");
    earth_sql::loading_Pro(earth_sql::LoadingMode::GetID);
    receive(E::GetMemberAuthID, std::string("1234567"));
    EXPECT_EQ(link->CurrentMemberData.mbr_id, "1234567");
    engine.step(1);
    EXPECT_EQ(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
    // Only the event numbers are compared, since the texts of the failures differ from request to
    // request and do not matter here.
    std::vector<E> order;
    for (const Report& r : reports) order.push_back(r.event);
    // Outside a room every request fails at once, which shows the order they were raised in.
    EXPECT_EQ(order, (std::vector<E>{E::WriteMemberData, E::SendID, E::InitChatRecord, E::FriendChatRecord,
                                     E::GetMemberAuthID}));
    // The success comes last, so a listener that waits for it finds the id already set and the
    // other requests already raised.
    EXPECT_EQ(reports.back(), (Report{E::GetMemberAuthID, S::Success, "玩家ID獲取"}));
}

TEST_F(Dispatcher, CreatureSkinAnswerIsAcknowledgedEvenWhenItDoesNotConvert) {
    receive(E::GetMemberMascotSkin, std::vector<std::string>{"{\"no_such_member\":1}"});
    // The success is reported before the conversion is tried, so a listener gets both. The failure
    // that follows carries UpdateDataEvent, not the number of the answer.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (Report{E::GetMemberMascotSkin, S::Success, ""}));
    EXPECT_EQ(reports[1], (Report{E::UpdateDataEvent, S::Fail, "代碼：MK003"}));
}

TEST_F(Dispatcher, ARequestOutsideARoomFailsAtOnceWithItsNoDataCode) {
    // Two checks come one after the other. Without a stored token the call stops early and fails
    // under InitDataEvent; once a token is saved it gets as far as raising the event and fails
    // under its own number.
    link->GetMemberPlayCount();  // no app record: the token code under 2
    EXPECT_EQ(reports.back(), (Report{E::InitDataEvent, S::Fail, "代碼：MK001"}));
    saveAppRecord("token");
    link->GetMemberPlayCount();
    EXPECT_EQ(reports.back(), (Report{E::GetMemberPlayCount, S::Fail, "代碼：MK002"}));
    link->WriteMemberFarm({});
    EXPECT_EQ(reports.back(), (Report{E::WriteMemberFarm, S::Fail, "未知的回傳值"}));
}

TEST_F(Dispatcher, VillageAndRunnerDownloads) {
    // An empty list leaves the holder unset, yet the event still counts as a success, as the list
    // of successes at the end shows.
    receive(E::GetMemberItem, std::vector<std::string>{});
    EXPECT_FALSE(holders.item.has_value());
    receive(E::GetMemberHouseSkin, std::vector<std::string>{"{\"mh_skin\":\"House_LV1\"}"});
    // This answer has two records and the first had one, so a size of 1 proves that the later
    // download did not replace the earlier one. It is reported as a success all the same.
    receive(E::GetMemberHouseSkin,
            std::vector<std::string>{"{\"mh_skin\":\"House_LV2\"}", "{\"mh_skin\":\"House_LV3\"}"});
    ASSERT_TRUE(holders.houseSkins.has_value());
    EXPECT_EQ(holders.houseSkins->size(), 1u);  // the first download of the run stays
    // Two records leave the holder unset and three fill it; both answers are reported as
    // successes.
    receive(E::GetMemberHouseItem, std::vector<std::string>{"{}", "{}"});
    EXPECT_FALSE(holders.houseItems.has_value());
    receive(E::GetMemberHouseItem, std::vector<std::string>{"{}", "{}", "{}"});
    ASSERT_TRUE(holders.houseItems.has_value());
    // The record has a member that does not convert, so this event fails and is missing from the
    // successes below.
    receive(E::GetMemberPlayCount, std::vector<std::string>{"{\"bad\":1}"});
    EXPECT_EQ(reports.back(), (Report{E::GetMemberPlayCount, S::Fail, "代碼：MK003"}));
    std::vector<E> successes;
    for (const Report& r : reports)
        if (r.status == S::Success) successes.push_back(r.event);
    EXPECT_EQ(successes, (std::vector<E>{E::GetMemberItem, E::GetMemberHouseSkin, E::GetMemberHouseSkin,
                                         E::GetMemberHouseItem, E::GetMemberHouseItem}));
}

TEST_F(Dispatcher, InvitationRecordsCloseRewardsFromElevenInvitesOfOneAddress) {
    // Builds n records of one address and one of another, so the list holds n + 1 entries.
    // records(10) has 11 entries but only 10 of one address and leaves the switch at 0;
    // records(11) turns it to 1. A count over the whole list would already trip on the first.
    auto records = [](int n) {
        std::vector<std::string> list;
        for (int i = 0; i < n; ++i) list.push_back("{\"mir_ip\":\"10.0.0.1\"}");
        list.push_back("{\"mir_ip\":\"10.0.0.2\"}");
        return list;
    };
    receive(E::GetMemberInviteRecord, records(10));
    EXPECT_EQ(link->CurrentMemberData.mbr_invite_switch, 0);
    EXPECT_TRUE(reports.empty());
    receive(E::GetMemberInviteRecord, records(11));
    EXPECT_EQ(link->CurrentMemberData.mbr_invite_switch, 1);
    // One upload of the member record (failing here, outside a room).
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].event, E::WriteMemberData);
}

TEST_F(Dispatcher, ExistenceCheckRunsPassOnlyForExactlyTrue) {
    int passed = 0, failed = 0;
    // The callbacks are registered once and serve all three answers that follow. Only the exact
    // text "true" runs the first one; "True" and the empty text run the second.
    link->ExistMemberAuthID(
        "1001", [&] { ++passed; }, [&] { ++failed; });
    receive(E::ExistMemberAuthID, std::string("true"));
    receive(E::ExistMemberAuthID, std::string("True"));
    receive(E::ExistMemberAuthID, std::string(""));
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(failed, 2);
}

TEST(Versions, ComparedComponentByComponent) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Components are compared as numbers from the left: 10 is above 9 in the last case, and 1 is
    // below 13 in "1.30" against "13.0", where joining the digits would give 130 for both. A
    // missing component counts as zero, so "1.3" equals "1.3.0".
    for (const Case& c : {Case{"1.2.10", "1.3.0", -1}, Case{"1.3.0", "1.2.10", 1}, Case{"1.30", "13.0", -1},
                          Case{"1.3", "1.3.0", 0}, Case{"2.0.0", "2.0.0", 0}, Case{"10.0", "9.9.9", 1}}) {
        auto order = QelPhoton_Manager::compareVersions(c.a, c.b);
        ASSERT_TRUE(order.has_value()) << c.a << " " << c.b;
        EXPECT_EQ(*order, c.order) << c.a << " " << c.b;
    }
    // An empty component, a letter or a sign yields no value at all, so a malformed version is
    // never taken as lower, equal or higher.
    for (const char* bad : {"", "1..2", "1.2a", "v1.2", "1.-2"})
        EXPECT_FALSE(QelPhoton_Manager::compareVersions(bad, "1.0").has_value()) << bad;
}

TEST_F(Dispatcher, ASecondLinkRemovesItsOwnObject) {
    // The reference turns false once its object is destroyed, which is how the test sees the
    // second object go. The first link must stay the instance and keep its persistent object.
    engine::Ref<engine::GameObject> second = engine::GameObject::create("PhotonManager");
    second->addComponent<QelPhoton_Manager>();
    engine.step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(QelPhoton_Manager::instance(), link);
    EXPECT_TRUE(link->gameObject()->persistent());
}
