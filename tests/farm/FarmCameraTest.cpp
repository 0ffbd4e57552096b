#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "farm/FarmCamera.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"

namespace {

// The camera movement on a camera object, as the touch controller runs it each frame.
struct CameraRig : engine::Component, FarmCamera {
    Conditions conditions;
    void start() override { startCamera(*transform()); }
    void update() override { cameraFrame(*transform(), conditions); }
};

engine::EngineOptions options() {
    return testsupport::manualOptions(1, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0));
}

class FarmCameraTest : public testsupport::CleanWorld {
protected:
    FarmCameraTest() {
        eng.addSystem(std::make_unique<engine::InputSystem>());
        camObject = engine::GameObject::create("Main Camera");
        camObject->setTag("MainCamera");
        auto* cam = camObject->addComponent<engine::Camera>();
        cam->orthographic = false;
        rig = camObject->addComponent<CameraRig>();
        rig->lerp = 0.5f;
        rig->camaMax_z = -10;
        rig->camaMin_z = -40;
        rig->speed_m = 10;
    }

    void place(engine::Vector3 p) { camObject->transform()->setPosition(p); }
    engine::Vector3 pos() const { return camObject->transform()->position(); }
    void frame() { eng.step(1); }
    // One finger at the screen point, moving from `from`.
    void fingers(std::initializer_list<engine::Input::Pointer> down) {
        engine::Input::setPointers(down);
        frame();
    }

    engine::Engine eng{options()};
    engine::GameObject* camObject = nullptr;
    CameraRig* rig = nullptr;
};

TEST_F(FarmCameraTest, PanRangeAndFieldColliderFollowDepth) {
    auto* field = engine::GameObject::create("notian_collider")->addComponent<engine::PolygonCollider2D>();
    rig->notian_collider = field;
    rig->lerp = 0;  // no pull back: only the range is read
    struct Case {
        float z, maxX, maxY;
        bool far;
    };
    for (Case c : {Case{-46, 0, 0, true}, Case{-16, 9.99f, 19.98f, false}, Case{-27, 6.327f, 12.654f, true},
                   Case{-26.9f, 6.3603f, 12.7206f, false}}) {
        place({0, 0, c.z});
        frame();
        EXPECT_NEAR(rig->camaMax_x, c.maxX, 1e-3) << c.z;
        EXPECT_NEAR(rig->camaMin_x, -c.maxX, 1e-3) << c.z;
        EXPECT_NEAR(rig->camaMax_y, c.maxY, 1e-3) << c.z;
        EXPECT_NEAR(rig->camaMin_y, -c.maxY, 1e-3) << c.z;
        EXPECT_EQ(rig->toofar, c.far) << c.z;
        EXPECT_EQ(field->enabled(), c.far) << c.z;
    }
}

TEST_F(FarmCameraTest, BoundsPullBackEachAxisButNotDuringFlyTo) {
    // At z -16 the bounds are ±9.99 and ±19.98; z is inside [-40, -10].
    place({12, -25, -16});
    frame();
    EXPECT_NEAR(pos().x, 12 + (9.99f - 12) * 0.5f, 1e-3);
    EXPECT_NEAR(pos().y, -25 + (-19.98f + 25) * 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(pos().z, -16);

    // Beyond the near depth bound: pulled back toward -10 (and the pan range follows).
    place({0, 0, -6});
    frame();
    EXPECT_NEAR(pos().z, -8, 1e-4);

    rig->come_close_pos = {12, 0, -16};
    rig->come_colse = true;
    place({11.8f, 0, -16});
    frame();
    EXPECT_FALSE(rig->come_colse);       // within 0.5 after one step
    EXPECT_NEAR(pos().x, 11.82f, 1e-3);  // moved by the fly-to only, not pulled to 9.99
}

TEST_F(FarmCameraTest, FlyToEasesAFifthOfTheWayAndStopsWithinHalfAUnit) {
    place({0, 0, -40});
    rig->come_close_pos = {0, 0, -20};
    rig->come_colse = true;
    int frames = 0;
    float previous = 20;
    while (rig->come_colse && frames < 100) {
        frame();
        ++frames;
        const float left = engine::Vector3::distance(pos(), rig->come_close_pos);
        EXPECT_NEAR(left, previous * 0.9f, 1e-3);
        previous = left;
    }
    // 20 × 0.9^n < 0.5 first at n = 36.
    EXPECT_EQ(frames, 36);
    EXPECT_LT(previous, 0.5f);
}

TEST_F(FarmCameraTest, OneFingerPansUnlessItStartsOnACollider) {
    rig->conditions.phone = true;
    rig->lerp = 0;
    place({0, 0, -16});
    auto* plot = engine::GameObject::create("earth_1");
    plot->addComponent<engine::BoxCollider>()->size = {4, 4, 1};  // under the screen centre

    fingers({{0, {360, 640}}});  // began on the plot
    EXPECT_TRUE(rig->click_down);
    fingers({{0, {420, 700}}});
    EXPECT_FLOAT_EQ(pos().x, 0);
    EXPECT_FLOAT_EQ(pos().y, 0);
    fingers({});
    EXPECT_FALSE(rig->click_down);

    fingers({{0, {20, 20}}});  // began on nothing
    EXPECT_FALSE(rig->click_down);
    fingers({{0, {80, 50}}});  // moved by (60, 30) in one frame
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(pos().x, -60 * dt, 1e-4);
    EXPECT_NEAR(pos().y, -30 * dt, 1e-4);

    // At the right bound a pan further right is dropped; the left pan still acts.
    place({9.99f, 0, -16});
    fingers({{0, {20, 50}}});  // dx = +1 (finger moved left)
    EXPECT_NEAR(pos().x, 9.99f, 1e-4);
    fingers({{0, {80, 50}}});  // dx = -1
    EXPECT_NEAR(pos().x, 9.99f - 1, 1e-4);
}

TEST_F(FarmCameraTest, PinchMovesAlongDepthWithinItsBounds) {
    rig->conditions.phone = true;
    rig->lerp = 0;
    place({0, 0, -30});
    fingers({{0, {100, 100}}, {1, {600, 1100}}});
    fingers({{0, {90, 95}}, {1, {610, 1120}}});  // the right, upper finger moves (+10, +20)
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(pos().z, -30 + 30 * dt * 3, 1e-4);

    // A resting second finger does nothing; beyond the near bound spreading does nothing.
    const float z = pos().z;
    fingers({{0, {80, 90}}, {1, {610, 1120}}});
    EXPECT_FLOAT_EQ(pos().z, z);
    place({0, 0, -9});
    fingers({{0, {80, 90}}, {1, {620, 1130}}});
    EXPECT_FLOAT_EQ(pos().z, -9);
}

TEST_F(FarmCameraTest, TutorialAndFrozenCameraBlockPanAndPinchButNotFlyTo) {
    rig->conditions.phone = true;
    rig->conditions.tutorialDone = false;
    rig->lerp = 0;
    place({0, 0, -30});
    fingers({{0, {20, 20}}});
    fingers({{0, {80, 50}}});
    fingers({{0, {20, 20}}, {1, {600, 1100}}});
    fingers({{0, {10, 10}}, {1, {620, 1130}}});
    EXPECT_FLOAT_EQ(pos().x, 0);
    EXPECT_FLOAT_EQ(pos().z, -30);

    fingers({});
    rig->come_close_pos = {0, 0, -20};
    rig->come_colse = true;
    frame();
    EXPECT_NEAR(pos().z, -29, 1e-4);

    rig->conditions.tutorialDone = true;
    rig->come_colse = false;
    FarmCamera::MoveEnable = false;
    fingers({{0, {20, 20}}});
    fingers({{0, {80, 50}}});
    EXPECT_FLOAT_EQ(pos().x, 0);
}

TEST_F(FarmCameraTest, MouseWheelZoomsAndDragPansOffColliders) {
    rig->lerp = 0;
    place({0, 0, -30});
    engine::Input::addWheel(1);  // 0.1 per notch
    frame();
    EXPECT_NEAR(pos().z, -29, 1e-4);

    engine::Input::setMouse({20, 20}, true, false, false);
    frame();
    engine::Input::setMouse({70, 20}, true, false, false);  // Mouse X = 5
    frame();
    EXPECT_NEAR(pos().x, -5 * 10 / 60.0f, 1e-4);

    rig->conditions.seedDragged = true;
    const float x = pos().x;
    engine::Input::setMouse({120, 20}, true, false, false);
    frame();
    EXPECT_FLOAT_EQ(pos().x, x);
}

}  // namespace
