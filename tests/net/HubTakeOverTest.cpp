// The hub's take-over of the status callback: reconnecting, catalogue refreshes and upload
// confirmations, and the once-per-log-in list load.
#include "model/LocalDatabase.h"
#include "model/LocalTables.h"
#include "model/Member_Mascot.h"
#include "model/Member_Tool.h"
#include "model/Sys_Mascot.h"
#include "model/TableMapper.h"
#include "state/ports/NusumExchangePort.h"
#include "state/ports/ui_message_managerPort.h"
#include "tests/net/LinkFixture.h"

using namespace linktest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

// Records what the hub tells the message window. call_message() toggles instead of opening, so
// `open` shows whether opening and closing calls balance: one call leaves it true, two leave it
// false. Both button flags start true, so a hidden button is visible as a change.
struct Box : engine::Component, ui_message_managerPort {
    std::string text;
    bool confirm = true, cancel = true, open = false;
    void setMessageText(const std::string& t) override { text = t; }
    void setConfirmShown(bool s) override { confirm = s; }
    void setCancel(bool c) override { cancel = c; }
    void setTouchProMode(int) override {}
    void call_message() override { open = !open; }
    bool isOpen() const override { return open; }
};

// `wait` starts true, so the seed refresh test can pass only if the hub really calls
// setNeedWait(false).
struct Market : engine::Component, NusumExchangePort {
    bool wait = true;
    void setNeedWait(bool w) override { wait = w; }
};

}  // namespace

class HubTakeOver : public LinkTest {
protected:
    HubTakeOver() {
        // The fixture's recorder steps aside so that the hub subscribes first, then it is added
        // again below. From then on the callback has two subscribers, the hub and the recorder.
        link->QelEventCallBack.remove(subscription);
        earth_sql_link::photonLink();
        subscription = link->QelEventCallBack.add([this](E e, S s, const std::string& t) {
            reports.push_back({e, s, t});
        });
        // The window is created after photonLink() has run, so the hub has to reach it when a
        // report comes in, not while it subscribes.
        box = engine::GameObject::create("ui_message_manager")->addComponent<Box>();
    }
    Box* box = nullptr;
};

TEST_F(HubTakeOver, TakesTheCallbackAndGivesItUp) {
    EXPECT_TRUE(earth_sql_link::subscribed());
    EXPECT_EQ(earth_sql::QelPhotonMgr.get(), link);
    ASSERT_EQ(link->EventActionDic.size(), 1u);
    EXPECT_EQ(link->EventActionDic[0].first, E::WriteMemberSeed);
    earth_sql_link::LogOutWithPhoton();
    EXPECT_FALSE(earth_sql_link::subscribed());
    // The subscriber left over is the recorder, so logging out removed the hub's own handler and
    // nothing else.
    EXPECT_EQ(link->QelEventCallBack.count(), 1u);
}

TEST_F(HubTakeOver, ALostConnectionShowsAWaitAndReconnectsLater) {
    // With the network off, the delayed attempt fails by itself with a code of its own, Conn001.
    // That tells it apart from the posted Conn002, and the test needs no host.
    platform::Services::current().device.setNetworkReachable(false);
    link->post(E::QelConnect, S::Fail, "代碼：Conn002");
    EXPECT_EQ(box->text, "重新連線中...");
    EXPECT_TRUE(box->open);
    EXPECT_FALSE(box->confirm);
    EXPECT_FALSE(box->cancel);
    // No attempt from inside the report.
    EXPECT_EQ(reports.size(), 1u);
    // The step overshoots the delay by 0.1 s, so the wait is over without depending on an exact
    // boundary.
    engine.step(1, earth_sql_link::kReconnectDelay + 0.1);
    engine.step(1);
    // The attempt fails at once without network, and the next one waits its turn again.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[1], (Report{E::QelConnect, S::Fail, "代碼：Conn001"}));
    EXPECT_EQ(reports.size(), 2u);

    // The window is open at this point, so one toggle closes it. A second toggle, or none, would
    // leave it open and fail the check below.
    link->post(E::QelConnect, S::Success, "成功進入：努嚕");
    EXPECT_EQ(box->text, "已重新連線");
    EXPECT_FALSE(box->open);
    EXPECT_TRUE(box->confirm);
}

TEST_F(HubTakeOver, RoomSwitchesStaySilent) {
    // The flag marks the coming disconnect as intended. It has to keep both the failure and the
    // following success out of the window, and it is cleared by that success, so it covers a
    // single switch.
    link->GoNuTribe = true;
    link->post(E::QelConnect, S::Fail, "x");
    EXPECT_EQ(box->text, "");
    link->post(E::QelConnect, S::Success, "成功進入：NuTribe");
    EXPECT_FALSE(link->GoNuTribe);
    EXPECT_EQ(box->text, "");
    link->GoToMyRoom = true;
    link->post(E::QelConnect, S::Success, "成功進入：努嚕");
    EXPECT_FALSE(link->GoToMyRoom);
    EXPECT_FALSE(box->open);
}

TEST_F(HubTakeOver, SeedRefreshReleasesTheMarket) {
    auto* market = engine::GameObject::create("NusumExchange(Clone)")->addComponent<Market>();
    // The overlay is looked up by name, so an empty object with that name is enough to show that
    // the refresh removes it.
    engine::GameObject::create(earth_sql::kOverlayObject);
    link->post(E::UpdateSysSeed, S::Success, "更新資料完成");
    EXPECT_FALSE(market->wait);
    // Destroyed objects go at the end of a frame, so the lookup below is meaningful only after a
    // step.
    engine.step(1);
    EXPECT_EQ(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
}

TEST_F(HubTakeOver, PlotAcknowledgementRemovesTheSaveIndicator) {
    engine::GameObject::create("SaveTip");
    link->post(E::WriteMemberFarmLandToSQLite, S::Success, "");
    engine.step(1);
    EXPECT_EQ(engine::GameObject::find("SaveTip"), nullptr);
}

TEST_F(HubTakeOver, PropAcknowledgementSavesThePropStock) {
    std::filesystem::create_directories(platform::Services::current().folders.persistentData());
    // copy_file neither creates folders nor overwrites an existing file; it throws in both cases.
    // Hence the create_directories call before it and the need for a fresh data folder in each
    // test.
    std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", earth_sql::getSQLitePath());
    Member_Tool tool;
    Guid::parse("bbbbbbbb-0000-0000-0000-000000000001", tool.gu_id);
    earth_sql::pubMemberTool = {tool};
    // The acknowledgement carries no text, so the row found below can only come from the hub's own
    // list, pubMemberTool.
    link->post(E::WriteMemberToolToSQLite, S::Success, "");
    std::vector<Member_Tool> rows;
    std::string error;
    ASSERT_TRUE(TableMapper::query(*earth_sql::database().GetSQLitecon(), "select * from Member_Tool", {}, rows, error))
        << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gu_id, tool.gu_id);
}

TEST_F(HubTakeOver, TheTokenNeverReachesTheLog) {
    std::vector<std::string> lines;
    // Debug output is switched on so that the most detailed lines reach the sink as well.
    engine::Log::setDebugEnabled(true);
    engine::Log::setSink([&](engine::LogLevel, std::string_view s) { lines.emplace_back(s); });
    link->post(E::GetMemberToken, S::Success, "secret-token-AA");
    // The sink refers to the local `lines`, so it has to be removed before the test returns.
    engine::Log::setSink(nullptr);
    engine::Log::setDebugEnabled(false);
    for (const auto& line : lines) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
    // Without this check the loop above would also pass when nothing was logged at all.
    EXPECT_FALSE(lines.empty());
}

TEST_F(HubTakeOver, PlayerListsLoadOncePerLogIn) {
    std::filesystem::create_directories(platform::Services::current().folders.persistentData());
    std::filesystem::copy_file(NURUFARM_SOURCE_DIR "/assets/qelvarndata6.db", earth_sql::getSQLitePath());
    LocalDatabase& database = earth_sql::database();
    std::string error;
    ASSERT_TRUE(database.open(error)) << error;
    std::vector<Sys_Mascot> kinds;
    ASSERT_TRUE(TableMapper::query(*database.GetSQLitecon(), "select * from Sys_Mascot", {}, kinds, error)) << error;
    ASSERT_FALSE(kinds.empty());
    Member_Mascot creature;
    Guid::parse("cccccccc-0000-0000-0000-000000000001", creature.gu_id);
    ASSERT_TRUE(Guid::parse("dddddddd-0000-0000-0000-000000000001", creature.mbr_gu_id));
    // The code is taken from a kind in the packaged table, so the load can find the matching
    // record and its values.
    creature.mm_code = kinds.front().sm_code;
    creature.mm_hp = Decimal::fromInt(20);
    // As the download leaves them: the creature in the hub's list and in its table.
    earth_sql::pubMemberMascot = {creature};
    ASSERT_TRUE(LocalTables(database).setSQLite_MemberMascotList({creature}, true, error)) << error;
    // With this at 0 the load raises the saved 20 hit points to 100, which is checked below.
    link->CurrentMemberData.mbr_new_player = 0;
    earth_sql::pubMemberSeeds->resize(2);
    // The address is kept because the size alone proves little: a reloaded or copied list could
    // also hold two entries, but it would not be the same object.
    const std::vector<Member_Seed>* seeds = earth_sql::pubMemberSeeds.get();

    earth_sql_link::initPubMember();
    ASSERT_TRUE(earth_sql::initOK);
    EXPECT_EQ(earth_sql::pubMemberSeeds.get(), seeds);  // the downloaded seed list itself
    EXPECT_EQ(earth_sql::pubMemberSeeds->size(), 2u);
    ASSERT_EQ(earth_sql::pubMemberMascot.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberMascot[0].mm_hp, Decimal::fromInt(100));  // refilled during the tutorial
    EXPECT_FLOAT_EQ(earth_sql::staunchPow, static_cast<float>(kinds.front().sm_strong_probability));

    // A second farm scene keeps what the first changed.
    earth_sql::pubMemberMascot[0].mm_hp = Decimal::fromInt(55);
    // 55 is neither the stored 20 nor the refilled 100, so a second load of either kind would show
    // here.
    earth_sql_link::initPubMember();
    EXPECT_EQ(earth_sql::pubMemberMascot[0].mm_hp, Decimal::fromInt(55));
}
