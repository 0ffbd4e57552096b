#pragma once

#include <string>
#include <vector>

#include "server/GameServerConfig.h"

namespace server {

// The command line of `nurufarm-server`. Options override the settings file and its
// environment overrides (NURUFARM_<NAME>).
struct ServerOptions {
    std::string settingsFile = "config/settings.json";
    bool help = false;
    // Print the public key that clients pin (making the key at the first start) and exit.
    bool printPublicKey = false;
    bool logDebug = false;
    // "name=value" pairs of the options, applied to the settings in order.
    std::vector<std::pair<std::string, std::string>> overrides;
    // A port given as an option (0: a free one), taking precedence over the settings' addresses.
    int messagingPort = -1;
    int webPort = -1;
    std::string address;

    // False with the reason for an unknown option or a missing or malformed value.
    static bool parse(const std::vector<std::string>& args, ServerOptions& out, std::string& error);
    static std::string usage();
};

}  // namespace server
