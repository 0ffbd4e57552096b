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

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* e = Engine::current();
    if (!e) return out;
    for (const auto& g : e->objects()) {
        if (!g->activeInHierarchy() || g->isBeingDestroyed()) continue;
        for (Camera* c : g->getComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    std::vector<Camera*> all = allCameras();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->gameObject()->compareTag("MainCamera")) return *it;
    return all.empty() ? nullptr : all.back();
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
    const float ratio = v.pixelWidth > 0 ? v.pixelHeight / v.pixelWidth : 0;
    if (fitReferenceWidth && ratio > Screen::referenceAspect) {
        const float grow = ratio / Screen::referenceAspect;
        constexpr float degrees = 180 / std::numbers::pi_v<float>;
        v.orthographicSize *= grow;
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
