#pragma once
// One frame's drawing order: every visible graphic of every canvas and every renderer,
// sorted by sorting layer and sorting order (canvases and sprite renderers share the
// space), each with its map to output pixels, inherited alpha and clip rectangle. The
// draw system paints it; the event system hit-tests touches against it from the top.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/CameraView.h"
#include "engine/draw/Painter.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Renderer;
class RenderContext;
class Transform;

struct ClipRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, top-left origin
    bool contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

struct DrawItem {
    Graphic* graphic = nullptr;    // an interface graphic, or
    Renderer* renderer = nullptr;  // a renderer
    Affine2 toScreen;              // local units to output pixels
    float alpha = 1;
    std::optional<ClipRect> clip;
    bool draws = true;           // false: a mask's hidden graphic (still hit)
    bool blocksRaycasts = true;  // every canvas group above lets touches through
    bool interactable = true;    // every canvas group above is interactable
    bool world = false;          // seen through the camera
    int layer = 0, order = 0;
    float distance = 0;  // from the camera, for world items
    int sequence = 0;
};

class DrawList {
public:
    // Lays out the canvases and collects everything to draw at the screen's size.
    void build(const CameraView* camera, int width, int height);
    const std::vector<DrawItem>& items() const { return items_; }

    // The interface objects under a screen point (pixels, origin bottom-left), topmost
    // first: graphics that are raycast targets, in canvases that block touches, inside
    // their masks, not refused by a RaycastFilter.
    std::vector<GameObject*> raycast(Vector2 screen) const;

    // A screen point (pixels, origin bottom-left) in the local plane of an interface object
    // under a canvas; false when it has none or its map cannot be inverted.
    static bool screenPointToLocal(const Transform& t, Vector2 screen, Vector2& local);
    // The map from an interface object's local plane to output pixels.
    static bool localToScreen(const Transform& t, Affine2& out);

    // Paints the items in order (the camera must be the one the list was built with).
    void paint(RenderContext& context) const;

private:
    struct Walk;
    void walkCanvas(Transform& t, const Walk& parent, int depth);
    void walkWorld(Transform& t);

    std::vector<DrawItem> items_;
    const CameraView* camera_ = nullptr;
    int width_ = 0, height_ = 0;
    int sequence_ = 0;
};

}  // namespace engine
