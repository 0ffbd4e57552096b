// The camera rig: the camera takes the pose of the enabled view of highest priority.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/VirtualCamera.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CleanWorld.h"

namespace {

class CameraRigTest : public testsupport::CleanWorld {
protected:
    engine::Engine eng{enginetest::manualOptions()};
    engine::VirtualCamera* view(const char* name, int priority, engine::Vector3 at) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(at);
        g->transform()->setRotation(engine::Quaternion::euler({0, 0, at.x}));
        auto* v = g->addComponent<engine::VirtualCamera>();
        v->Priority = priority;
        return v;
    }
};

TEST_F(CameraRigTest, TheCameraTakesThePoseOfTheLiveViewOfHighestPriority) {
    engine::VirtualCamera* idle = view("idle", 0, {1, 2, -10});
    engine::VirtualCamera* run = view("run", -1, {5, 6, -12});
    engine::GameObject* camera = engine::GameObject::create("camera");
    camera->addComponent<engine::CameraRig>();
    eng.step(1);
    EXPECT_EQ(engine::VirtualCamera::live(), idle);
    EXPECT_EQ(camera->transform()->position().x, 1);
    run->Priority = 1;
    run->transform()->setPosition({7, 6, -12});
    eng.step(1);
    EXPECT_EQ(camera->transform()->position().x, 7);
    EXPECT_NEAR(camera->transform()->eulerAngles().z, 5, 1e-3) << "its rotation too";
    // A disabled view or one on an inactive object takes no part; equals go by creation.
    run->setEnabled(false);
    EXPECT_EQ(engine::VirtualCamera::live(), idle);
    run->setEnabled(true);
    run->gameObject()->setActive(false);
    EXPECT_EQ(engine::VirtualCamera::live(), idle);
    engine::VirtualCamera* twin = view("twin", 0, {3, 0, 0});
    EXPECT_EQ(engine::VirtualCamera::live(), idle);
    idle->setEnabled(false);
    EXPECT_EQ(engine::VirtualCamera::live(), twin);
    twin->setEnabled(false);
    // Without a live view the camera stays where it is.
    eng.step(1);
    EXPECT_EQ(camera->transform()->position().x, 7);
}

}  // namespace
