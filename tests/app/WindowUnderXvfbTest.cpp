// The game in a window on a virtual X server, played with a real pointer through xdotool:
// a guest signs up, taps a plot (quick clicks, whose press and release reach the window within
// one frame) and drags a seed bag over two plots. The window's picture is compared with the
// headless build's picture of the same state. The pointer follows the points that a headless
// run of the same steps reports; the window run's own script only fills the alias and marks,
// by writing pictures, when each stage is ready for the pointer, and presses the new creature
// card's 好 itself.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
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

constexpr int kWidth = 360, kHeight = 640;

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
        if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        folder = fs::path(NURUFARM_APP_TEST_OUTPUT) / "window";
        fs::remove_all(folder);
        fs::create_directories(folder);
        x = std::make_unique<VirtualDisplay>(folder, screen());
        if (x->display().empty()) GTEST_SKIP() << x->why();
        display = x->display();
    }
    void TearDown() override { end(game); }

    // xdotool with these arguments, on the virtual display; its output.
    std::string xdotool(const std::string& args) {
        std::string out;
        EXPECT_TRUE(x->xdotool(args, &out)) << args << ": " << out;
        return out;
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
    std::unique_ptr<VirtualDisplay> x;
    std::string display, window;
    pid_t game = -1;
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
