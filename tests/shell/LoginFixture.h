#pragma once
// The log-in scene "FB_login" as shipped, headless with manual clocks, against the local game
// server on loopback: a fresh data folder, the repository's settings with the web interface
// pointed at the test server, and the interface components registered.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/ApiBack_ResultInfo.h"
#include "model/Enum_ApiCode.h"
#include "model/Es2_savelist.h"
#include "model/JsonWriter.h"
#include "model/WebApi.h"
#include "model/user_temp_Info.h"
#include "platform/services/Services.h"
#include "server/GameServer.h"
#include "shell/ShellComponents.h"
#include "shell/sqlite_V6.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/LocalServer.h"
#include "tests/support/ShippedSettings.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/RealTimePump.h"
#include "tests/support/TempFolder.h"
#include "ui/UiComponents.h"

namespace logintest {

inline engine::EngineOptions engineOptions() {
    return testsupport::manualOptions(1, engine::DateTime::fromParts(2026, 12, 20, 9, 0, 0),
                                      NURUFARM_SOURCE_DIR "/assets");
}

class LoginTest : public testsupport::CleanWorld {
protected:
    // `serverKey` is the key the server checks sign-in tokens with (the settings' key by default).
    explicit LoginTest(std::string serverKey = "") {
        engine::Log::setSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        settings = testsupport::shippedSettings(temp.path() / "data");
        server::GameServerConfig c = testsupport::localServerConfig(settings, temp.path() / "server");
        c.signInKey = serverKey.empty() ? settings.signInKey() : serverKey;
        c.clock = [] { return DateTime(2026, 12, 20, 9, 0, 0); };
        server = std::make_unique<server::GameServer>(c);
        std::string error;
        if (!server->start(error)) throw std::runtime_error(error);
        testsupport::pointSettingsAt(settings, *server);
        platform::Services::install(std::make_unique<platform::Services>(settings));
        engine::registerMotionComponents(eng.registry());
        engine::registerInterfaceComponents(eng.registry());
        ui::registerUiComponents(eng.registry());
        shell::registerShellComponents(eng.registry());
        eng.scenes().readBuildList();
    }
    ~LoginTest() override {
        engine::Log::setSink(nullptr);
        server->stop();
    }

    void enableDrawing(int width, int height) {
        engine::Screen::setSize(width, height);
        painter = engine::SdlPainter::offscreen(width, height);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    // Loads the scene and runs its first frames.
    void openScene() {
        ASSERT_TRUE(eng.scenes().loadNow("FB_login"));
        eng.step(3);
        login = engine::GameObject::find("Game_MANAGER")->getComponent<sqlite_V6>();
    }
    template <class T> T* control(const char* name) {
        engine::GameObject* object = engine::GameObject::find(name);
        EXPECT_NE(object, nullptr) << name << " is not shown";
        return object ? object->getComponent<T>() : nullptr;
    }
    // A click on a shown button, then the frames its panel needs to open or close.
    void press(const char* name) {
        if (auto* button = control<engine::Button>(name)) button->press();
        eng.step(2);
    }
    void type(const char* name, const std::string& text) {
        if (auto* field = control<engine::InputField>(name)) field->setText(text);
    }
    std::string errorText() const { return login->Login_error ? login->Login_error->text : "?"; }
    bool shown(const char* name) const { return engine::GameObject::find(name) != nullptr; }
    bool restarted() { return eng.scenes().activeSceneName() != "FB_login" && eng.scenes().activeSceneIndex() == 0; }
    Es2_savelist appRecord() const {
        Es2_savelist record;
        Es2_savelist::load(platform::Services::current().saveStore, record);
        return record;
    }
    // Whether the server knows the token (it answers the verification code only for a member).
    bool serverKnows(const std::string& token) const {
        WebApi web(platform::Services::current().web, server->webApiAddress(), settings.webApiSecretKey());
        ApiBack_ResultInfo answer;
        return web.setWebApiInfo(
            {{Enum_ApiParm::SecretKey, settings.webApiSecretKey()},
             {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(Enum_ApiCode::MemberAuthCode))},
             {Enum_ApiParm::WorkDesc, token}},
            answer);
    }
    // One web-interface operation, as the game makes it.
    ApiBack_ResultInfo webCall(Enum_ApiCode code, const Member_DataInfo& member) const {
        WebApi web(platform::Services::current().web, server->webApiAddress(), settings.webApiSecretKey());
        ApiBack_ResultInfo answer;
        web.setWebApiInfo({{Enum_ApiParm::SecretKey, settings.webApiSecretKey()},
                           {Enum_ApiParm::WorkCode, std::to_string(static_cast<int>(code))},
                           {Enum_ApiParm::WorkDesc, JsonWriter::write(member)}},
                          answer);
        return answer;
    }
    // Frames until `done` or a bound; the engine clock follows real time, so that the link's
    // request time-outs mean what they say.
    bool pump(const std::function<bool()>& done, int maxFrames = 4000) {
        return testsupport::pumpInRealTime(eng, done, maxFrames);
    }
    bool logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempFolder temp;
    std::vector<std::string> log;
    platform::Settings settings;
    std::unique_ptr<server::GameServer> server;
    // Declared before the engine, whose draw system holds textures of it.
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::Engine eng{engineOptions()};
    sqlite_V6* login = nullptr;
};

}  // namespace logintest
