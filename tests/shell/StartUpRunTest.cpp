// The start-up scenes against the local game server on loopback, as a player meets them.
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Es2_savelist.h"
#include "model/user_temp_Info.h"
#include "server/GameServer.h"
#include "platform/services/Services.h"
#include "shell/UpdateMessage.h"
#include "shell/ui_opening_loading.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/LocalServer.h"
#include "ui/button_ani_public.h"
#include "ui/ui_message_manager.h"

namespace {

// Plays the start-up scenes in real time against a game server run inside the test. startServer()
// starts it and installs settings that point at it, a test then loads a scene, and pump() steps
// frames until the expected state appears. Returning players are prepared by signUpGuest(), which
// needs the server running. The server is stopped in the destructor, if one was started.
class StartUpRunTest : public startuptest::StartupFixture {
protected:
    ~StartUpRunTest() override {
        if (server) server->stop();
    }
    // Starts the server (changed by `configure`) and points the settings at it.
    void startServer(const std::function<void(server::GameServerConfig&)>& configure = {}) {
        platform::Settings settings = baseSettings();
        server::GameServerConfig c = testsupport::localServerConfig(settings, temp.path() / "server");
        if (configure) configure(c);
        server = std::make_unique<server::GameServer>(c);
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        testsupport::pointSettingsAt(settings, *server);
        install(settings);
    }
    // Frames in real time until `done` (at most about `seconds`).
    bool pump(const std::function<bool()>& done, double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            eng.step();
        }
        return true;
    }
    // Gives empty text while the object is missing, so it can be used in any failure message.
    std::string lowerText() {
        engine::GameObject* info = engine::GameObject::find("info_down");
        return info ? info->getComponent<engine::Text>()->text : "";
    }
    // Looks at the whole chain of parents, so a box under an inactive parent counts as hidden.
    bool shown(const char* box) {
        engine::GameObject* object = engine::GameObject::find(box);
        return object && object->activeInHierarchy();
    }
    // Needs the box to exist, so tests call it after shown() has returned true.
    std::string bodyOf(const char* box) {
        return engine::GameObject::find(box)
            ->transform()
            ->find("box/Body")
            ->gameObject()
            ->getComponent<engine::Text>()
            ->text;
    }
    // A guest account made through the web interface, its token stored as the log-in scene does.
    void signUpGuest() {
        ASSERT_TRUE(eng.scenes().loadNow("Opening"));
        Member_DataInfo guest;
        guest.mbr_alias = "小農";
        guest.mbr_sys_img = "A0";
        guest.login_method = Member_DataInfo::getLoginMethod_Value(Member_DataInfo::Enum_LoginMethod::Guest);
        std::string token;
        ASSERT_TRUE(QelPhoton_Manager::instance()->GetMemberToken(Enum_ApiCode::MemberCreate, guest, token)) << token;
        earth_sql_link::es2LoadAndSave(token);
    }

    std::unique_ptr<server::GameServer> server;
};

TEST_F(StartUpRunTest, AFirstStartEndsAtTheLogInScene) {
    startServer();
    ASSERT_TRUE(eng.scenes().loadNow("Boot"));
    ASSERT_TRUE(pump([&] { return startedLoading("FB_login"); })) << lowerText();
    Es2_savelist record;
    ASSERT_TRUE(Es2_savelist::load(services().saveStore, record));
    // A first start has no account, so the record must exist but show no log-in.
    EXPECT_EQ(record.CurrentLoginState, 0);
}

TEST_F(StartUpRunTest, AReturningPlayerPassesBothChainsIntoTheFarm) {
    startServer();
    signUpGuest();
    ASSERT_TRUE(pump([&] { return startedLoading("tpe_1"); })) << lowerText();
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->CurrentMemberData.mbr_alias, "小農");
    EXPECT_TRUE(earth_sql_link::subscribed()) << "the hub took the link over";
    EXPECT_EQ(user_temp_Info::login_mode, 1);
    // Fails only when all three are empty, so one kind of loaded data is enough to pass.
    EXPECT_FALSE(earth_sql::pubMemberMascot.empty() && earth_sql::pubMemberFarm.empty() &&
                 link->CurrentMemberData.gu_id.isEmpty());
}

TEST_F(StartUpRunTest, AServerLostInTheFarmBringsUpTheReconnectMessage) {
    startServer();
    signUpGuest();
    ASSERT_TRUE(pump([&] { return scene() == "tpe_1"; })) << lowerText();
    // Gives the farm scene a short while to run before the server goes, so that the loss happens
    // during play and not while loading.
    pump([] { return false; }, 0.2);
    server->stop();
    ASSERT_TRUE(pump(
        [&] {
            // Found again on each pass and checked at each link, because the box or its text may
            // not be there yet.
            engine::GameObject* box = engine::GameObject::find("ui_message_manager");
            auto* manager = box ? box->getComponent<ui_message_manager>() : nullptr;
            return manager && manager->message_text && manager->message_text->text == "重新連線中...";
        },
        20));
    EXPECT_EQ(scene(), "tpe_1");
}

TEST_F(StartUpRunTest, APausedServerShowsItsBoxAndStaysOnTheLoadingScreen) {
    startServer([](server::GameServerConfig& c) {
        c.pause = true;
        c.pauseText = "伺服器維護中，請稍後再來";
    });
    ASSERT_TRUE(eng.scenes().loadNow("Opening"));
    ASSERT_TRUE(pump([&] { return shown("ServerPause"); })) << lowerText();
    EXPECT_EQ(bodyOf("ServerPause"), "伺服器維護中，請稍後再來");
    // Keeps running after the box has appeared, to show that the start-up does not move on behind
    // it.
    pump([] { return false; }, 0.3);
    EXPECT_EQ(scene(), "Opening");
    EXPECT_FALSE(shown("UpdateMessage"));
}

TEST_F(StartUpRunTest, ANewerGameVersionShowsTheUpdateBox) {
    startServer([](server::GameServerConfig& c) { c.gameVersion = "9.0.0"; });
    ASSERT_TRUE(eng.scenes().loadNow("Opening"));
    ASSERT_TRUE(pump([&] { return shown("UpdateMessage"); })) << lowerText();
    EXPECT_EQ(bodyOf("UpdateMessage"), "請至Google Play更新版本");
    EXPECT_EQ(scene(), "Opening");
    // Its button opens the store page of the platform, and nothing elsewhere.
    platform::Services& services = platform::Services::current();
    auto* box = engine::GameObject::find("UpdateMessage")->getComponent<UpdateMessage>();
    const struct {
        platform::PlatformKind kind;
        std::string page;
    } cases[] = {{platform::PlatformKind::Android, services.settings.storePageAndroid()},
                 {platform::PlatformKind::IPhone, services.settings.storePageIphone()},
                 {platform::PlatformKind::Desktop, ""}};
    for (const auto& c : cases) {
        services.device.setPlatformKind(c.kind);
        // The journal keeps earlier calls, so each row compares with the count taken just before
        // its own press. On the phones exactly one call is added, with the page as its first
        // argument; on a desktop none is.
        const std::size_t before = services.links.journal().calls("openStorePage").size();
        box->UpdateButtin();
        const auto opened = services.links.journal().calls("openStorePage");
        if (c.page.empty()) {
            EXPECT_EQ(opened.size(), before) << "no store page off the phones";
        } else {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back().arguments[0], c.page);
        }
    }
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix and leaves the rest of the address open.
    EXPECT_EQ(services.settings.storePageAndroid().rfind("market://details?id=", 0), 0u);
}

// No server is started, so the connection has to fail by itself, with 30 seconds allowed in place
// of the usual 20. Only the beginning of the text is compared, so whatever follows it may vary.
TEST_F(StartUpRunTest, AServerThatIsNotRunningShowsTheConnectionFailure) {
    ASSERT_TRUE(eng.scenes().loadNow("Opening"));
    ASSERT_TRUE(pump([&] { return lowerText().rfind("連線失敗 ! ", 0) == 0; }, 30)) << lowerText();
    EXPECT_FALSE(engine::GameObject::find("Message_Pub")->getComponent<button_ani_public>()->touch);
    EXPECT_EQ(scene(), "Opening");
}

}  // namespace
