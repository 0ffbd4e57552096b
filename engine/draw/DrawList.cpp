/*
 * Flattens the scene into one sorted list of draw items, which is then both painted and
 * hit-tested. build() walks the object trees, hands each canvas it meets to walkCanvas() with its
 * whole subtree, and takes renderers elsewhere as world objects; then it applies sprite masks and
 * sorts. paint() runs through the list from the start and raycast() from the end, so what is drawn
 * on top is hit first. Items point to live components, so the list has to be rebuilt once those
 * are destroyed. localToScreen() and screenPointToLocal() do not use the list.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/RenderContext.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SortingLayer.h"
#include "engine/draw/SpriteMask.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

// The columns are the scaled and rotated x and y axes with their z dropped, then the position.
// Unrotated, scale (2, 3) at (10, 20) gives {2, 0, 0, 3, 10, 20}.
Affine2 localAffine(const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale(), p = t.localPosition();
    Vector3 x = q.rotate({s.x, 0, 0}), y = q.rotate({0, s.y, 0});
    return {x.x, x.y, y.x, y.y, p.x, p.y};
}

// Applies l first and then m, so the parent's matrix goes on the left. A parent with scale 2 and
// offset 100 puts a child offset of 10 at 2 * 10 + 100 = 120.
Affine2 compose(const Affine2& m, const Affine2& l) {
    return {m.a * l.a + m.c * l.b, m.b * l.a + m.d * l.b,          m.a * l.c + m.c * l.d,
            m.b * l.c + m.d * l.d, m.a * l.tx + m.c * l.ty + m.tx, m.b * l.tx + m.d * l.ty + m.ty};
}

bool invert(const Affine2& m, float x, float y, Vector2& out) {
    float det = m.a * m.d - m.b * m.c;
    // A matrix flattened by a zero scale has no inverse; the output is then left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    float dx = x - m.tx, dy = y - m.ty;
    // For {2, 0, 0, -2, 100, 200} and pixel (120, 180), the determinant is -4 and the local point
    // is (10, 10).
    out = {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det};
    return true;
}

ClipRect bounds(const Rect& r, const Affine2& m) {
    const float xs[2] = {r.xMin(), r.xMax()}, ys[2] = {r.yMin(), r.yMax()};
    // Starts inside out so that the first corner sets all four edges. Every corner is needed, as
    // rotation or the flipped y axis can make any of them the extreme; a rotated rectangle yields
    // its enclosing upright box.
    ClipRect c{1e30f, 1e30f, -1e30f, -1e30f};
    for (float x : xs)
        for (float y : ys) {
            float px, py;
            m.apply(x, y, px, py);
            c.x0 = std::min(c.x0, px), c.y0 = std::min(c.y0, py);
            c.x1 = std::max(c.x1, px), c.y1 = std::max(c.y1, py);
        }
    return c;
}

ClipRect intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
    if (!a) return b;
    // Rectangles that do not meet give an inverted result, such as x from 20 to 10, which paint()
    // turns into zero width and skips.
    return {std::max(a->x0, b.x0), std::max(a->y0, b.y0), std::min(a->x1, b.x1), std::min(a->y1, b.y1)};
}

Vector2 toPixels(const CameraView& cam, int height, Vector3 world) {
    Vector3 p = cam.worldToScreenPoint(world);
    // The camera counts y from the bottom and the draw list from the top: at height 1280, y 1000
    // becomes 280.
    return {p.x, static_cast<float>(height) - p.y};
}

// The map from an object's local plane (scaled and rotated as in the world) to pixels.
Affine2 worldPlane(const CameraView& cam, int height, const Transform& t) {
    Vector3 o = t.position(), s = t.lossyScale();
    Quaternion q = t.rotation();
    // Projects the origin and the ends of both local axes and uses the differences as columns. In
    // perspective this is exact only for a plane parallel to the screen, since a tilted one does
    // not map affinely.
    Vector2 po = toPixels(cam, height, o), px = toPixels(cam, height, o + q.rotate({s.x, 0, 0})),
            py = toPixels(cam, height, o + q.rotate({0, s.y, 0}));
    return {px.x - po.x, px.y - po.y, py.x - po.x, py.y - po.y, po.x, po.y};
}

bool overlaps(const ClipRect& a, float width, float height) {
    return a.x1 >= 0 && a.y1 >= 0 && a.x0 <= width && a.y0 <= height;
}

}  // namespace

// What an object on a canvas inherits from above. Each level works on its own copy, so a change
// reaches the object's subtree but not its siblings. An absent clip means unclipped.
struct DrawList::Walk {
    Affine2 m;
    float alpha = 1;
    std::optional<ClipRect> clip;
    bool blocks = true, interactable = true, world = false;
    int layer = 0, order = 0;
    float distance = 0;
};

// A null camera leaves only the canvases that are not in world space. The camera is kept by
// pointer and used again by paint(), so it has to live until then.
void DrawList::build(const CameraView* camera, int width, int height) {
    items_.clear();
    camera_ = camera;
    width_ = width;
    height_ = height;
    sequence_ = 0;
    Engine* engine = Engine::current();
    if (!engine) return;
    for (GameObject* root : engine->rootObjects())
        if (root->activeInHierarchy()) walkWorld(*root->transform());

    // Sprite masks clip the renderers that show inside them.
    std::vector<std::pair<SpriteMask*, ClipRect>> masks;
    if (camera_) {
        for (const auto& g : engine->objects()) {
            if (!g->activeInHierarchy()) continue;
            for (SpriteMask* sm : g->getComponents<SpriteMask>()) {
                if (!sm->enabled() || !sm->sprite) continue;
                Vector2 size = sm->sprite->size();
                // The rectangle is placed around the pivot: size (2, 2) with pivot (0.5, 0.5)
                // starts at (-1, -1).
                Rect r{-sm->sprite->pivot.x * size.x, -sm->sprite->pivot.y * size.y, size.x, size.y};
                Affine2 m = worldPlane(*camera_, height_, *sm->transform());
                masks.emplace_back(sm, bounds(r, m));
            }
        }
    }
    for (DrawItem& item : items_) {
        auto* sr = componentCast<SpriteRenderer>(item.renderer);
        if (!sr || sr->maskInteraction != SpriteMaskInteraction::VisibleInsideMask) continue;
        // Only the first mask that covers the renderer's sorting order clips it; further ones do
        // not widen the area. With no such mask the renderer is not drawn at all.
        auto it =
            std::find_if(masks.begin(), masks.end(), [&](const auto& m) { return m.first->covers(sr->sortingOrder); });
        if (it == masks.end())
            item.draws = false;
        else
            item.clip = intersect(item.clip, it->second);
    }
    // Later items are painted over earlier ones, so farther world items come first. The sequence
    // number settles the remaining ties in walk order, which puts children over their parents.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.world != b.world) return a.world;  // at equal orders the world lies under the interface
        if (a.world && a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
}

void DrawList::walkWorld(Transform& t) {
    GameObject* g = t.gameObject();
    if (!g->activeInHierarchy()) return;
    if (Canvas* canvas = g->getComponent<Canvas>(); canvas && canvas->enabled()) {
        Walk w;
        if (canvas->renderMode == RenderMode::WorldSpace) {
            // A world-space canvas cannot be placed without a camera, so its whole subtree is left
            // out.
            if (!camera_) return;
            w.m = worldPlane(*camera_, height_, t);
            w.distance = camera_->worldToScreenPoint(t.position()).z;
            w.world = true;
        } else {
            canvas->fitToScreen();
            float s = canvas->scaleFactor();
            // Puts the canvas origin at the screen centre and flips y. With scale 2 on 720 by
            // 1280, local (10, 20) lands at 360 + 20 = 380 and 640 - 40 = 600.
            w.m = {s, 0, 0, -s, static_cast<float>(width_) / 2, static_cast<float>(height_) / 2};
        }
        // Layout is brought up to date before the walk, which reads the rectangles and local
        // positions of the elements.
        if (auto* r = componentCast<RectTransform>(&t)) r->updateLayout();
        w.layer = SortingLayer::rank(canvas->sortingLayerName);
        w.order = canvas->sortingOrder;
        walkCanvas(t, w, 0);
        // The canvas walk has covered the children already; going on would list them twice.
        return;
    }
    if (camera_) {
        for (const auto& c : g->components()) {
            auto* r = componentCast<Renderer>(c.get());
            if (!r || !r->enabled()) continue;
            Vector3 screen = camera_->worldToScreenPoint(t.position());
            if (screen.z < camera_->nearClip) continue;  // behind the camera, perspective or not
            DrawItem item;
            item.renderer = r;
            item.toScreen = worldPlane(*camera_, height_, t);
            // Only sprites are tested against the screen edges; other renderers in front of the
            // near plane go on the list wherever they are.
            if (auto* sr = componentCast<SpriteRenderer>(r)) {
                if (!sr->sprite || !overlaps(bounds(sr->localBounds(), item.toScreen), static_cast<float>(width_),
                                             static_cast<float>(height_)))
                    continue;
            }
            item.world = true;
            item.distance = screen.z;
            item.layer = SortingLayer::rank(r->sortingLayerName);
            item.order = r->sortingOrder;
            item.sequence = sequence_++;
            items_.push_back(item);
        }
    }
    for (Transform* child : t.children()) walkWorld(*child);
}

void DrawList::walkCanvas(Transform& t, const Walk& parent, int depth) {
    GameObject* g = t.gameObject();
    if (!g->activeInHierarchy()) return;
    Walk w = parent;
    // At depth 0 the matrix from walkWorld() already places the canvas itself, so its local
    // transform must not be applied again.
    if (depth > 0) {
        w.m = compose(parent.m, localAffine(t));
        // A nested canvas changes the sorting of its subtree only when it overrides it; otherwise
        // its graphics stay in the outer canvas's order.
        if (Canvas* nested = g->getComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting) {
            w.layer = SortingLayer::rank(nested->sortingLayerName);
            w.order = nested->sortingOrder;
        }
    }
    for (CanvasGroup* group : g->getComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 shows at 0.25, or at
        // 0.5 when it ignores its parents.
        w.alpha = group->ignoreParentGroups ? group->alpha : w.alpha * group->alpha;
        w.blocks = w.blocks && group->blocksRaycasts;
        w.interactable = w.interactable && group->interactable;
    }
    auto* rect = componentCast<RectTransform>(&t);
    Mask* mask = g->getComponent<Mask>();
    for (const auto& c : g->components()) {
        DrawItem item;
        if (auto* graphic = componentCast<Graphic>(c.get())) {
            if (!graphic->enabled()) continue;
            item.graphic = graphic;
            // A hidden mask graphic stays on the list undrawn, because raycast() does not look at
            // this flag and can still hit it.
            item.draws = !(mask && mask->enabled() && !mask->showMaskGraphic);
        } else if (auto* r = componentCast<Renderer>(c.get())) {
            if (!r->enabled()) continue;
            item.renderer = r;
            item.layer = SortingLayer::rank(r->sortingLayerName);
            item.order = r->sortingOrder;
        } else {
            continue;
        }
        item.toScreen = w.m;
        item.alpha = w.alpha;
        item.clip = w.clip;
        item.blocksRaycasts = w.blocks;
        item.interactable = w.interactable;
        item.world = w.world;
        item.distance = w.distance;
        // Graphics sort with their canvas, while renderers placed on a canvas keep the layer and
        // order of their own set above.
        if (item.graphic) {
            item.layer = w.layer;
            item.order = w.order;
        }
        item.sequence = sequence_++;
        items_.push_back(item);
    }
    // The clip is narrowed after the object's own items were added, so a mask cuts its descendants
    // and not itself.
    bool clips = rect && ((mask && mask->enabled()) ||
                          (g->getComponent<RectMask2D>() && g->getComponent<RectMask2D>()->enabled()));
    if (clips) w.clip = intersect(w.clip, bounds(rect->rect(), w.m));
    for (Transform* child : t.children()) walkCanvas(*child, w, depth + 1);
}

// Returns the objects under a screen point, topmost first. The point has its origin at the bottom
// left, so y is flipped for the list, while the filters get it unflipped.
std::vector<GameObject*> DrawList::raycast(Vector2 screen) const {
    std::vector<GameObject*> hits;
    float x = screen.x, y = static_cast<float>(height_) - screen.y;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const DrawItem& item = *it;
        if (!item.graphic || !item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (item.clip && !item.clip->contains(x, y)) continue;
        Vector2 local;
        if (!invert(item.toScreen, x, y, local) || !item.graphic->hitLocal(local)) continue;
        GameObject* g = item.graphic->gameObject();
        bool refused = false;
        for (const auto& c : g->components())
            if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && !f->isRaycastLocationValid(screen))
                refused = true;
        // One refusing filter is enough to drop the hit. An object with several graphics under the
        // point is reported once, at its topmost one.
        if (!refused && std::find(hits.begin(), hits.end(), g) == hits.end()) hits.push_back(g);
    }
    return hits;
}

// Climbs from the object to its root canvas, then multiplies the local matrices back down. It uses
// the current screen size and the main camera, not the ones given to build(). Returns false
// without a root canvas, or when a world-space one has no main camera.
bool DrawList::localToScreen(const Transform& t, Affine2& out) {
    std::vector<const Transform*> chain;
    const Transform* root = nullptr;
    Canvas* rootCanvas = nullptr;
    for (const Transform* c = &t; c; c = c->parent()) {
        chain.push_back(c);
        if (Canvas* cv = c->gameObject()->getComponent<Canvas>(); cv && cv->isRootCanvas()) {
            root = c;
            rootCanvas = cv;
            break;
        }
    }
    if (!root) return false;
    float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    Affine2 m;
    if (rootCanvas->renderMode == RenderMode::WorldSpace) {
        Camera* cam = Camera::main();
        if (!cam) return false;
        CameraView view = cam->view();
        m = worldPlane(view, Screen::height(), *root);
    } else {
        float s = rootCanvas->scaleFactor();
        m = {s, 0, 0, -s, width / 2, height / 2};
    }
    // The chain ends with the root, whose placement is already in the matrix, so the reverse walk
    // starts one past it. For the root itself the loop does nothing.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) m = compose(m, localAffine(**it));
    out = m;
    return true;
}

bool DrawList::screenPointToLocal(const Transform& t, Vector2 screen, Vector2& local) {
    Affine2 m;
    return localToScreen(t, m) && invert(m, screen.x, static_cast<float>(Screen::height()) - screen.y, local);
}

void DrawList::paint(RenderContext& ctx) const {
    Painter& painter = ctx.painter();
    // Tracks whether the painter holds a clip, so that it is cleared only when an unclipped item
    // follows a clipped one.
    bool clipped = false;
    for (const DrawItem& item : items_) {
        if (!item.draws) continue;
        if (item.clip) {
            // Edges are rounded outwards to keep partly covered pixels: x from 10.4 to 20.2
            // becomes 10 with a width of 11.
            PixelRect r{static_cast<int>(std::floor(item.clip->x0)), static_cast<int>(std::floor(item.clip->y0)), 0, 0};
            r.w = std::max(0, static_cast<int>(std::ceil(item.clip->x1)) - r.x);
            r.h = std::max(0, static_cast<int>(std::ceil(item.clip->y1)) - r.y);
            if (r.w == 0 || r.h == 0) continue;
            painter.setClip(&r);
            clipped = true;
        } else if (clipped) {
            painter.setClip(nullptr);
            clipped = false;
        }
        // Items of canvases outside world space are drawn with no camera, as their matrix already
        // leads to pixels.
        ctx.setCamera(item.world ? camera_ : nullptr);
        if (item.graphic)
            item.graphic->drawGraphic(ctx, item.toScreen, item.alpha);
        else
            item.renderer->draw(ctx, item.toScreen, item.alpha);
    }
    // Leaves the painter unclipped and the context without a camera, so nothing drawn afterwards
    // inherits the last item's state.
    if (clipped) painter.setClip(nullptr);
    ctx.setCamera(nullptr);
}

}  // namespace engine
