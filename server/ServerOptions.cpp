/*
 * Turns the command line into a ServerOptions and holds the help text. parse() walks the arguments
 * once from left to right: switches set a flag, the other options take the argument after them,
 * and those that stand for a setting are kept as name and value pairs for later. It stops at the
 * first mistake, when out may already hold the options before it. The help text is written by hand
 * and has to follow any change in parse().
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace server {
namespace {

// The whole text must be a number in range: "80x" leaves the end pointer short of the end, and
// 70000 is over the limit. On a refusal out keeps its value, so a port that was not given stays at
// -1.
bool portValue(const std::string& text, int& out) {
    int value = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || value < 0 || value > 65535)
        return false;
    out = value;
    return true;
}

}  // namespace

std::string ServerOptions::usage() {
    return "Usage: nurufarm-server [options]\n"
           "\n"
           "Runs the local game server: the room host with the game's plug-in and the web\n"
           "interface (POST /api/game; GET /ip answers the caller's address), with its own\n"
           "database. Stops cleanly on SIGINT or SIGTERM.\n"
           "\n"
           "Options:\n"
           "  --help                 print this text and exit\n"
           "  --settings FILE        settings file (default config/settings.json); every value can\n"
           "                         also be set as NURUFARM_<NAME> in the environment\n"
           "  --address ADDR         address to listen on (default 127.0.0.1)\n"
           "  --port N               game server port (default: the port of game_server_production;\n"
           "                         0 takes a free port)\n"
           "  --web-port N           web interface port (default: the port of web_api_production;\n"
           "                         0 takes a free port)\n"
           "  --data-dir DIR         folder of the server's database (setting server_data_dir)\n"
           "  --asset-dir DIR        asset folder whose data/ holds the catalogue (setting asset_dir)\n"
           "  --pause TEXT           announce a maintenance pause with this text (setting server_pause)\n"
           "  --game-version V       game version to announce (setting server_game_version; default\n"
           "                         app_version)\n"
           "  --log-debug            also log each web interface call and ignored event\n"
           "  --print-public-key     print the public key that clients pin (their setting\n"
           "                         game_server_public_key) and exit\n"
           "\n"
           "Every session is sealed with keys agreed against the server's long-term key: the setting\n"
           "game_server_secret_key (64 hex digits; the settings file must then be owner-only), or\n"
           "else the file messaging-host.key of the data folder, made at the first start.\n"
           "The database key (server_database_key), the web interface's key (web_api_secret_key),\n"
           "the hidden switch's access code (hidden_switch_code) and the server's secret key come\n"
           "from the settings or the environment only, never from the command line.\n";
}

bool ServerOptions::parse(const std::vector<std::string>& args, ServerOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index, so the value is not read again as an option: for "--port
        // 8080" at index 0 it takes index 1, and the loop goes on at 2. The next argument is taken
        // whatever it looks like, even when it starts with dashes.
        const auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Does not end the loop, so a mistake later in the line still makes parse() fail.
            out.help = true;
        } else if (a == "--log-debug") {
            out.logDebug = true;
        } else if (a == "--print-public-key") {
            out.printPublicKey = true;
        } else if (a == "--settings") {
            if (!value(out.settingsFile)) return false;
        } else if (a == "--address") {
            if (!value(out.address)) return false;
        } else if (a == "--port" || a == "--web-port") {
            if (!value(v)) return false;
            // The text goes through v first, since the target is an int and is written only when
            // the port is valid.
            if (!portValue(v, a == "--port" ? out.messagingPort : out.webPort)) {
                error = a + " takes a port number from 0 to 65535";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            // Pairs are appended, not replaced: an option given twice leaves two pairs in the
            // order of the command line.
            out.overrides.emplace_back("server_data_dir", v);
        } else if (a == "--asset-dir") {
            if (!value(v)) return false;
            out.overrides.emplace_back("asset_dir", v);
        } else if (a == "--pause") {
            if (!value(v)) return false;
            // One option stands for two settings, the switch and the text to show.
            out.overrides.emplace_back("server_pause", "true");
            out.overrides.emplace_back("server_pause_text", v);
        } else if (a == "--game-version") {
            if (!value(v)) return false;
            out.overrides.emplace_back("server_game_version", v);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace server
