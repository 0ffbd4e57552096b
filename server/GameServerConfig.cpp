/*
 * Turns the game's settings into the server's configuration and supplies the default clock.
 * fromSettings() copies values one by one and has portOf() cut the two ports out of address
 * strings, gathering problems in a list instead of stopping at the first.
 */
#include "server/GameServerConfig.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace server {
namespace {

// The port of "host:port" or of "http://host:port/path"; 0 with an error when there is none.
std::uint16_t portOf(const std::string& address, const char* setting, std::vector<std::string>& errors) {
    std::string rest = address;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
    if (auto slash = rest.find('/'); slash != std::string::npos) rest = rest.substr(0, slash);
    const auto colon = rest.rfind(':');
    unsigned value = 0;
    if (colon != std::string::npos) {
        const char* begin = rest.data() + colon + 1;
        const char* end = rest.data() + rest.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The whole rest must be a number from 1 to 65535: "80x" stops before the end, and "host:"
        // has no digits.
        if (ec == std::errc() && ptr == end && begin != end && value > 0 && value < 65536)
            return static_cast<std::uint16_t>(value);
    }
    errors.push_back(std::string("setting ") + setting + " names no port");
    return 0;
}

}  // namespace

// Fields not assigned here, such as address and the timeouts, keep the defaults of the struct. A
// port that could not be read is left at 0, which elsewhere means a free port, so callers need to
// look at errors.
GameServerConfig GameServerConfig::fromSettings(const platform::Settings& settings, std::vector<std::string>& errors) {
    GameServerConfig c;
    // Settings that name no game server leave the game to embed one; run alone, the server
    // then takes the usual port.
    c.messagingPort = settings.gameServerProduction().empty()
                          ? kDefaultMessagingPort
                          : portOf(settings.gameServerProduction(), "game_server_production", errors);
    c.webPort = portOf(settings.webApiProduction(), "web_api_production", errors);
    c.applicationId = settings.messagingAppId();
    c.gameVersion = settings.serverGameVersion().empty() ? settings.appVersion() : settings.serverGameVersion();
    c.pause = settings.serverPause();
    c.pauseText = settings.serverPauseText();
    c.webApiSecretKey = settings.webApiSecretKey();
    c.hiddenSwitchCode = settings.hiddenSwitchCode();
    c.signInKey = settings.signInKey();
    c.dataDir = settings.serverDataDir();
    // Zero or a negative limit keeps the default of 262144 bytes; the test also keeps a negative
    // value from becoming a huge size_t.
    if (settings.serverWebBodyLimitBytes() > 0)
        c.webBodyLimitBytes = static_cast<std::size_t>(settings.serverWebBodyLimitBytes());
    c.databaseKey = settings.serverDatabaseKey();
    c.hostSecretKey = settings.gameServerSecretKey();
    c.assetDir = settings.assetDir();
    return c;
}

DateTime localNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime out;
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024. A leap second,
    // 60, is taken as 59.
    DateTime::tryMake(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59), out);
    return out;
}

}  // namespace server
