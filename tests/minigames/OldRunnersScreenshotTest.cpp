// Headless pictures of the two earlier runners' scenes in the middle of a run.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "minigames/RunRun2_PlayerControl.h"
#include "minigames/RunRun_RunRunManager.h"
#include "tests/farm/PictureFixture.h"

namespace {

// Loads a runner scene, keeps its first picture as the baseline, drives the run for a fixed number
// of steps and measures how much of the screen has changed since. Each test opens its scene first,
// because the pixels are read only after the two steps taken there. The PNG is for people to look
// at; the assertions ask only that more than a twentieth of the pixels differ.
class OldRunnersScreenshotTest : public picturetest::PictureTest {
protected:
    OldRunnersScreenshotTest() { useRenderedPictures(NURUFARM_PICTURES_DIR); }
    void open(const char* scene) {
        ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
        ASSERT_TRUE(engine.scenes().loadNow(scene))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        engine.step(2);
    }
    // Share of pixels that differ between two pictures.
    static double changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        // Pixels are four bytes; the first three are compared and the fourth is ignored. With 6 of
        // 100 pixels different the result is 0.06, just over the tests' limit of 0.05.
        std::size_t n = 0;
        for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return static_cast<double>(n) / static_cast<double>(a.size() / 4);
    }
};

TEST_F(OldRunnersScreenshotTest, TheTreadmillRoadMidRun) {
    open("RunRunTreadmill");
    // A failed ASSERT inside open() leaves only open(), so the test has to stop itself before it
    // looks up objects in a scene that did not load.
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::uint8_t> idle = painter->readPixels();
    engine::GameObject::find("RunRunManager")->getComponent<RunRun::RunRunManager>()->StartRun();
    engine.step(270);
    const std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-treadmill.png").string());
    EXPECT_GT(changed(idle, px), 0.05) << "the road has moved and the run's panel replaced the idle one";
}

TEST_F(OldRunnersScreenshotTest, TheSecondRunnerStrikingWithTheBigFists) {
    open("RunRunWeapons");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::uint8_t> start = painter->readPixels();
    // Walks over the fists to the first enemy and punches it.
    engine.step(200);
    // The key is down for a single step, and the eight steps after its release carry the strike on
    // to the moment of the picture.
    engine::Input::setKey(engine::KeyCode::X, true);
    engine::Input::nextFrame();
    engine.step(1);
    engine::Input::setKey(engine::KeyCode::X, false);
    engine::Input::nextFrame();
    engine.step(8);
    const std::vector<std::uint8_t> px = painter->readPixels();
    painter->savePng((std::filesystem::temp_directory_path() / "nurufarm-weapons.png").string());
    auto* player = engine::GameObject::find("Player")->getComponent<RunRun2::PlayerControl>();
    EXPECT_EQ(player->AtkMode, RunRun2::PlayerControl::PlayerAtkMode::BigPunch);
    EXPECT_TRUE(player->BigPunchL->activeSelf());
    EXPECT_GT(changed(start, px), 0.05);
}

}  // namespace
