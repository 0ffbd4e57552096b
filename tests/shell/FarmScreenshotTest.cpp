// A headless picture of the farm scene "tpe_1": the field with its plots, the name plate,
// the farm coins and the soil gauge drawn with their placeholder art and Chinese texts.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "HubFixture.h"
#include "engine/backend/SdlPainter.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"

using namespace shelltest;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class FarmScreenshotTest : public HubFixture {
protected:
    FarmScreenshotTest() {
        engine::Screen::setSize(kWidth, kHeight);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        drawing = &eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }
    ~FarmScreenshotTest() override {
        eng.removeSystem(*drawing);  // its textures belong to the painter, which goes first
    }
    std::array<int, 4> at(const std::vector<std::uint8_t>& px, int x, int y) const {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels of a box (in screen pixels from the top-left) much darker than the box's own
    // background: the strokes of a text.
    int darkPixels(const std::vector<std::uint8_t>& px, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                auto p = at(px, x, y);
                n += p[0] + p[1] + p[2] < 300;
            }
        return n;
    }

    std::unique_ptr<engine::SdlPainter> painter = engine::SdlPainter::offscreen(kWidth, kHeight);
    std::shared_ptr<engine::Font> font;
    engine::FrameSystem* drawing = nullptr;
};

TEST_F(FarmScreenshotTest, TheFarmSceneDrawsItsFieldAndHeadsUpDisplay) {
    storeCreature();
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    eng.step(30);
    std::vector<std::uint8_t> px = painter->readPixels();
    const std::filesystem::path file = std::filesystem::path(NURUFARM_TEST_OUTPUT) / "farm-tpe_1.png";
    painter->savePng(file.string());
    EXPECT_TRUE(std::filesystem::exists(file));

    // The name plate at the top left carries the player's alias.
    EXPECT_GT(darkPixels(px, 60, 20, 160, 50), 40) << "the alias on the name plate";
    // The soil gauge below it shows its two percentages.
    EXPECT_GT(darkPixels(px, 10, 110, 50, 150), 10) << "the gauge's texts";
    // The field fills the middle: the plots' placeholder differs from the grass around them.
    auto plot = at(px, kWidth / 2, kHeight / 2);
    auto grass = at(px, 4, kHeight / 2);
    EXPECT_NE(plot, grass);
    // The screen is drawn over, not left blank.
    EXPECT_EQ(at(px, kWidth - 4, kHeight - 4)[3], 255);
}

}  // namespace
