#pragma once
// Command-line options of the nurufarm executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long long frames = 0;  // 0: until quit
    std::string scene;     // "" : the first scene of the build list
    std::uint32_t seed = 0;
    bool seedGiven = false;
    bool logDebug = false;
    std::string untilScene;  // stop once this scene is active
    double timeoutSeconds = 0;
    std::string screenshot;          // PNG of the last frame
    int width = 720, height = 1280;  // --size WxH: the window's or the off-screen surface's
    std::string script;              // input script (touches and keys per frame)
    bool realPointer = false;        // the script's touches are left to the window's pointer
    std::string dataDir;             // the persistent-data folder ("" : the settings' data_dir)
    std::string soundLog;            // headless: the clips played, one a line, written at the end
    bool help = false;
};

// Parses argv[1..]; on a bad option returns nullopt and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
