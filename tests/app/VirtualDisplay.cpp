/*
 * Starts child processes for the tests, among them an Xvfb server whose display is driven through
 * xdotool. The constructor spawns the server, reads the display number it reports through a pipe
 * and sets display_; on failure display_ is not set and why_ holds the reason. A pid returned by
 * spawn has to be reaped with waitFor or end, as the destructor does for the server.
 */
#include "tests/app/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace apptest {

using namespace std::chrono_literals;

// A file that cannot be opened gives an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    // Empty entries are skipped: "/usr/bin::/bin" checks two folders.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// args needs at least the program name. Returns -1 when the process could not be started.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& log,
            int keepFd) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        // An entry in extraEnv replaces the inherited one. The "=" makes the whole key count:
        // "HOMEDIR=/x" does not displace HOME.
        if (std::none_of(extraEnv.begin(), extraEnv.end(),
                         [&](const std::string& x) { return x.starts_with(key + "="); }))
            env.push_back(entry);
    }
    // These pointers reach into args and env, so neither may change before the spawn call.
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicated after the open, so both streams share one file position and do not overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// The child is reaped on either result, so the pid must not be used afterwards. On a timeout it is
// killed and status stays unwritten.
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int* status) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int s = 0;
        if (::waitpid(pid, &s, WNOHANG) == pid) {
            if (status) *status = s;
            return true;
        }
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &s, 0);
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

void end(pid_t pid) {
    // A failed spawn gives -1, and kill with -1 would signal every process the user may signal.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    waitFor(pid, 5s);
}

// With a limit of zero the file is not looked for at all. A file that exists may still be in the
// middle of being written.
bool waitForFile(const fs::path& file, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        std::error_code ec;
        if (fs::exists(file, ec)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

VirtualDisplay::VirtualDisplay(const fs::path& folder, const std::string& screen) : folder_(folder) {
    if (!onPath("Xvfb")) {
        why_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        why_ = "no pipe for Xvfb's display number";
        return;
    }
    // Xvfb writes the number of the display it took to descriptor 3.
    server_ =
        spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"}, {}, folder / "xvfb.log", fds[1]);
    ::close(fds[1]);
    // With the parent's write end closed above, the read sees the end of the pipe if Xvfb exits
    // early.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Reads up to the line feed, waiting at most 10 s for each byte: "9", "9", line feed gives
    // display ":99". A failed spawn skips the loop and leaves number empty.
    for (char c = 0; server_ > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
    ::close(fds[0]);
    if (number.empty()) {
        why_ = "no X server could be started: " + readAll(folder / "xvfb.log");
        return;
    }
    display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() { end(server_); }

// args goes through a shell, so the caller must quote it accordingly. Calls share one output file
// and must not overlap.
bool VirtualDisplay::xdotool(const std::string& args, std::string* output) const {
    const fs::path out = folder_ / "xdotool.out";
    const std::string command = "DISPLAY=" + display_ + " xdotool " + args + " > " + out.string() + " 2>&1";
    const bool ok = std::system(command.c_str()) == 0;
    if (output) *output = readAll(out);
    return ok;
}

}  // namespace apptest
