// Headless pictures of the farm map "tpe_1" with its rendered pictures on event days: snow,
// flakes, the pumpkins and a ghost on a December evening; the rice dumpling and its panel in
// June.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "minigames/Month7_EggMaker.h"
#include "minigames/Zongzi.h"
#include "tests/farm/PictureFixture.h"

namespace {

using picturetest::kHeight;
using picturetest::kWidth;

// Both tests photograph the scene just after loading, let the event act, photograph it again and
// compare the share of changed pixels in a box.
class SeasonalScreenshotTest : public picturetest::PictureTest {
protected:
    SeasonalScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    // Sets the device clock before the load, because the scene reads the date as it starts. A
    // failed ASSERT here leaves only this helper, so each caller must check HasFatalFailure before
    // going on.
    void openFarm(engine::DateTime when) {
        ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
        engine.manualDeviceClock()->set(when);
        ASSERT_TRUE(engine.scenes().loadNow("tpe_1"))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        // Removed at once rather than at the end of a frame, so it is already gone when the two
        // settling frames run.
        if (engine::GameObject* link = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(link);
        engine.step(2);
    }
    // Pixels of a box (from the top-left) that differ between two pictures.
    static double changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int x0, int y0,
                          int x1, int y1) {
        // The inner loop's step also advances all, so it ends as the box's area. The box must be
        // non-empty and lie inside the picture.
        int n = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                // Four bytes per pixel, rows from the top: x 2 in row 1 starts at (kWidth + 2) *
                // 4. The fourth byte, alpha, is not compared.
                const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            }
        return static_cast<double>(n) / all;
    }
};

TEST_F(SeasonalScreenshotTest, AWinterEveningWithSnowPumpkinsAndAGhost) {
    openFarm(engine::DateTime::fromParts(2020, 12, 20, 19, 30));
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::uint8_t> before = painter->readPixels();
    engine::GameObject* maker = engine::GameObject::find("SeasonEvents");
    ASSERT_NE(maker, nullptr);
    engine::GameObject* ghost = engine::instantiate(*maker->getComponent<Month7_EggMaker>()->Guest_Nuru,
                                                    {-2.5f, 3.5f, 0}, engine::Quaternion::identity());
    ghost->setActive(true);
    // Gives the snow time to spread before the second picture; at least 2 pixels in 1000 of the
    // upper half must then differ.
    engine.step(360);
    const std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-winter.png").string());
    // Snow and flakes fall over the upper half.
    EXPECT_GT(changed(before, px, 0, 0, kWidth, kHeight / 2), 0.002);
}

TEST_F(SeasonalScreenshotTest, TheRiceDumplingAndItsPanelInJune) {
    openFarm(engine::DateTime::fromParts(2020, 6, 26, 10, 0));
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* dumpling = engine::GameObject::find("Zongzi");
    ASSERT_NE(dumpling, nullptr);
    const std::vector<std::uint8_t> before = painter->readPixels();
    dumpling->getComponent<Zongzi>()->Click();
    engine.step(180);
    const std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-zongzi.png").string());
    // The box is 200 by 120 pixels around the centre, so more than 21600 of its 24000 pixels must
    // have changed.
    EXPECT_GT(changed(before, px, kWidth / 2 - 100, kHeight / 2 - 60, kWidth / 2 + 100, kHeight / 2 + 60), 0.9)
        << "the panel covers the middle";
}

}  // namespace
