#pragma once
// The sound log of a headless run (--sound-log FILE): each clip the run played, one a line,
// as "play SOURCE: CLIP" or "one-shot SOURCE: CLIP", so a scripted run can be checked for
// what a player would have heard.
#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

// False when the file cannot be written or the run's sounds were not recorded (a window).
bool writeSoundLog(engine::Engine& engine, const std::filesystem::path& file);

}  // namespace app
