#pragma once
// A local game server for tests that play against one: set up from the game's own settings
// (quick password hashing, quiet log), and the settings pointed at it, and pinning its key,
// once it listens.
#include <filesystem>
#include <string>
#include <utility>

#include "model/Guid.h"
#include "platform/Settings.h"
#include "server/DatabaseKeyFile.h"
#include "server/GameServer.h"
#include "server/ServerStore.h"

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

// Sets a member's balances in the database of a server running on `dataDir` with its own key
// file, as an operator would: the game's uploads cannot raise them beyond what the server grants.
inline bool keepBalances(const std::filesystem::path& dataDir, const Guid& member, std::int32_t gold, std::int32_t farm,
                         std::string& error) {
    const auto key = server::DatabaseKeyFile::load("", dataDir, error);
    if (!key) return false;
    auto store = server::ServerStore::open(dataDir / "nurufarm-server.db", *key, error);
    return store &&
           store->execute("UPDATE \"Member_DataInfo\" SET mbr_gold_coin = ?, mbr_farm_coin = ? WHERE gu_id = ?",
                          {std::int64_t{gold}, std::int64_t{farm}, member.toString()}, error);
}

}  // namespace testsupport
