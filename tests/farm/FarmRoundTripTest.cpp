// A farm's plantings and harvest kept by the local game server: a player signs up, plants
// three plots of "tpe_1", lets them ripen, harvests one, logs out and logs in again on a
// device whose local database is gone, and finds the two growing plots and the belly store.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "farm/move.h"
#include "farm/notian_info.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Harvest.h"
#include "net/QelPhoton_Manager.h"
#include "server/GameServer.h"
#include "server/PasswordHasher.h"
#include "shell/print_Etc.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/link/earth_sql_link.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/RealTimePump.h"

using E = Enum_QelEvent;
using S = Enum_EventStatus;

namespace {

constexpr const char* kSeed = "Seed_Oranges";
constexpr const char* kFruit = "Small_Oranges";

// Made before the shell's world (its settings name the server) and gone after it.
struct ServerHolder {
    std::unique_ptr<server::GameServer> server;
};

class FarmRoundTripTest : public ServerHolder, public shelltest::ShellFixture {
protected:
    FarmRoundTripTest()
        : ShellFixture([this](platform::Settings& settings) {
              server::GameServerConfig c = testsupport::localServerConfig(settings, temp.path() / "server");
              c.messagingTimeoutMs = 3000;
              server = std::make_unique<server::GameServer>(c);
              std::string error;
              if (!server->start(error)) throw std::runtime_error(error);
              testsupport::pointSettingsAt(settings, *server);
          }) {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    }

    bool reported(E e, S s) const {
        return std::find(reports.begin(), reports.end(), std::pair{e, s}) != reports.end();
    }
    // At least a 60th of a second a frame, so the farm's timers run even when frames are quick.
    bool pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return testsupport::pumpInRealTime(eng, done, maxFrames, 1.0 / 60);
    }
    // A new server link through the loading scene's chain, logging in with the kept token
    // when there is one.
    void startLink(bool withToken = true) {
        reports.clear();
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        link->QelEventCallBack.add([this](E e, S s, const std::string&) {
            reports.emplace_back(e, s);
            if (s != S::Success) return;
            if (e == E::QelConnect) link->InitData();
            if (e == E::InitDataEvent) link->CheckSysVersion();
        });
        link->InitConnect();
        ASSERT_TRUE(pump([&] {
            return reported(E::UpdateDataEvent, S::Success) || reported(E::UpdateDataEvent, S::Fail) ||
                   reported(E::InitDataEvent, S::Fail) || reported(E::QelConnect, S::Fail);
        }));
        if (withToken) {
            ASSERT_TRUE(reported(E::UpdateDataEvent, S::Success));
        }
    }
    // The log-in scene's part with a phone account: the web interface's token is kept, and
    // the game starts over with it.
    void enter(Enum_ApiCode code) {
        startLink(false);
        Member_DataInfo phone;
        phone.mbr_alias = "小農";
        phone.mbr_sys_img = "A0";
        phone.mbr_account = "0912345678";
        phone.mbr_pwd = "radish-42";
        phone.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Official);
        std::string token;
        ASSERT_TRUE(link->GetMemberToken(code, phone, token)) << token;
        earth_sql_link::es2LoadAndSave(token);
        link->saveToken(token);
        eng.destroyImmediate(link->gameObject());
        startLink();
    }
    // The farm scene, entered as the loading scene hands over: the hub takes the status reports.
    void enterFarm() {
        earth_sql_link::photonLink();
        // The newcomer tutorial is behind this player: its uploads run and the seed bar opens.
        link->CurrentMemberData.mbr_new_player = 1;
        loadScene("tpe_1");
        eng.step(10);
    }
    print_Etc* hub() {
        engine::GameObject* g = engine::GameObject::find("Game_manager");
        return g ? g->getComponent<print_Etc>() : nullptr;
    }
    notian_info* plot(int n) {
        engine::GameObject* g = engine::GameObject::find("earth_" + std::to_string(n));
        return g ? g->getComponent<notian_info>() : nullptr;
    }
    // The sickle taken up with a finger on the plot, dragged there and let go.
    void harvest(int n) {
        auto* controller = engine::GameObject::find("Main Camera")->getComponent<move>();
        engine::Vector2 at;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(*plot(n)->gameObject(), at));
        // The desktop's mouse stands in for the finger.
        engine::Input::setPointers({{0, at}});
        engine::Input::setMouse(at, true, false, false);
        engine::Input::nextFrame();
        controller->sickle_down();
        controller->sickle_drag();
        controller->sickle_up();
        engine::Input::setPointers({});
        engine::Input::setMouse(at, false, false, false);
        engine::Input::nextFrame();
        eng.step(2);
    }
    std::int32_t seedsLeft() const {
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
            if (s.ss_gu_id == oranges) return s.ms_count;
        return -1;
    }
    std::int32_t fruitInBelly() const {
        std::int32_t n = 0;
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest)
            if (h.mh_code == kFruit && h.mh_dead == 0) n += h.mh_count;
        return n;
    }
    // Pumps until the server has confirmed an upload of each kind.
    void waitForUploads(std::initializer_list<E> kinds) {
        for (E e : kinds)
            ASSERT_TRUE(pump([&] { return reported(e, S::Success) || reported(e, S::Fail); }) &&
                        reported(e, S::Success))
                << "upload " << static_cast<int>(e);
    }

    QelPhoton_Manager* link = nullptr;
    std::vector<std::pair<E, S>> reports;
    Guid oranges;
};

TEST_F(FarmRoundTripTest, GrowingPlotsAndTheBellyStoreComeBackAfterLoggingOutAndIn) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
        if (s.ms_count == 50) oranges = s.ss_gu_id;
    ASSERT_FALSE(oranges.isEmpty()) << "the first farm's gift of oranges";
    waitForUploads({E::WriteMemberSeedToSQLite});
    ASSERT_FALSE(HasFatalFailure()) << "the gift is sent at once";

    auto* controller = engine::GameObject::find("Main Camera")->getComponent<move>();
    ASSERT_NE(controller, nullptr);
    reports.clear();
    for (int n : {1, 2, 3}) controller->SinglePlantingForPoint(plot(n)->gameObject(), kSeed);
    EXPECT_EQ(seedsLeft(), 47);
    for (int n : {1, 2, 3}) EXPECT_EQ(plot(n)->seed_code, kSeed) << n;

    // The oranges ripen in an hour and stay ripe for four; pests come a while after ripening.
    eng.manualDeviceClock()->advance(61 * 60);
    eng.step(5);
    for (int n : {1, 2, 3}) ASSERT_EQ(plot(n)->crop_status, 5) << n;
    const std::int32_t yield = plot(1)->get_count;
    ASSERT_GT(yield, 0);
    harvest(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(plot(1)->seed_code.empty());
    EXPECT_EQ(plot(1)->crop_status, 0);
    EXPECT_EQ(fruitInBelly(), yield);

    // Each planting sends the seed stock; the delayed upload then carries the plots, the belly
    // store and the creature. The server acknowledges each kind.
    waitForUploads({E::WriteMemberSeedToSQLite, E::WriteMemberFarmLandToSQLite, E::WriteMemberHarvestToSQLite,
                    E::WriteMemberMascotToSQLite});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<DateTime> ripe;
    for (int n : {2, 3}) ripe.push_back(plot(n)->end_time);

    // Log out (the game goes back to its opening scene), then log in again on a device whose
    // local database is gone.
    hub()->log_out();
    eng.step();
    EXPECT_EQ(eng.scenes().activeSceneName(), "Opening");
    for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    earth_sql::reset();
    earth_sql_link::reset();
    print_Etc::reset();
    earth_sql_upload::reset();
    std::filesystem::remove(earth_sql::getSQLitePath());
    enter(Enum_ApiCode::MemberLogin);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(plot(1)->seed_code.empty()) << "the harvested plot stays empty";
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        notian_info* p = plot(n);
        EXPECT_EQ(p->seed_code, kSeed);
        EXPECT_EQ(p->crop_status, 5);
        EXPECT_EQ(p->end_time, ripe[n - 2]);
    }
    EXPECT_EQ(fruitInBelly(), yield);
    EXPECT_EQ(seedsLeft(), 47);
}

}  // namespace
