// A new player's main road in a window on a virtual X server, played with the mouse alone: the
// shipped main-road script runs with --real-pointer, so each of its touching steps only tells
// where a finger must go, found from the layout as the window shows it, and waits for a real
// touch there. The test moves the mouse there with xdotool, as a person would: clicks for
// presses and taps, a held drag for the seed bags, the sickle and the map's cards.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace apptest;

// What a step asks of the finger: "press", "fill", "tap" or "drag from", and the points in
// window pixels from the top-left (a drag's every point, the others' one).
struct Finger {
    std::string kind, target;
    std::vector<std::pair<int, int>> points;
};

std::vector<Finger> fingersIn(const std::string& log, int height) {
    std::vector<Finger> out;
    const std::regex line(R"re(input script: finger (press|fill|tap|drag from) "([^"]+)" at((?: -?\d+,-?\d+)+))re");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        Finger f{(*it)[1].str(), (*it)[2].str(), {}};
        std::stringstream points((*it)[3].str());
        for (std::string p; points >> p;) {
            const auto comma = p.find(',');
            f.points.emplace_back(std::stoi(p.substr(0, comma)), height - std::stoi(p.substr(comma + 1)));
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The window reads the mouse once a frame, so what happens between two frames is one state: a
// press and a move in the same frame begin the touch beside the bag, and a move and the release
// in the same frame end it before the last plot has been seen under it. So the button is held
// still before the drag moves and after it stops, for several frames of a slow renderer (the
// virtual display's software one on a loaded machine), and the drag moves in short steps that
// stay a while on each point it passes.
constexpr double kHoldSeconds = 0.4;    // still after the press and before the release
constexpr double kStaySeconds = 0.25;   // on each point of a drag
constexpr double kStepSeconds = 0.025;  // between two moves
constexpr int kStepPixels = 12;         // at most, per move
constexpr double kClickSeconds = 0.08;  // a click's press

std::string move(const std::string& window, std::pair<int, int> p) {
    return " mousemove --window " + window + " " + std::to_string(p.first) + " " + std::to_string(p.second);
}

std::string seconds(double s) {
    std::ostringstream out;
    out << " sleep " << s;
    return out.str();
}

// xdotool's arguments for the finger's gesture.
std::string gesture(const Finger& f, const std::string& window) {
    std::string args = move(window, f.points.front()) + " mousedown 1";
    if (f.kind != "drag from") return args + seconds(kClickSeconds) + " mouseup 1";
    args += seconds(kHoldSeconds);
    for (std::size_t i = 1; i < f.points.size(); ++i) {
        const auto [x0, y0] = f.points[i - 1];
        const auto [x1, y1] = f.points[i];
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(x1 - x0, y1 - y0) / kStepPixels)));
        for (int n = 1; n <= steps; ++n)
            args += move(window, {x0 + (x1 - x0) * n / steps, y0 + (y1 - y0) * n / steps}) + seconds(kStepSeconds);
        args += seconds(kStaySeconds);
    }
    return args + seconds(kHoldSeconds) + " mouseup 1";
}

struct Screen {
    int w, h;
};

class WindowMainRoad : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // A run takes minutes in the test build already, and several times that under the
        // sanitizers, one at a time; the test build's runs cover the road.
        GTEST_SKIP() << "not run under the sanitizers";
#endif
        if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        size = std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h);
        folder = fs::path(NURUFARM_APP_TEST_OUTPUT) / ("window-road-" + size);
        fs::remove_all(folder);
        fs::create_directories(folder);
        x = std::make_unique<VirtualDisplay>(folder, size + "x24");
        if (x->display().empty()) GTEST_SKIP() << x->why();
    }
    void TearDown() override { end(game); }

    // The run, its pointer following each touching step; the run's exit status.
    int play() {
        game = spawn({NURUFARM_GAME, "--size", size, "--seed", "3", "--data-dir", (folder / "data").string(),
                      "--script", (fs::path(NURUFARM_SOURCE_DIR) / "assets/scripts/main-road.txt").string(),
                      "--real-pointer", "--screenshot", (folder / "road.png").string(), "--timeout", "900"},
                     {"DISPLAY=" + x->display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, folder / "road.log");
        if (game <= 0) return -1;
        std::string window;
        std::size_t done = 0;
        for (auto until = std::chrono::steady_clock::now() + 960s; std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (::waitpid(game, &status, WNOHANG) == game) {
                game = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            const std::vector<Finger> fingers = fingersIn(readAll(folder / "road.log"), GetParam().h);
            if (fingers.size() <= done) {
                std::this_thread::sleep_for(50ms);
                continue;
            }
            if (window.empty()) {
                std::string out;
                x->xdotool("search --sync --onlyvisible --pid " + std::to_string(game), &out);
                window = out.substr(0, out.find('\n'));
            }
            const Finger& f = fingers[done++];
            std::string out;
            EXPECT_TRUE(x->xdotool(gesture(f, window), &out)) << f.kind << " " << f.target << ": " << out;
            ++gestures;
            drags += f.kind == "drag from";
        }
        return -1;
    }

    std::string size;
    fs::path folder;
    std::unique_ptr<VirtualDisplay> x;
    pid_t game = -1;
    int gestures = 0, drags = 0;
};

TEST_P(WindowMainRoad, ANewPlayerGetsThroughWithTheMouseAlone) {
    const int status = play();
    const std::string log = readAll(folder / "road.log");
    std::cout << size << ": " << gestures << " gestures, " << drags << " of them drags\n";
    ASSERT_EQ(status, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    // Each stage of the road was reached: the planted plots (the harvest after them waits for
    // their fruit), the seed pack, the other map and the way back, the fed creature, the claimed
    // mail and the settings.
    for (const char* stage : {"farm", "planted", "harvested", "sold", "bought", "tomatoes", "elsewhere", "home", "fed",
                              "claimed", "settings"})
        EXPECT_TRUE(fs::exists(folder / ("road-" + std::string(stage) + ".png"))) << stage;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowMainRoad, ::testing::Values(Screen{720, 1280}, Screen{1080, 2340}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
