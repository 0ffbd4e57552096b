// The loading scene drawn headless halfway through the start: the bar filled to its percent
// and both progress texts written.
#include <array>
#include <filesystem>

#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"
#include "shell/ui_opening_loading.h"
#include "tests/shell/StartupFixture.h"

namespace {

class LoadingScreenshotTest : public startuptest::StartupFixture {
protected:
    static constexpr int kWidth = 720, kHeight = 1280;
    LoadingScreenshotTest() {
        engine::Screen::setSize(kWidth, kHeight);
        painter = engine::SdlPainter::offscreen(kWidth, kHeight);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        auto system = std::make_unique<engine::DrawSystem>(*painter, font);
        draw = system.get();
        eng.addSystem(std::move(system));
    }
    // The draw system holds textures of the painter, which goes first.
    ~LoadingScreenshotTest() override { eng.removeSystem(*draw); }
    std::array<int, 3> at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the row band that differ clearly from the background green.
    int inkIn(const std::vector<std::uint8_t>& px, int top, int bottom) const {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 40; x < kWidth - 40; ++x)
                if (at(px, x, y)[0] > 230 && at(px, x, y)[2] > 230) ++ink;  // white text on green
        return ink;
    }

    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::DrawSystem* draw = nullptr;
};

TEST_F(LoadingScreenshotTest, TheBarAndTheProgressTextsAreDrawn) {
    ASSERT_TRUE(eng.scenes().loadNow("Opening"));
    auto* loader = engine::GameObject::find("load")->getComponent<ui_opening_loading>();
    loader->setEnabled(false);  // no connection: the picture shows a fixed moment of the start
    loader->setLoadProgress(40, "取得玩家資料");
    eng.step(5);
    std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng(NURUFARM_TEST_OUTPUT "/loading-scene.png");

    // The bar (x 84..636 at y 1020): filled in yellow to 40 %, the frame dark beyond.
    auto filled = at(px, 150, 1020);
    EXPECT_GT(filled[0], 200);
    EXPECT_GT(filled[1], 140);
    EXPECT_LT(filled[2], 100);
    auto empty = at(px, 560, 1020);
    EXPECT_LT(empty[0], 120);
    EXPECT_LT(empty[1], 90);
    // White text in both text bands: "遊戲載入中.... 40%" above, the step and "(1000 / 2500kb)" below.
    EXPECT_GT(inkIn(px, 935, 985), 150) << "info_up";
    EXPECT_GT(inkIn(px, 1055, 1105), 150) << "info_down";
    // The title on the logo.
    int title = 0;
    for (int y = 330; y < 430; ++y)
        for (int x = 200; x < 520; ++x)
            if (at(px, x, y)[0] < 140 && at(px, x, y)[2] < 60) ++title;  // brown on cream
    EXPECT_GT(title, 200);
}

}  // namespace
