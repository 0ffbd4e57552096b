/*
 * Runs a game server in the process and rewrites the caller's settings so that code reading them
 * afterwards finds it. Ask needsEmbeddedServer first, as a successful start writes server
 * addresses into those settings.
 */
#include "app/EmbeddedServer.h"

#include <filesystem>
#include <vector>

namespace app {

bool needsEmbeddedServer(const platform::Settings& settings) { return settings.gameServerProduction().empty(); }

std::unique_ptr<server::GameServer> startEmbeddedServer(platform::Settings& settings,
                                                        const std::string& persistentDataPath, std::string& error) {
    // The addresses are empty here: the port problems they report do not apply to free ports.
    std::vector<std::string> ignored;
    server::GameServerConfig config = server::GameServerConfig::fromSettings(settings, ignored);
    config.address = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the addresses are known only after start() and
    // are read from the server below.
    config.messagingPort = 0;
    config.webPort = 0;
    config.dataDir = std::filesystem::path(persistentDataPath) / "server";
    config.setDamagedDatabaseAside = true;
    auto server = std::make_unique<server::GameServer>(std::move(config));
    if (!server->start(error)) return nullptr;
    const std::string web = server->webApiAddress();
    const std::string host = web.substr(0, web.find("/api/"));
    for (const char* role : {"production", "review", "development"}) {
        settings.set(std::string("game_server_") + role, server->gameServerAddress());
        settings.set(std::string("web_api_") + role, web);
        settings.set(std::string("picture_host_") + role, host + "/");
    }
    settings.set("ip_echo_address", host + "/ip");
    settings.set("game_server_public_key", server->publicKey());
    return server;
}

}  // namespace app
