/*
 * Takes one frame from the scene to the painter. The output size is settled first, then the
 * canvases are laid out, the draw list is built, and the painter is cleared and painted. The
 * renderers that drew are remembered, so the next frame can tell which have dropped out. drawNow
 * does all of this without showing the result; draw adds the present.
 */
#include "engine/draw/DrawSystem.h"

#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

DrawSystem::DrawSystem(Painter& painter, std::shared_ptr<Font> font)
    : painter_(painter), context_(painter, std::move(font)) {
    PixelSize s = painter_.size();
    Screen::setSize(s.w, s.h);
}

void DrawSystem::draw() {
    drawNow();
    painter_.present();
}

void DrawSystem::drawNow() {
    int w = 0, h = 0;
    if (Screen::takeRequestedResolution(w, h)) painter_.setResolution(w, h);
    PixelSize size = painter_.size();
    // Read back after any resolution change, so Screen, the layout and the list all use the size
    // now in force.
    Screen::setSize(size.w, size.h);
    if (Engine* e = Engine::current()) {
        for (GameObject* root : e->rootObjects()) {
            if (!root->activeInHierarchy()) continue;
            for (Canvas* c : root->getComponentsInChildren<Canvas>()) {
                if (!c->enabled() || !c->isRootCanvas()) continue;
                c->fitToScreen();
                if (auto* r = componentCast<RectTransform>(c->transform()))
                    LayoutRebuilder::forceRebuildLayoutImmediate(*r);
            }
        }
    }
    Camera* cam = Camera::main();
    CameraView view;
    if (cam) view = cam->view();
    list_.build(cam ? &view : nullptr, size.w, size.h);
    painter_.clear(cam ? cam->backgroundColor : Color::black());
    list_.paint(context_);

    std::unordered_set<Renderer*> drawn;
    std::vector<Ref<Renderer>> now;
    // A renderer can own several items; insert reports true only for the first, so it is marked
    // and stored once. Items with draws false do not count as visible.
    for (const DrawItem& item : list_.items())
        if (item.renderer && item.draws && drawn.insert(item.renderer).second) {
            item.renderer->markVisible(true);
            now.emplace_back(item.renderer);
        }
    // Compares with the previous frame's set, so this must run before visible_ is replaced. A Ref
    // that yields null is skipped.
    for (const Ref<Renderer>& was : visible_)
        if (Renderer* r = was.get(); r && !drawn.contains(r)) r->markVisible(false);
    visible_ = std::move(now);
}

}  // namespace engine
