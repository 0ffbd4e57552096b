// The game in a window on a virtual X server, played with a real pointer through xdotool:
// a guest signs up, taps a plot (quick clicks, whose press and release reach the window within
// one frame) and drags a seed bag over two plots. The window's picture is compared with the
// headless build's picture of the same state. The pointer follows the points that a headless
// run of the same steps reports; the window run's own script only fills the alias and marks,
// by writing pictures, when each stage is ready for the pointer. Both scripts close the new
// creature card with a developer's call: its 好 lies under the farm's dim mask, out of a
// finger's reach.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 360, kHeight = 640;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// A child process with extra environment entries, its output to `log`; -1 when it cannot start.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& log,
            int keepFd = -1) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (std::none_of(extraEnv.begin(), extraEnv.end(),
                         [&](const std::string& x) { return x.starts_with(key + "="); }))
            env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Waits for the child; false when it had not ended within the limit (it is then killed).
bool waitFor(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int s = 0;
        if (::waitpid(pid, &s, WNOHANG) == pid) {
            if (status) *status = s;
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &s, 0);
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

bool waitForFile(const fs::path& file, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        if (fs::exists(file, ec)) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
using Picture = std::vector<Rgb>;  // kWidth × kHeight, rows from the top

std::optional<Picture> readPng(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w != kWidth || rgba->h != kHeight) {
        if (rgba) SDL_FreeSurface(rgba);
        return std::nullopt;
    }
    Picture out;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < kWidth; ++x) out.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
    }
    SDL_FreeSurface(rgba);
    return out;
}

void save(const Picture& picture, const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            auto* px = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const Rgb c = picture[static_cast<std::size_t>(y) * kWidth + x];
            px[0] = static_cast<Uint8>(c.r), px[1] = static_cast<Uint8>(c.g), px[2] = static_cast<Uint8>(c.b),
            px[3] = 255;
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// What the X server shows of the window.
std::optional<Picture> capture(const std::string& display, unsigned long window) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return std::nullopt;
    XImage* image = XGetImage(d, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::optional<Picture> out;
    if (image) {
        Picture p;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const unsigned long v = XGetPixel(image, x, y);
                p.push_back({static_cast<int>((v & image->red_mask) >> 16),
                             static_cast<int>((v & image->green_mask) >> 8), static_cast<int>(v & image->blue_mask)});
            }
        out = std::move(p);
        XDestroyImage(image);
    }
    XCloseDisplay(d);
    return out;
}

// The largest difference of one colour channel between the mean colours of two pictures'
// blocks of 4 × 4 pixels: texture filtering and edge smoothing, which differ between the
// window's renderer and the headless one, even out within a block; a changed or moved object
// does not.
int blockDifference(const Picture& a, const Picture& b) {
    constexpr int kBlock = 4;
    int largest = 0;
    for (int by = 0; by < kHeight; by += kBlock)
        for (int bx = 0; bx < kWidth; bx += kBlock) {
            int sum[2][3] = {};
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                    for (int k = 0; k < 2; ++k) {
                        const Rgb c = (k ? b : a)[i];
                        sum[k][0] += c.r, sum[k][1] += c.g, sum[k][2] += c.b;
                    }
                }
            for (int ch = 0; ch < 3; ++ch)
                largest = std::max(largest, std::abs(sum[0][ch] - sum[1][ch]) / (kBlock * kBlock));
        }
    return largest;
}

// The screen points (origin bottom-left) the headless run touched, by step: "tap \"earth_5\"" …
std::map<std::string, std::vector<std::pair<int, int>>> pointsOf(const std::string& log) {
    std::map<std::string, std::vector<std::pair<int, int>>> out;
    const std::regex line(R"(input script: ((?:tap|drag from) "[^"]+") at((?: -?\d+,-?\d+)+))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        std::stringstream points((*it)[2].str());
        for (std::string p; points >> p;) {
            const auto comma = p.find(',');
            out[(*it)[1].str()].emplace_back(std::stoi(p.substr(0, comma)), std::stoi(p.substr(comma + 1)));
        }
    }
    return out;
}

class WindowUnderXvfb : public ::testing::Test {
protected:
    // The virtual screen, WxHxDepth.
    virtual const char* screen() const { return "720x1000x24"; }
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        folder = fs::path(NURUFARM_APP_TEST_OUTPUT) / "window";
        fs::remove_all(folder);
        fs::create_directories(folder);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        xvfb = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen(), "-nolisten", "tcp"}, {}, folder / "xvfb.log",
                     fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (xvfb > 0 && ::poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) GTEST_SKIP() << "no X server could be started: " << readAll(folder / "xvfb.log");
        display = ":" + number;
    }
    void TearDown() override {
        for (pid_t pid : {game, xvfb})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                waitFor(pid, 5s);
            }
    }

    // xdotool with these arguments, on the virtual display; its output.
    std::string xdotool(const std::string& args) {
        const fs::path out = folder / "xdotool.out";
        const std::string command = "DISPLAY=" + display + " xdotool " + args + " > " + out.string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command << ": " << readAll(out);
        return readAll(out);
    }
    // Window pixels of a screen point (origin bottom-left).
    static std::string at(std::pair<int, int> p) {
        return std::to_string(p.first) + " " + std::to_string(kHeight - p.second);
    }
    void click(const std::vector<std::pair<int, int>>& points) {
        ASSERT_FALSE(points.empty());
        xdotool("mousemove --window " + window + " " + at(points.front()) + " click 1");
    }

    fs::path folder;
    std::string display, window;
    pid_t xvfb = -1, game = -1;
};

TEST_F(WindowUnderXvfb, AWindowPlayedWithARealPointerDrawsWhatTheHeadlessBuildDraws) {
    const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    const fs::path scripts = fs::path(NURUFARM_SOURCE_DIR) / "tests/app/data";

    // The headless picture, and the points its steps touched.
    const pid_t reference =
        spawn({NURUFARM_GAME, "--headless", "--size", size, "--seed", "11", "--log-debug", "--data-dir",
               (folder / "headless").string(), "--script", (scripts / "window-reference.txt").string(), "--screenshot",
               (folder / "headless.png").string(), "--timeout", "120"},
              {"DISPLAY=", "WAYLAND_DISPLAY="}, folder / "headless.log");
    ASSERT_GT(reference, 0);
    int status = 0;
    ASSERT_TRUE(waitFor(reference, 150s, &status));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readAll(folder / "headless.log");
    const auto points = pointsOf(readAll(folder / "headless.log"));
    const auto expected = readPng(folder / "headless-bar.png");
    ASSERT_TRUE(expected.has_value());

    // The window: its script fills the alias and writes a picture when each stage is ready.
    game = spawn({NURUFARM_GAME, "--size", size, "--seed", "11", "--data-dir", (folder / "window").string(), "--script",
                  (scripts / "window-sync.txt").string(), "--screenshot", (folder / "w.png").string()},
                 {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, folder / "window.log");
    ASSERT_GT(game, 0);
    const auto stage = [&](const char* name) { return waitForFile(folder / ("w-" + std::string(name) + ".png"), 60s); };
    ASSERT_TRUE(stage("login")) << readAll(folder / "window.log");
    window = xdotool("search --sync --onlyvisible --pid " + std::to_string(game));
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());

    click(points.at("tap \"guest_button\""));
    ASSERT_TRUE(stage("terms")) << readAll(folder / "window.log");
    click(points.at("tap \"agree\""));
    std::this_thread::sleep_for(200ms);
    click(points.at("tap \"guest_confirm\""));
    ASSERT_TRUE(stage("avatar")) << readAll(folder / "window.log");
    click(points.at("tap \"head_confirm\""));
    ASSERT_TRUE(stage("farm")) << readAll(folder / "window.log");

    // A quick click on the middle plot opens the seed bar: the picture once it has settled.
    click(points.at("tap \"earth_5\""));
    std::optional<Picture> shown, previous;
    for (int i = 0; i < 60 && (!shown || shown != previous); ++i) {  // until two looks agree
        std::this_thread::sleep_for(500ms);
        previous = std::move(shown);
        shown = capture(display, std::stoul(window));
        ASSERT_TRUE(shown.has_value());
    }
    save(*shown, folder / "window-bar.png");

    // The bag dragged over two plots plants them (the window's script marks it).
    ASSERT_FALSE(fs::exists(folder / "w-planted.png"));
    const auto& path = points.at("drag from \"seed_club/Seed_Oranges\"");
    std::string drag = "mousemove --window " + window + " " + at(path.front()) + " mousedown 1";
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int n = 1; n <= 10; ++n) {
            const auto [x0, y0] = path[i - 1];
            const auto [x1, y1] = path[i];
            drag += " sleep 0.02 mousemove --window " + window + " " + std::to_string(x0 + (x1 - x0) * n / 10) + " " +
                    std::to_string(kHeight - (y0 + (y1 - y0) * n / 10));
        }
    xdotool(drag + " sleep 0.05 mouseup 1");
    EXPECT_TRUE(stage("planted")) << readAll(folder / "window.log");

    // The two renderers filter scaled pictures and smooth edges differently (GL under Xvfb, the
    // software surface headless): a third of the pixels differ, most by a few levels, some edge
    // pixels by up to 190. Averaged over 4 × 4 blocks the difference is at most 50 (at stretched
    // labels), while the state one tap earlier differs by 179.
    constexpr int kTolerance = 64;
    Picture difference = *shown;  // differing pixels in red over a grey copy, for a look
    int differing = 0;
    for (std::size_t i = 0; i < shown->size(); ++i) {
        const Rgb a = (*shown)[i], b = (*expected)[i];
        const int grey = (a.r + a.g + a.b) / 6;
        const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
        difference[i] = same ? Rgb{grey, grey, grey} : Rgb{255, 0, 0};
        differing += !same;
    }
    save(difference, folder / "difference.png");
    const auto before = readPng(folder / "headless-farm.png");
    ASSERT_TRUE(before.has_value());
    const int same = blockDifference(*shown, *expected), earlier = blockDifference(*shown, *before);
    std::cout << differing << " of " << shown->size() << " pixels differ; by 4 x 4 blocks " << same
              << " (the state before the tap: " << earlier << ")\n";
    EXPECT_LE(same, kTolerance);
    EXPECT_GT(earlier, kTolerance);
}

// A screen just the size of the window asked for.
class WindowOnAFittingScreen : public WindowUnderXvfb {
protected:
    const char* screen() const override { return "720x1280x24"; }
};

TEST_F(WindowOnAFittingScreen, OpensAtTheSizeAskedFor) {
    game = spawn({NURUFARM_GAME, "--size", "720x1280", "--data-dir", (folder / "fitting").string(), "--script",
                  (fs::path(NURUFARM_SOURCE_DIR) / "tests/app/data/window-sync.txt").string(), "--screenshot",
                  (folder / "f.png").string()},
                 {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, folder / "fitting.log");
    ASSERT_GT(game, 0);
    ASSERT_TRUE(waitForFile(folder / "f-login.png", 60s)) << readAll(folder / "fitting.log");
    window = xdotool("search --sync --onlyvisible --pid " + std::to_string(game));
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());
    EXPECT_NE(xdotool("getwindowgeometry " + window).find("Geometry: 720x1280"), std::string::npos);
}

}  // namespace
