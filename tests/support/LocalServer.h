#pragma once
// A local game server for tests that play against one: set up from the game's own settings
// (quick password hashing, quiet log), and the settings pointed at it, and pinning its key,
// once it listens.
#include <filesystem>
#include <string>
#include <utility>

#include "platform/Settings.h"
#include "server/GameServer.h"

namespace testsupport {

inline server::GameServerConfig localServerConfig(const platform::Settings& settings, std::filesystem::path dataDir) {
    server::GameServerConfig c;
    c.applicationId = settings.messagingAppId();
    c.gameVersion = settings.appVersion();
    c.webApiSecretKey = settings.webApiSecretKey();
    c.hiddenSwitchCode = settings.hiddenSwitchCode();
    c.dataDir = std::move(dataDir);
    c.assetDir = std::filesystem::path(NURUFARM_SOURCE_DIR) / "assets";
    c.passwordStrength = server::PasswordHasher::Strength::Minimum;
    c.log = [](const std::string&) {};
    return c;
}

inline void pointSettingsAt(platform::Settings& settings, const server::GameServer& server) {
    for (const char* role : {"production", "review", "development"}) {
        settings.set(std::string("game_server_") + role, server.gameServerAddress());
        settings.set(std::string("web_api_") + role, server.webApiAddress());
    }
    settings.set("game_server_public_key", server.publicKey());
}

}  // namespace testsupport
