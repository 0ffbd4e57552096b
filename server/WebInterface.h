#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/GameServerConfig.h"
#include "server/MemberAccounts.h"

namespace httplib {
class Server;
}

namespace server {

// The web interface of the game's back end: POST "/api/game" with "SecretKey", "WorkCode" and
// "WorkDesc", answered by "result", "time" and "desc". It serves the account operations on its
// own threads; bodies, tokens and codes are never logged, only the work code and the outcome.
class WebInterface {
public:
    WebInterface(const GameServerConfig& config, MemberAccounts& accounts);
    ~WebInterface();
    WebInterface(const WebInterface&) = delete;
    WebInterface& operator=(const WebInterface&) = delete;

    // Binds the address and port of the configuration (0: a free port) and serves on a thread.
    bool start(std::string& error);
    void stop();
    std::uint16_t port() const { return port_; }

    // One request body to its answer body; the HTTP layer only carries it.
    std::string handle(const std::string& body);

private:
    const GameServerConfig& config_;
    MemberAccounts& accounts_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

}  // namespace server
