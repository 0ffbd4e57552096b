// nurufarm-server: the local game server on its own.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "server/GameServer.h"
#include "server/HostKeyFile.h"
#include "server/ServerOptions.h"

namespace {

// volatile sig_atomic_t is a type a signal handler may write, and it makes the main loop read the
// flag afresh each time.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

}  // namespace

// Exits with 2 for bad arguments, 1 when the key or the server fails, and 0 after help, a printed
// key or a requested stop.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    server::ServerOptions options;
    std::string error;
    if (!server::ServerOptions::parse(args, options, error)) {
        std::cerr << "nurufarm-server: " << error << "\n\n" << server::ServerOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << server::ServerOptions::usage();
        return 0;
    }
    engine::Log::setDebugEnabled(options.logDebug);

    platform::Settings settings = platform::Settings::load(options.settingsFile);
    for (const auto& problem : settings.errors()) engine::Log::warning(problem);
    // Overrides go in before the configuration is built from the settings, so they replace values
    // from the file.
    for (const auto& [name, value] : options.overrides) settings.set(name, value);
    std::vector<std::string> problems;
    server::GameServerConfig config = server::GameServerConfig::fromSettings(settings, problems);
    // A negative port means the option was not given. 0 is passed on as a real value: for the web
    // interface it asks for a free port.
    if (options.messagingPort >= 0) config.messagingPort = static_cast<std::uint16_t>(options.messagingPort);
    if (options.webPort >= 0) config.webPort = static_cast<std::uint16_t>(options.webPort);
    if (!options.address.empty()) config.address = options.address;
    for (const auto& problem : problems) engine::Log::warning(problem);
    // A secret key from the settings file is only as safe as the file.
    const bool keyFromEnvironment =
        platform::Settings::processEnvironment()(platform::Settings::environmentName("game_server_secret_key"))
            .has_value();
    // The file's permissions matter only when the key came from it, so the check is skipped for an
    // empty key or one set in the environment.
    if (!config.hostSecretKey.empty() && !keyFromEnvironment &&
        !server::HostKeyFile::ownerOnly(options.settingsFile, error)) {
        engine::Log::error("nurufarm-server: ", error);
        return 1;
    }
    // Answered before any server is made; the key alone goes to standard output, so a script can
    // read it.
    if (options.printPublicKey) {
        const auto key = server::HostKeyFile::load(config.hostSecretKey, config.dataDir, error);
        if (!key) {
            engine::Log::error("nurufarm-server: ", error);
            return 1;
        }
        std::cout << key->publicHex() << '\n';
        return 0;
    }

    // Installed before the start, so a signal that comes while the server is starting is
    // remembered: the loop below is then skipped and the server stopped in order.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    server::GameServer gameServer(config);
    if (!gameServer.start(error)) {
        engine::Log::error("nurufarm-server: ", error);
        return 1;
    }
    while (!stopRequested) usleep(50 * 1000);
    // Stopping happens here rather than in the handler, where taking locks or joining threads
    // would not be allowed.
    gameServer.stop();
    return 0;
}
