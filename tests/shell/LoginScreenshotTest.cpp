// The log-in scene drawn headless: its background, title and sign-in buttons are on screen,
// the start-up cover is gone, and the picture is kept under the build folder.
#include <array>

#include "tests/shell/LoginFixture.h"

using logintest::LoginTest;

namespace {

class LoginScreenshot : public LoginTest {
protected:
    static constexpr int kWidth = 360, kHeight = 640;
    LoginScreenshot() { enableDrawing(kWidth, kHeight); }
    std::array<int, 3> at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle that `match` accepts.
    template <class F> int count(const std::vector<std::uint8_t>& px, int x0, int y0, int x1, int y1, F match) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += match(at(px, x, y));
        return n;
    }
};

}  // namespace

TEST_F(LoginScreenshot, TheSignInScreenShowsItsTitleAndButtons) {
    openScene();
    eng.step(5);
    std::vector<std::uint8_t> px = painter->readPixels();
    const std::filesystem::path file = std::filesystem::path(NURUFARM_BUILD_DIR) / "screenshots" / "FB_login.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(painter->savePng(file.string()));

    // The background, not the black cover of the first frame.
    const auto corner = at(px, 8, kHeight - 8);
    EXPECT_GT(corner[1], 200);
    EXPECT_GT(corner[1], corner[2]);
    // The title "努嚕農場": dark green strokes on the light background.
    EXPECT_GT(count(px, 110, 195, 250, 235, [](auto c) { return c[1] < 140 && c[0] < 100; }), 60);
    // The guest button: orange, with its white label.
    const auto guest = at(px, 90, 495);
    EXPECT_GT(guest[0], 220);
    EXPECT_LT(guest[2], 90);
    EXPECT_GT(count(px, 130, 480, 230, 510, [](auto c) { return c[0] > 240 && c[1] > 240 && c[2] > 240; }), 20);
    // The social button's blue.
    const auto social = at(px, 90, 320 + 75 - 120);
    EXPECT_GT(social[2], social[0] + 40);
}
