// The game's sound through SDL's mixer: the game in a window on a virtual X server with SDL's
// disk audio driver, which writes what the game played into a file as the device would play
// it. The window's script marks by pictures when the farm's music plays and when it has been
// switched off in the settings; the sound written between is not silent, after it is.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace apptest;

// What SDL's mixer opens: 44100 Hz, 16-bit stereo.
constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;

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
    const fs::path folder = fs::path(NURUFARM_APP_TEST_OUTPUT) / "window-sound";
    fs::remove_all(folder);
    fs::create_directories(folder);
    VirtualDisplay x(folder, "720x1000x24");
    if (x.display().empty()) GTEST_SKIP() << x.why();

    const fs::path sound = folder / "sound.raw";
    const pid_t game =
        spawn({NURUFARM_GAME, "--size", "360x640", "--seed", "3", "--data-dir", (folder / "data").string(), "--script",
               (fs::path(NURUFARM_SOURCE_DIR) / "tests/app/data/window-music.txt").string(), "--screenshot",
               (folder / "w.png").string()},
              {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
               "SDL_DISKAUDIOFILE=" + sound.string()},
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
