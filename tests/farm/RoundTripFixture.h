#pragma once
// A player of the local game server: the server started before the shell's world (whose
// settings name it), a new server link through the loading scene's chain for each log-in, the
// farm scene entered as the loading scene hands over, and logging out and in again on a device
// whose local database is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "farm/LoadInti.h"
#include "farm/move.h"
#include "farm/notian_info.h"
#include "net/QelPhoton_Manager.h"
#include "server/GameServer.h"
#include "shell/print_Etc.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/link/earth_sql_link.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/RealTimePump.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"

namespace farmtest {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Made before the shell's world (its settings name the server) and gone after it.
struct ServerHolder {
    std::unique_ptr<server::GameServer> server;
};

class RoundTripTest : public ServerHolder, public shelltest::ShellFixture {
protected:
    RoundTripTest()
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

    // The balances a player earned before, as the server keeps them; the game's record is
    // given them too, as its next download would.
    void earnedBefore(std::int32_t gold, std::int32_t farm) {
        std::string error;
        ASSERT_TRUE(testsupport::keepBalances(temp.path() / "server", link->CurrentMemberData.gu_id, gold, farm, error))
            << error;
        link->CurrentMemberData.mbr_gold_coin = gold;
        link->CurrentMemberData.mbr_farm_coin = farm;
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
        phone.mbr_pwd = "radish42";  // a password the sign-up form takes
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
    // The windows a log-in brings up over the farm (the day's notice board, the new creature's
    // card), closed with their own controls: under their screen mask the field takes no touch.
    void closeWindows() {
        auto open = [](const char* name) -> engine::GameObject* {
            engine::GameObject* g = engine::GameObject::find(name);
            auto* slide = g ? g->getComponent<lerp_move_ani_public>() : nullptr;
            return slide && slide->go_move ? g : nullptr;
        };
        for (int n = 0; n < 20; ++n) {
            if (engine::GameObject* board = open("JumpNoti(Clone)")) {
                engine::Transform* next = board->transform()->find("Button(Clone)");
                ASSERT_NE(next, nullptr);
                engine::PointerEventData up;
                engine::EventSystem::execute(next->gameObject(), engine::EventTriggerType::PointerUp, up);
            } else if (engine::GameObject* card = open("UI_NewNubuTip(Clone)")) {
                card->transform()->find("ok")->gameObject()->getComponent<engine::Button>()->press();
            } else {
                break;
            }
            eng.step(30);
        }
        ASSERT_TRUE(pump(
            [] {
                engine::Image* mask = ui::maskImage();
                return !mask || !mask->enabled();
            },
            600))
            << "the screen mask stays over the field";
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
    // Pumps until the server has confirmed an upload of each kind.
    void waitForUploads(std::initializer_list<E> kinds) {
        for (E e : kinds)
            ASSERT_TRUE(pump([&] { return reported(e, S::Success) || reported(e, S::Fail); }) &&
                        reported(e, S::Success))
                << "upload " << static_cast<int>(e);
    }

    // Logs out (the game goes back to its opening scene), then logs in again on a device
    // whose local database is gone and enters the farm.
    void logInOnAnotherDevice() {
        hub()->log_out();
        eng.step();
        EXPECT_EQ(eng.scenes().activeSceneName(), "Opening");
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        earth_sql::reset();
        earth_sql_link::reset();
        print_Etc::reset();
        earth_sql_upload::reset();
        LoadInti::reset();
        std::filesystem::remove(earth_sql::getSQLitePath());
        enter(Enum_ApiCode::MemberLogin);
        ASSERT_FALSE(HasFatalFailure());
        enterFarm();
    }

    QelPhoton_Manager* link = nullptr;
    std::vector<std::pair<E, S>> reports;
};

}  // namespace farmtest
