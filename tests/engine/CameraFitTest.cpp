// A camera that fits the reference width keeps the sides of a scene laid out for 720 × 1280
// on the screen of a taller phone, and changes nothing on the reference shape or a wider one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CleanWorld.h"

namespace {

class CameraFitTest : public testsupport::CleanWorld {
protected:
    engine::Engine eng{enginetest::manualOptions()};
    engine::Camera* camera(bool orthographic) {
        engine::GameObject* g = engine::GameObject::create("Main Camera");
        g->transform()->setPosition({0, 0, -20});
        auto* c = g->addComponent<engine::Camera>();
        c->orthographic = orthographic;
        c->fitReferenceWidth = true;
        return c;
    }
};

TEST_F(CameraFitTest, ATallScreenSeesTheReferenceWidthAndOthersKeepTheirHeight) {
    const float half = std::tan(30 * std::numbers::pi_v<float> / 180) * 20;  // half the view's height at z = 0
    const float referenceHalfWidth = half / engine::Screen::referenceAspect;
    for (bool orthographic : {false, true}) {
        for (auto [width, height] : {std::pair{720, 1280}, {1080, 2340}, {360, 800}, {1000, 1770}, {1536, 2048}}) {
            engine::Screen::setSize(width, height);
            engine::Camera* cam = camera(orthographic);
            if (orthographic) cam->orthographicSize = half;
            SCOPED_TRACE(testing::Message() << width << "x" << height << (orthographic ? " orthographic" : ""));
            const float ratio = static_cast<float>(height) / static_cast<float>(width);
            const engine::Vector3 side = cam->worldToScreenPoint({referenceHalfWidth, 0, 0});
            const engine::Vector3 top = cam->worldToScreenPoint({0, half, 0});
            if (ratio >= engine::Screen::referenceAspect) {
                EXPECT_NEAR(side.x, width, 0.5f) << "the reference's side is the screen's side";
            }
            if (ratio <= engine::Screen::referenceAspect) {
                EXPECT_NEAR(top.y, height, 0.5f) << "the vertical view is the camera's own";
            } else {
                EXPECT_LT(top.y, height) << "a taller screen sees more above and below";
            }
            // Touches go back through the same view.
            const engine::Ray ray = cam->screenPointToRay({side.x, side.y});
            EXPECT_NEAR(ray.getPoint((0 - ray.origin.z) / ray.direction.z).x, referenceHalfWidth, 1e-3f);
        }
    }
}

}  // namespace
