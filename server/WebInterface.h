#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/GameServerConfig.h"
#include "server/MemberAccounts.h"

namespace server {

// The web interface of the game's back end: POST "/api/game" with "SecretKey", "WorkCode" and
// "WorkDesc", answered by "result", "time" and "desc". It serves the account operations on its
// own threads; bodies, tokens and codes are never logged, only the work code and the outcome.
// Bodies over the configured size are answered 413 and bodies nested too deep the protocol's
// parameter error, both unparsed. A request must arrive whole within the configured time, and
// slow senders never hold every worker (see WebWorkers): sign-up and log-in stay answered.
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

    // Arrays and objects nested deeper than this are refused unparsed; the request itself is
    // one flat object of texts.
    static constexpr int kMaxNesting = 4;
    // Connections served at once; more wait, or cut the slowest arriving one (see WebWorkers).
    static constexpr std::size_t kWorkers = 8;

    // One request body to its answer body; the HTTP layer only carries it.
    std::string handle(const std::string& body);

private:
    // The answer body, and the operator's line naming `what` was asked and the outcome.
    std::string reply(const AccountAnswer& answer, const std::string& what) const;

    const GameServerConfig& config_;
    MemberAccounts& accounts_;
    class Http;
    std::unique_ptr<Http> http_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

}  // namespace server
