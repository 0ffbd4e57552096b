/*
 * Projects between world and screen by measuring a point along the camera's rotated axes and
 * converting lengths with unitsPerPixel(), which both directions share so that they undo each
 * other.
 */
#include "engine/draw/CameraView.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 normalized(Vector3 v) {
    float n = std::sqrt(dot(v, v));
    return n > 0 ? v * (1 / n) : v;
}
}  // namespace

float CameraView::unitsPerPixel(float distance) const {
    if (pixelHeight <= 0) return 0;
    if (orthographic) return 2 * orthographicSize / pixelHeight;
    // Dividing by 360 instead of 180 turns the full angle in degrees into half of it in radians.
    float half = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return 2 * distance * half / pixelHeight;
}

Vector3 CameraView::worldToScreenPoint(Vector3 world) const {
    Vector3 v = world - position;
    float cx = dot(v, rotation.rotate({1, 0, 0})), cy = dot(v, rotation.rotate({0, 1, 0}));
    float cz = dot(v, rotation.rotate({0, 0, 1}));
    float upp = unitsPerPixel(cz);
    // The scale is 0 for a view without height, or in perspective for a point level with the
    // camera; the centre is returned to avoid dividing by it.
    if (upp == 0) return {pixelWidth / 2, pixelHeight / 2, cz};
    // With a half height of 5 on 720 by 1280 pixels, a unit covers 128 pixels, so a point one unit
    // to the right lands at x 360 + 128 = 488.
    return {pixelWidth / 2 + cx / upp, pixelHeight / 2 + cy / upp, cz};
}

Vector3 CameraView::screenToWorldPoint(Vector3 screen) const {
    float upp = unitsPerPixel(screen.z);
    float cx = (screen.x - pixelWidth / 2) * upp, cy = (screen.y - pixelHeight / 2) * upp;
    return position + rotation.rotate({cx, cy, screen.z});
}

Ray CameraView::screenPointToRay(Vector2 screen) const {
    Vector3 origin = screenToWorldPoint({screen.x, screen.y, nearClip});
    // Orthographic rays are parallel; perspective rays fan out from the camera's position.
    Vector3 direction = orthographic ? rotation.rotate({0, 0, 1}) : normalized(origin - position);
    return {origin, direction};
}

}  // namespace engine
