#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "platform/Settings.h"
#include "server/PasswordHasher.h"

namespace server {

// Everything the local game server runs with. Ports 0 take a free port (read them from the
// running server); the embedded and test servers use that on loopback.
struct GameServerConfig {
    static constexpr std::uint16_t kDefaultMessagingPort = 4530;

    std::string address = "127.0.0.1";
    std::uint16_t messagingPort = 0;
    std::uint16_t webPort = 0;
    std::string applicationId;
    // The game version the control record announces; the app's own version unless set apart.
    std::string gameVersion;
    bool pause = false;
    std::string pauseText;
    // Secrets: the web interface's key, the hidden switch's access code and the key that
    // sign-in tokens are checked with (empty: every social or platform sign-in is refused).
    std::string webApiSecretKey;
    std::string hiddenSwitchCode;
    std::string signInKey;
    // The server's database lives here; the catalogue is read from the asset folder's data/.
    std::filesystem::path dataDir = "server-data";
    // The largest web request body taken; every request of the game is far smaller.
    std::size_t webBodyLimitBytes = 256 * 1024;
    // The time a web request may take to arrive whole, headers and body; the game's take a few
    // milliseconds on a good line.
    std::int64_t webRequestArrivalMs = 10000;
    // Empty: the key kept in the data folder's database.key, made at the first start.
    std::string databaseKey;
    // A database that fails its integrity check is refused (an operator decides), or, for the
    // server inside the game, set aside for a new one.
    bool setDamagedDatabaseAside = false;
    // The messaging host's long-term key as 64 hex digits; empty: the data folder's key file,
    // made at the first start.
    std::string hostSecretKey;
    std::filesystem::path assetDir = "assets";
    PasswordHasher::Strength passwordStrength = PasswordHasher::Strength::Interactive;
    // Wrong access codes a token may try before it has to wait out the window.
    int accessCodeAttempts = 5;
    std::int64_t accessCodeWindowMs = 10 * 60 * 1000;
    // Public chat lines kept for the history answer.
    std::size_t publicChatKept = 50;
    std::uint32_t messagingTimeoutMs = 10000;
    // Sockets (and threads) the messaging port is served with: a thousand players starting at
    // once kept one thread busy with their datagrams alone.
    std::size_t messagingSockets = 4;
    // Unfinished handshakes one address may hold at a time (see HostConfig); a load test that
    // starts a thousand players from one address raises it.
    std::size_t messagingHalfOpenPerAddress = 16;
    // The local date and time; the machine's own when empty.
    std::function<DateTime()> clock;
    // Lines for the operator; the engine's log when empty. Never handed a secret.
    std::function<void(const std::string&)> log;

    // From the game's settings: the ports of the production game server and web interface
    // addresses, the application id, the versions, the secrets and the server's own values.
    // Problems (an address without a port) are appended to `errors`.
    static GameServerConfig fromSettings(const platform::Settings& settings, std::vector<std::string>& errors);
};

// The machine's local date and time, to the second.
DateTime localNow();

}  // namespace server
