#pragma once
// The maths of a camera: where a world point lands on the screen and back, and rays
// through screen points. A camera looks along its local +z; screen x follows its local
// +x and screen y its local +y, in pixels with the origin at the bottom-left corner.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = true;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
    float pixelWidth = 720, pixelHeight = 1280;

    float aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1; }
    // x, y in pixels; z is the distance in front of the camera.
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The point at distance `screen.z` in front of the camera under the pixel (x, y).
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel, away from the camera.
    Ray screenPointToRay(Vector2 screen) const;
    // World units per pixel at a distance (the orthographic scale for an orthographic view).
    float unitsPerPixel(float distance) const;
};

}  // namespace engine
