/*
 * Answers questions about nested canvases by walking up the parents, and sizes root screen
 * canvases to the screen. Nothing is cached, so a change of parent, sorting or screen size shows
 * in the next call. Sorting resolves upwards to the nearest canvas that overrides it, or else to
 * the root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/draw/Screen.h"

namespace engine {

namespace {
// The search starts at the parent transform because getComponentInParent also looks at the object
// it is called on, and would return this very canvas.
Canvas* parentCanvas(const Canvas& c) {
    Transform* t = c.transform();
    Transform* p = t ? t->parent() : nullptr;
    return p ? p->gameObject()->getComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return parentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = parentCanvas(*c)) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* p = parentCanvas(*this);
    return p ? p->effectiveSortingOrder() : sortingOrder;
}

// The reference points into the canvas that supplied the name, so it must not outlive that canvas.
const std::string& Canvas::effectiveSortingLayer() const {
    if (overrideSorting) return sortingLayerName;
    Canvas* p = parentCanvas(*this);
    return p ? p->effectiveSortingLayer() : sortingLayerName;
}

// The root's render mode decides, whatever a nested canvas has in its own. A screen 1920 pixels
// high gives 1920 / 1280 = 1.5.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1;
    return static_cast<float>(Screen::height()) / referenceHeight;
}

Canvas* Canvas::of(const Component& component) {
    GameObject* g = component.gameObject();
    return g ? g->getComponentInParent<Canvas>() : nullptr;
}

void Canvas::fitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* r = componentCast<RectTransform>(transform());
    if (!r) return;
    float s = scaleFactor();
    // With both anchors on one point, the size delta is the full size. A 1080 × 1920 screen has s
    // = 1.5 and gets 720 × 1280 units; the height comes to 1280 on other screens too, and only the
    // width varies.
    r->setAnchorMin({0.5f, 0.5f});
    r->setAnchorMax({0.5f, 0.5f});
    r->setPivot({0.5f, 0.5f});
    r->setSizeDelta({static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s});
}

void Canvas::bind(TypeBuilder<Canvas>& type) {
    type.field("renderMode", &Canvas::renderMode)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingLayerName", &Canvas::sortingLayerName);
}

}  // namespace engine
