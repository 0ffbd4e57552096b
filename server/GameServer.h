#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/GameServerConfig.h"

namespace server {

class Catalogue;
class GamePlugin;
class HostThread;
class MemberAccounts;
class MessagingHost;
class ServerStore;
class WebInterface;

// The local game server: its store, the catalogue, the room host with the game's plug-in and
// the web interface, each host on a thread of its own. The game embeds it when its settings
// name no server, tests start it on free loopback ports, and `nurufarm-server` runs it alone.
class GameServer {
public:
    explicit GameServer(GameServerConfig config);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the store, reads the catalogue and starts serving; false with the reason otherwise
    // (nothing is left running then).
    bool start(std::string& error);
    // Tells every client that the server is going, stops both hosts and closes the store.
    void stop();
    bool running() const { return running_; }

    // The ports actually bound (useful when the configuration asked for a free one).
    std::uint16_t messagingPort() const;
    std::uint16_t webPort() const;
    // The addresses in the forms the game's settings take: "host:port" for the game server and
    // "http://host:port/api/game" for the web interface.
    std::string gameServerAddress() const;
    std::string webApiAddress() const;
    // The messaging host's public key, as clients pin it (game_server_public_key); "" when
    // the server is not running.
    std::string publicKey() const;

    // Makes the tables of the records the server keeps, where missing.
    static bool declareTables(ServerStore& store, std::string& error);

private:
    void log(const std::string& line) const;

    GameServerConfig config_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<MemberAccounts> accounts_;
    std::shared_ptr<GamePlugin> plugin_;
    std::unique_ptr<MessagingHost> host_;
    std::unique_ptr<HostThread> hostThread_;
    std::unique_ptr<WebInterface> web_;
    std::string publicKey_;
    bool running_ = false;
};

}  // namespace server
