#pragma once
// Camera: draws the world objects (sprite renderers and world-space canvases) seen from
// its object. Orthographic or perspective; it looks along its object's +z. The main
// camera is the enabled camera of an active object tagged "MainCamera" (the deepest one
// when several are), else the deepest enabled camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/draw/CameraView.h"
#include "engine/draw/Color.h"

namespace engine {

template <class T> class TypeBuilder;

class Camera : public Component {
public:
    static void bind(TypeBuilder<Camera>& type);

    // Every camera is on a list while it lives, so that finding the cameras does not walk
    // every object of the scene.
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    float depth = 0;  // cameras with a greater depth draw later (on top)
    Color backgroundColor = Color::fromBytes(49, 77, 121);
    // On a screen taller than the reference shape (height / width above 1.77) the view
    // grows vertically so that it still spans the reference's width: a scene laid out for
    // the reference phone keeps its sides on a tall one.
    bool fitReferenceWidth = false;

    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then their objects' creation).
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    CameraView view() const;
    Vector3 worldToScreenPoint(Vector3 world) const { return view().worldToScreenPoint(world); }
    Vector3 screenToWorldPoint(Vector3 screen) const { return view().screenToWorldPoint(screen); }
    Ray screenPointToRay(Vector2 screen) const { return view().screenPointToRay(screen); }
};

}  // namespace engine
