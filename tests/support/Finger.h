#pragma once
// A finger on the phone's screen for scene tests: it touches an interface object or a world
// object at its point on the screen and the event system delivers the touch to whatever is
// topmost there, so a control covered by a mask or a panel is not reached. The engine needs
// an InputSystem.
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"

namespace testsupport {

class Finger {
public:
    explicit Finger(engine::Engine& eng) : eng_(eng) {}

    // The screen pixel (origin bottom-left) of an interface object's rectangle centre, or of a
    // world object's position seen by the main camera.
    static engine::Vector2 pointOf(const engine::GameObject& object) {
        const engine::Transform& t = *object.transform();
        engine::Affine2 toScreen;
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
            rect && engine::DrawList::localToScreen(t, toScreen)) {
            const engine::Rect r = rect->rect();
            float x = 0, y = 0;
            toScreen.apply(r.x + r.width / 2, r.y + r.height / 2, x, y);
            return {x, static_cast<float>(engine::Screen::height()) - y};
        }
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(t.position());
        return {p.x, p.y};
    }

    // An interface object's width on the screen in pixels (0 for a world object).
    static float widthOf(const engine::GameObject& object) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
        engine::Affine2 toScreen;
        if (!rect || !engine::DrawList::localToScreen(*rect, toScreen)) return 0;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const engine::Rect r = rect->rect();
        toScreen.apply(r.x, r.y, x0, y0);
        toScreen.apply(r.x + r.width, r.y, x1, y1);
        return std::hypot(x1 - x0, y1 - y0);
    }

    // The topmost interface ray target at a screen point, as the event system finds it now.
    static engine::GameObject* topAt(engine::Vector2 point) {
        engine::DrawList list;
        engine::Camera* camera = engine::Camera::main();
        engine::CameraView view;
        if (camera) view = camera->view();
        list.build(camera ? &view : nullptr, engine::Screen::width(), engine::Screen::height());
        const auto hits = list.raycast(point);
        return hits.empty() ? nullptr : hits.front();
    }

    // Empty when a finger reaches the object at its point; else the path of what covers it.
    static std::string covering(const engine::GameObject& object) {
        engine::GameObject* top = topAt(pointOf(object));
        if (!top) return {};
        for (const engine::Transform* t = top->transform(); t; t = t->parent())
            if (t->gameObject() == &object) return {};
        std::string path = top->name();
        for (const engine::Transform* t = top->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

    // Down on the point for one frame, up in the next.
    void tap(engine::Vector2 point) {
        engine::Input::setPointers({{0, point}});
        eng_.step(1);
        engine::Input::setPointers({});
        eng_.step(1);
    }
    // Down on the first point, moved to the second over `frames` frames, up there.
    void drag(engine::Vector2 from, engine::Vector2 to, int frames = 10) {
        engine::Input::setPointers({{0, from}});
        eng_.step(1);
        for (int i = 1; i <= frames; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::setPointers({{0, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}}});
            eng_.step(1);
        }
        engine::Input::setPointers({});
        eng_.step(1);
    }

private:
    engine::Engine& eng_;
};

}  // namespace testsupport
