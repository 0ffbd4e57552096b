/*
 * Drives the village camera with simulated drags and direct placements, then reads back positions,
 * speeds and modes. The fixture loads the scene anew for each test, and time advances in whole
 * frames. Mouse state is static and must be set and latched with nextFrame before the engine step
 * that should see it. The last two tests check what follows the camera's position: the background
 * layers and the sign.
 */
#include <gtest/gtest.h>

#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "social/NuTripe_CameraTest.h"
#include "social/NuTripe_DescPro.h"
#include "social/NuTripe_Player.h"
#include "social/SceneMove.h"
#include "tests/social/SocialFixture.h"

namespace {

using namespace socialtest;
using Mode = SceneMove::MoveMode;

class VillageCameraTest : public SocialTest {
protected:
    VillageCameraTest() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return and cannot be used in a
        // constructor.
        EXPECT_TRUE(engine.scenes().loadNow("NuTribe"));
        engine.step(1);
        scene = engine::GameObject::find("SceneMove")->getComponent<SceneMove>();
    }
    engine::Transform* camera() { return engine::GameObject::find("Main Camera")->transform(); }
    float cameraX() { return camera()->position().x; }
    // A mouse drag over the frames, `dx` pixels a frame.
    void drag(float dx, int frames) {
        engine::Vector2 at{360, 640};
        engine::Input::setMouse(at, false, false, false);
        engine::Input::nextFrame();
        // Runs frames + 1 times: the first pass presses without moving, the rest move by dx. With
        // dx -30 and 3 frames the pointer goes 360, 330, 300, 270.
        for (int i = 0; i <= frames; ++i) {
            engine::Input::setMouse(at, true, false, false);
            engine::Input::nextFrame();
            engine.step(1);
            at.x += dx;
        }
        // The release is latched without an engine step, so the momentum is still whole when this
        // returns and the caller's next step is the first one after the drag.
        engine::Input::setMouse(at, false, false, false);
        engine::Input::nextFrame();
    }
    SceneMove* scene = nullptr;
};

TEST_F(VillageCameraTest, AFlingCoastsWithDecayingMomentumAndStopsAtTheStreetsEndWithoutRebound) {
    drag(-30, 3);  // 3 camera units a frame to the right
    EXPECT_FLOAT_EQ(scene->MoveSPeed, -3.0f);
    const float x = cameraX();
    engine.step(1);
    EXPECT_NEAR(cameraX(), x + 3, 1e-4);
    // The speed has the drag's sign while the camera moves against it: a speed of -3 carries the
    // camera 3 to the right, and one frame takes ReSpeed times the frame length off its size.
    EXPECT_NEAR(scene->MoveSPeed, -(3 - scene->ReSpeed * engine::Engine::kFrameSeconds), 1e-5);
    engine.step(240);
    EXPECT_FLOAT_EQ(cameraX(), SceneMove::kStreetRight);
    EXPECT_EQ(scene->MoveSPeed, 0);
    engine.step(30);
    EXPECT_FLOAT_EQ(cameraX(), SceneMove::kStreetRight);

    scene->MoveSPeed = 5;
    engine.step(60);
    EXPECT_FLOAT_EQ(cameraX(), SceneMove::kStreetLeft);
    EXPECT_EQ(scene->MoveSPeed, 0);
    // Inside a house the camera has no bounds and takes no drags.
    scene->moveMode = Mode::EnterHome;
    camera()->setPosition({50, 1, -10});
    drag(-30, 3);
    EXPECT_FLOAT_EQ(cameraX(), 50);
}

TEST_F(VillageCameraTest, OneGestureMovesTheStreetAlikeAtEveryScreenSize) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{360, 640}, Size{720, 1280}, Size{1080, 2340}}) {
        SCOPED_TRACE(size.height);
        engine::Screen::setSize(size.width, size.height);
        camera()->setPosition({0, 1, -10});
        scene->MoveSPeed = 0;
        // The same share of the screen a frame: 30 pixels at the reference height.
        drag(-30.0f * static_cast<float>(size.height) / 1280, 3);
        EXPECT_NEAR(scene->MoveSPeed, -3.0f, 1e-4);
        EXPECT_NEAR(cameraX(), 9, 1e-3);
    }
    engine::Screen::reset();
}

TEST_F(VillageCameraTest, DraggingPastAVisitedStreetsEndFadesHomeOnce) {
    scene->moveMode = Mode::AnotherHome;
    camera()->setPosition({108.91f, 1, -10});
    drag(-40, 2);
    engine.step(5);
    EXPECT_TRUE(scene->Changeing);
    EXPECT_FLOAT_EQ(cameraX(), SceneMove::kVisitRight);
    drag(-40, 2);  // drags during the fade start no second return
    EXPECT_TRUE(scene->Changeing);
    engine.step(40);
    EXPECT_FALSE(scene->Changeing);
    EXPECT_EQ(scene->moveMode, Mode::Street);
    EXPECT_LE(cameraX(), SceneMove::kStreetRight) << "back on the own street";
    EXPECT_EQ(camera()->position().y, 1);
    engine.step(40);
    EXPECT_FALSE(scene->Changeing) << "no second return";
    auto* mask = engine::GameObject::find("TransitionsMask")->getComponent<engine::Image>();
    EXPECT_NEAR(mask->color.a, 0, 1e-3);
}

TEST_F(VillageCameraTest, BackgroundLayersSlideAtTheirRatesAndALayerPastTheRangeComesBackFurtherOn) {
    auto* parallax = engine::GameObject::find("Main Camera")->getComponent<NuTripe::CameraTest>();
    ASSERT_NE(parallax, nullptr);
    engine::Transform* background = camera()->find("BackGround");
    engine::Transform* tree = background->find("Tree1");
    const engine::Vector3 start = tree->localPosition();
    camera()->setPosition({2, 1, -10});
    engine.step(1);
    EXPECT_NEAR(tree->localPosition().x, start.x - 2 * parallax->Str * parallax->Speed1, 1e-4);
    // Far enough that the clouds leave the range on the left: they come back 35.01 further right.
    engine::Transform* cloud = background->find("Clound");
    const float before = cloud->localPosition().x;
    // Solves for the camera travel that puts the clouds just past the left limit: before - further
    // * Str * Speed4 comes out at -MaxDis, less half a unit's worth of slide.
    const float further = (parallax->MaxDis + before) / (parallax->Str * parallax->Speed4) + 0.5f;
    camera()->setPosition({2 + further, 1, -10});
    engine.step(2);
    // Looked up anew by name, so the check holds whether the layer was moved or replaced; the
    // child count shows that none was left over.
    engine::Transform* again = background->find("Clound");
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->localPosition().x, before - further * parallax->Str * parallax->Speed4 + 35.01f, 1e-3);
    EXPECT_EQ(background->childCount(), 4);
    // It keeps moving from there.
    camera()->setPosition({3 + further, 1, -10});
    engine.step(1);
    EXPECT_NEAR(again->localPosition().x, before - (further + 1) * parallax->Str * parallax->Speed4 + 35.01f, 1e-3);
}

TEST_F(VillageCameraTest, ASignGrowsNearTheCameraStaysFiveSecondsAndGrowsAgainOnlyAfterTheCameraWasAway) {
    engine::GameObject* sign = engine::GameObject::find("Sign");
    auto* desc = sign->getComponent<NuTripe::DescPro>();
    camera()->setPosition({sign->transform()->position().x, 1, -10});
    engine.step(60);
    EXPECT_NEAR(sign->transform()->localScale().x, desc->m_size.x, 0.05);
    // With the first 60 frames this makes 360, six seconds at 60 frames a second, so the five
    // seconds are over and the sign has shrunk although the camera has not moved.
    engine.step(300);
    EXPECT_LT(sign->transform()->localScale().x, 0.05);
    camera()->setPosition({sign->transform()->position().x + desc->Dis + 3, 1, -10});
    engine.step(5);
    camera()->setPosition({sign->transform()->position().x, 1, -10});
    engine.step(60);
    EXPECT_NEAR(sign->transform()->localScale().x, desc->m_size.x, 0.05);
}

}  // namespace
