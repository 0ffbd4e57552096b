/*
 * Checks CameraView's mapping between world points, screen pixels and rays against numbers worked
 * by hand, with no engine running. Each test fills in a plain CameraView and projects points; the
 * z of a screen point is its depth from the camera, which is what lets it be mapped back to the
 * world.
 */
#include <gtest/gtest.h>

#include "engine/draw/CameraView.h"

using namespace engine;

namespace {
void expectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(CameraView, OrthographicMapsTheViewToThePixels) {
    CameraView cam;
    cam.position = {10, 0, -10};
    cam.orthographicSize = 6.4f;  // 1280 pixels high: 100 pixels per unit
    expectNear(cam.worldToScreenPoint({10, 0, 0}), {360, 640, 10});
    // One unit right of the camera is 100 pixels from the centre at 360, 6.4 up is the top edge,
    // and the depth is 5 - (-10) = 15.
    expectNear(cam.worldToScreenPoint({11, 6.4f, 5}), {460, 1280, 15});
    expectNear(cam.screenToWorldPoint({0, 0, 10}), {6.4f, -6.4f, 0});
    Ray ray = cam.screenPointToRay({460, 740});
    expectNear(ray.direction, {0, 0, 1});
    expectNear(ray.getPoint(9.7f), {11, 1, 0});
}

TEST(CameraView, PerspectiveScalesWithDepthAndRaysLeaveTheEye) {
    CameraView cam;
    cam.orthographic = false;
    cam.fieldOfView = 90;  // at distance d the view is 2d high
    cam.position = {0, 0, -20};
    cam.pixelWidth = 1000;
    cam.pixelHeight = 1000;
    expectNear(cam.worldToScreenPoint({20, 20, 0}), {1000, 1000, 20});
    expectNear(cam.worldToScreenPoint({10, 0, 0}), {750, 500, 20});
    // Moving the camera along its depth axis shrinks the field on screen.
    cam.position.z = -40;
    // At depth 40 the half height is 40 units over 500 pixels, so 10 units are 125 pixels from the
    // centre.
    expectNear(cam.worldToScreenPoint({10, 0, 0}), {625, 500, 40});
    Vector3 world = cam.screenToWorldPoint({625, 500, 40});
    expectNear(world, {10, 0, 0});
    Ray ray = cam.screenPointToRay({625, 500});
    float t = (0 - ray.origin.z) / ray.direction.z;  // where the ray crosses z = 0
    expectNear(ray.getPoint(t), {10, 0, 0});
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(ray.origin.z, -40 + cam.nearClip, 1e-3f);
}

TEST(CameraView, RotatedCameraFollowsItsOwnAxes) {
    CameraView cam;
    cam.rotation = Quaternion::euler({0, 0, 90});  // screen right is world up
    cam.orthographicSize = 6.4f;
    expectNear(cam.worldToScreenPoint({0, 1, 10}), {460, 640, 10});
    expectNear(cam.screenToWorldPoint({460, 640, 10}), {0, 1, 10});
}
