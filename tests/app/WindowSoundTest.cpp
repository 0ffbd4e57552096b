// The game's sound through SDL's mixer: the game in a window on a virtual X server with SDL's
// disk audio driver, which writes what the game played into a file as the device would play
// it. The window's script marks by pictures when the farm's music plays and when it has been
// switched off in the settings; the sound written between is not silent, after it is.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What SDL's mixer opens: 44100 Hz, 16-bit stereo.
constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A child process with the environment plus `extra`, its output to `log`, an open pipe end
// as its descriptor 3 when `fd3` is given.
pid_t spawn(std::vector<std::string> args, const std::vector<std::string>& extra, const fs::path& log, int fd3 = -1) {
    std::vector<std::string> env = extra;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);  // the first of a name wins
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void end(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 250 && ::waitpid(pid, nullptr, WNOHANG) != pid; ++i) std::this_thread::sleep_for(20ms);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, WNOHANG);
}

bool waitForFile(const fs::path& file, std::chrono::seconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        std::error_code ec;
        if (fs::exists(file, ec)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The loudest 0.1 s stretch of the sound file between two byte offsets (0..1).
double loudest(const std::string& pcm, std::uintmax_t from, std::uintmax_t to) {
    double best = 0;
    const std::uintmax_t window = kBytesPerSecond / 10;
    for (std::uintmax_t at = from & ~std::uintmax_t(3); at + window <= std::min<std::uintmax_t>(to, pcm.size());
         at += window) {
        double sum = 0;
        for (std::uintmax_t i = at; i < at + window; i += 2) {
            const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(pcm[i]) |
                                                     static_cast<unsigned char>(pcm[i + 1]) << 8);
            sum += static_cast<double>(v) * v;
        }
        best = std::max(best, std::sqrt(sum / static_cast<double>(window / 2)) / 32768.0);
    }
    return best;
}

TEST(WindowSound, TheFarmsMusicIsHeardUntilItIsSwitchedOff) {
    if (std::system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
    const fs::path folder = fs::path(NURUFARM_APP_TEST_OUTPUT) / "window-sound";
    fs::remove_all(folder);
    fs::create_directories(folder);

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t xvfb = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "720x1000x24", "-nolisten", "tcp"}, {},
                             folder / "xvfb.log", fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    for (char c = 0; xvfb > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
    ::close(fds[0]);
    if (number.empty()) {
        end(xvfb);
        GTEST_SKIP() << "no X server could be started: " << readAll(folder / "xvfb.log");
    }

    const fs::path sound = folder / "sound.raw";
    const pid_t game = spawn(
        {NURUFARM_GAME, "--size", "360x640", "--seed", "3", "--data-dir", (folder / "data").string(), "--script",
         (fs::path(NURUFARM_SOURCE_DIR) / "tests/app/data/window-music.txt").string(), "--screenshot",
         (folder / "w.png").string()},
        {"DISPLAY=:" + number, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound.string()},
        folder / "window.log");
    ASSERT_GT(game, 0);
    // Where the sound file had got to when each mark was made.
    std::error_code ec;
    const bool musicMarked = waitForFile(folder / "w-music.png", 180s);
    const std::uintmax_t musicAt = fs::file_size(sound, ec);
    const bool offMarked = musicMarked && waitForFile(folder / "w-off.png", 60s);
    const std::uintmax_t offAt = fs::file_size(sound, ec);
    int status = 0;
    for (int i = 0; i < 1500 && ::waitpid(game, &status, WNOHANG) != game; ++i) std::this_thread::sleep_for(20ms);
    end(game);
    end(xvfb);
    ASSERT_TRUE(musicMarked && offMarked) << readAll(folder / "window.log");
    const std::string pcm = readAll(sound);

    // Music from the mark to the settings; after the switch (and a second for the button's
    // click to end) nothing at all.
    const double playing = loudest(pcm, musicAt, musicAt + 3 * kBytesPerSecond);
    const double after = loudest(pcm, offAt + kBytesPerSecond, pcm.size());
    std::cout << "sound file " << pcm.size() / kBytesPerSecond << " s; loudest 0.1 s with music " << playing
              << ", after it was switched off " << after << "\n";
    EXPECT_GT(pcm.size(), offAt + 2 * kBytesPerSecond) << "the run ended early";
    EXPECT_GT(playing, 0.02);
    EXPECT_LT(after, 0.001);
}

}  // namespace
