#pragma once
// Child processes and a virtual X server (Xvfb) for the tests that run the game in a window:
// starting and ending them, their logs, and xdotool on the display.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file);
bool onPath(const std::string& program);
// A child process with the environment plus `extraEnv` (which wins over a name already set), its
// output to `log`, `keepFd` as its descriptor 3; -1 when it cannot start.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& log,
            int keepFd = -1);
// Waits for the child; false when it had not ended within the limit (it is then killed).
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr);
// Asks the child to end, and kills it after 5 s.
void end(pid_t pid);
bool waitForFile(const fs::path& file, std::chrono::milliseconds limit);

// An X server of its own, `screen` ("720x1000x24") big; ended with the object.
class VirtualDisplay {
public:
    // Empty display() with why() set when no X server can be started here.
    VirtualDisplay(const fs::path& folder, const std::string& screen);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& display() const { return display_; }  // ":5"
    const std::string& why() const { return why_; }
    // xdotool with these arguments on the display; false (with `output` its messages) when it fails.
    bool xdotool(const std::string& args, std::string* output = nullptr) const;

private:
    fs::path folder_;
    std::string display_, why_;
    pid_t server_ = -1;
};

}  // namespace apptest
