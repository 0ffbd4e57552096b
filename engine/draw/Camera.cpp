/*
 * Keeps the list of living cameras, picks from it those that draw, and turns a camera's fields and
 * transform into a CameraView for the projection maths. Constructors and the destructor maintain
 * the list; allCameras() and main() filter it by the current engine, activity and enabled state at
 * each call. view() is a snapshot, so later changes to the camera need a new one.
 */
#include "engine/draw/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

namespace {

// Every camera made and not yet destroyed, in the order they were made.
std::vector<Camera*>& liveCameras() {
    // A function-local static exists from the first call on, so even a camera constructed during
    // static initialisation finds the list ready.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Also guarantees a game object, which drawsBefore() dereferences without a check; filter with
// this before comparing.
bool seen(const Camera& c, const Engine& engine) {
    const GameObject* g = c.gameObject();
    return g && g->engine() == &engine && g->activeInHierarchy() && !g->isBeingDestroyed() && c.enabled();
}

// The drawing order: depth, then the object's creation (cameras of one object in the order made).
bool drawsBefore(const Camera& a, const Camera& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.gameObject()->creationIndex() < b.gameObject()->creationIndex();
}

}  // namespace

Camera::Camera() { liveCameras().push_back(this); }

// The fields are copied by hand, so one that is added to the class but not here would have its
// default value in copies. The copy also has to register itself, as the default constructor does
// not run for it.
Camera::Camera(const Camera& other) : Component(other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    backgroundColor = other.backgroundColor;
    fitReferenceWidth = other.fitReferenceWidth;
    liveCameras().push_back(this);
}

Camera::~Camera() { std::erase(liveCameras(), this); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* e = Engine::current();
    if (!e) return out;
    for (Camera* c : liveCameras())
        if (seen(*c, *e)) out.push_back(c);
    // The stable sort keeps cameras that compare equal, such as two of one object with the same
    // depth, in the order they were made.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return drawsBefore(*a, *b); });
    return out;
}

Camera* Camera::main() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    Camera* tagged = nullptr;
    Camera* last = nullptr;
    for (Camera* c : liveCameras()) {
        if (!seen(*c, *e)) continue;
        // The negated test replaces the candidate on a tie as well, so the result is the camera
        // that allCameras() would list last.
        if (!last || !drawsBefore(*c, *last)) last = c;
        if (c->gameObject()->compareTag("MainCamera") && (!tagged || !drawsBefore(*c, *tagged))) tagged = c;
    }
    return tagged ? tagged : last;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

CameraView Camera::view() const {
    CameraView v;
    if (Transform* t = transform()) {
        v.position = t->position();
        v.rotation = t->rotation();
    }
    v.orthographic = orthographic;
    v.orthographicSize = orthographicSize;
    v.fieldOfView = fieldOfView;
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    v.pixelWidth = static_cast<float>(Screen::width());
    v.pixelHeight = static_cast<float>(Screen::height());
    // A width of 0 gives a ratio of 0, which skips the fitting below.
    const float ratio = v.pixelWidth > 0 ? v.pixelHeight / v.pixelWidth : 0;
    if (fitReferenceWidth && ratio > Screen::referenceAspect) {
        // With a reference of 1.77, a 1080 by 2400 screen has a ratio of 2.22 and grows by about
        // 1.26: a half height of 5 becomes 6.28, and the half width stays at 5 / 1.77 = 2.82.
        const float grow = ratio / Screen::referenceAspect;
        constexpr float degrees = 180 / std::numbers::pi_v<float>;
        v.orthographicSize *= grow;
        // The visible height is proportional to the tangent of half the angle, so the tangent is
        // scaled and not the angle: 60 degrees becomes about 72 for the same growth.
        v.fieldOfView = 2 * degrees * std::atan(std::tan(fieldOfView / 2 / degrees) * grow);
    }
    return v;
}

void Camera::bind(TypeBuilder<Camera>& type) {
    type.field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("fitReferenceWidth", &Camera::fitReferenceWidth);
}

}  // namespace engine
