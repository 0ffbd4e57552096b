#pragma once
// The local game server inside the game's own process, for settings that name no server: it
// keeps its database and its key in the persistent-data folder's "server" folder, listens on
// free loopback ports, and the settings are pointed at it and pin its key.
#include <memory>
#include <string>

#include "platform/Settings.h"
#include "server/GameServer.h"

namespace app {

// True when the settings name no game server, so the game brings its own.
bool needsEmbeddedServer(const platform::Settings& settings);

// Starts the server with the game's settings and points every server address of `settings`
// at it; nullptr with `error` set when it cannot start.
std::unique_ptr<server::GameServer> startEmbeddedServer(platform::Settings& settings,
                                                        const std::string& persistentDataPath, std::string& error);

}  // namespace app
