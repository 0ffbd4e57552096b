// The farm "tpe_1" drawn the window's way at the game's size, on SDL's software renderer: with
// its pictures packed and its draws batched it is the same picture as with a call for each
// sprite, in at most 30 calls.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "engine/backend/SdlPainter.h"
#include "engine/core/Resources.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

class WindowFrameTest : public farmtest::FarmSceneTest {
protected:
    static constexpr int kWidth = 720, kHeight = 1280;
    WindowFrameTest() {
        eng.resources() = engine::Resources(eng.resources().assetsRoot(), NURUFARM_PICTURES_DIR);
        engine::Screen::setSize(kWidth, kHeight);
        batched = engine::SdlPainter::windowOnSurface(kWidth, kHeight, true);
        alone = engine::SdlPainter::windowOnSurface(kWidth, kHeight, false);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        if (batched) drawBatched = &eng.addSystem(std::make_unique<engine::DrawSystem>(*batched, font));
        if (alone) drawAlone = &eng.addSystem(std::make_unique<engine::DrawSystem>(*alone, font));
    }
    ~WindowFrameTest() override {
        // Their textures go back to the painters while these live.
        if (drawBatched) eng.removeSystem(*drawBatched);
        if (drawAlone) eng.removeSystem(*drawAlone);
        engine::Text::setDefaultFont(nullptr);
    }

    std::unique_ptr<engine::SdlPainter> batched, alone;
    std::shared_ptr<engine::Font> font;
    engine::FrameSystem* drawBatched = nullptr;
    engine::FrameSystem* drawAlone = nullptr;
};

TEST_F(WindowFrameTest, TheFarmTakesAtMostThirtyCallsForTheSamePicture) {
    ASSERT_TRUE(batched && alone && font);
    load();
    eng.step(60);
    const auto before = alone->lastFrameCalls(), after = batched->lastFrameCalls();
    std::cout << "tpe_1 at " << kWidth << "x" << kHeight << ": " << before.calls << " calls, " << before.switches
              << " texture switches a frame with a call for each sprite; " << after.calls << " and " << after.switches
              << " batched on " << batched->atlasPages() << " atlas pages\n";
    EXPECT_LE(after.calls, 30);
    EXPECT_GT(before.calls, 100);  // the farm is still drawn whole
    const auto a = alone->readPixels(), b = batched->readPixels();
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
        differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3];
    EXPECT_EQ(differing, 0);
}

}  // namespace
