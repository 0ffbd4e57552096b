/*
 * Turns each frame's touches into pointer events on the objects under them. process() raycasts
 * every touch, updates the state kept for its finger, and sends events through execute(), with
 * handlerFor() choosing the nearest ancestor that takes a given event. The press and drag targets
 * are chosen when a touch begins and kept until it ends, wherever the finger goes. One static
 * state holds the fingers, the selection and the over flag for all callers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// The Refs are the lasting record of the targets; the raw pointers in data are copies, which
// fill() renews before events go out so that handlers get the current targets.
struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, drag, enter;
};

struct State {
    // Keyed by finger id, so that several touches can press and drag independently.
    std::map<int, PointerState> pointers;
    Ref<GameObject> selected;
    bool over = false;
};

State& state() {
    static State s;
    return s;
}

void fill(PointerEventData& d, const PointerState& p) {
    d.pointerPress = p.press.get();
    d.pointerDrag = p.drag.get();
    d.pointerEnter = p.enter.get();
}

// Exit for the objects the pointer left, enter for those it reached (up to the common parent).
void moveEnter(PointerState& p, GameObject* now) {
    GameObject* before = p.enter.get();
    if (before == now) return;
    auto chain = [](GameObject* g) {
        std::vector<GameObject*> out;
        for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
        return out;
    };
    // Chains run from the object up to its root. Moving from A/B/C to A/D sends exit to C and then
    // B, and enter to D; A is in both chains and hears nothing.
    std::vector<GameObject*> oldChain = chain(before), newChain = chain(now);
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end()) {
            fill(p.data, p);
            EventSystem::execute(g, EventTriggerType::PointerExit, p.data);
        }
    // Changed between the two loops, so exit handlers still see the old object in pointerEnter and
    // enter handlers see the new one.
    p.enter = now;
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) == oldChain.end()) {
            fill(p.data, p);
            EventSystem::execute(g, EventTriggerType::PointerEnter, p.data);
        }
}

// Unlike handlerFor(), this also accepts disabled components, so touching a disabled control that
// is already selected keeps it selected.
GameObject* selectableFor(GameObject* g) {
    for (GameObject* o = g; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->handlesPointer(EventTriggerType::Select))
                return o;
    return nullptr;
}

}  // namespace

GameObject* EventSystem::currentSelected() { return state().selected.get(); }

void EventSystem::setSelected(GameObject* object) {
    State& s = state();
    GameObject* old = s.selected.get();
    if (old == object) return;
    PointerEventData d;
    // Stored before either event goes out, so a Deselect handler that asks for currentSelected()
    // already gets the new object.
    s.selected = object;
    if (old) execute(old, EventTriggerType::Deselect, d);
    if (object) execute(object, EventTriggerType::Select, d);
}

bool EventSystem::isPointerOverGameObject() { return state().over; }

bool EventSystem::execute(GameObject* object, EventTriggerType type, PointerEventData& data) {
    if (!object || !object->activeInHierarchy()) return false;
    // Handlers are gathered before any is called, so one that adds a component does not disturb
    // the walk over the component list.
    std::vector<PointerHandler*> handlers;
    for (const auto& c : object->components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && h->handlesPointer(type))
            handlers.push_back(h);
    for (PointerHandler* h : handlers) h->onPointer(type, data);
    return !handlers.empty();
}

// A parent can take what its child ignores, and different events from one touch can go to
// different ancestors. Whether the object is active is left to execute().
GameObject* EventSystem::handlerFor(GameObject* start, EventTriggerType type) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        for (const auto& c : g->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && h->handlesPointer(type))
                return g;
    }
    return nullptr;
}

void EventSystem::process(const DrawList& list) {
    State& s = state();
    // Recomputed on each call: one touch on an object is enough to set it, and a frame without
    // touches leaves it false.
    s.over = false;
    for (const Touch& touch : Input::touches()) {
        std::vector<GameObject*> hits = list.raycast(touch.position);
        GameObject* hit = hits.empty() ? nullptr : hits.front();
        if (hit) s.over = true;
        PointerState& p = s.pointers[touch.fingerId];
        PointerEventData& d = p.data;
        d.pointerId = touch.fingerId;
        d.position = touch.position;
        d.delta = touch.deltaPosition;
        d.currentRaycast = hit;

        if (touch.phase == TouchPhase::Began) {
            d.pressPosition = touch.position;
            d.eligibleForClick = true;
            d.dragging = false;
            d.clickCount = 1;
            moveEnter(p, hit);
            GameObject* selectable = selectableFor(hit);
            // A touch outside the selected control only clears the selection here; selecting the
            // touched one is left to its handlers.
            if (selectable != currentSelected()) setSelected(nullptr);
            GameObject* press = handlerFor(hit, EventTriggerType::PointerDown);
            // Falls back to an object that takes only clicks, so that it can still be matched when
            // the touch lifts.
            if (!press) press = handlerFor(hit, EventTriggerType::PointerClick);
            p.press = press;
            p.drag = handlerFor(hit, EventTriggerType::Drag);
            fill(d, p);
            if (press) execute(press, EventTriggerType::PointerDown, d);
            if (GameObject* drag = p.drag.get()) {
                fill(d, p);
                execute(drag, EventTriggerType::InitializePotentialDrag, d);
            }
            continue;
        }
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            moveEnter(p, hit);
            GameObject* drag = p.drag.get();
            if (!drag) continue;
            Vector2 moved = touch.position - d.pressPosition;
            // Measured from where the touch began, not from the last frame, so slow movement adds
            // up. Once set, dragging stays on even if the finger returns to its start.
            if (!d.dragging && std::hypot(moved.x, moved.y) >= dragThreshold) {
                d.dragging = true;
                fill(d, p);
                execute(drag, EventTriggerType::BeginDrag, d);
                // Dragging something else than what was pressed cancels the press.
                if (GameObject* press = p.press.get(); press && press != drag) {
                    fill(d, p);
                    execute(press, EventTriggerType::PointerUp, d);
                    // For a button inside a draggable parent, the parent gets BeginDrag, the
                    // button gets PointerUp, and lifting over the button no longer clicks. If the
                    // pressed object is itself the drag target, it stays eligible.
                    d.eligibleForClick = false;
                    p.press = nullptr;
                }
            }
            // The frame that begins a drag also sends the first Drag if the finger moved; a
            // resting finger sends none.
            if (d.dragging && touch.phase == TouchPhase::Moved) {
                fill(d, p);
                execute(drag, EventTriggerType::Drag, d);
            }
            continue;
        }
        // Ended or canceled.
        GameObject* press = p.press.get();
        fill(d, p);
        if (press) execute(press, EventTriggerType::PointerUp, d);
        GameObject* click = handlerFor(hit, EventTriggerType::PointerClick);
        // A click needs the touch to lift over the same handler that was pressed. Drop is sent
        // only when no click is, so a touch produces at most one of the two; a canceled touch
        // produces neither, but still gets PointerUp, EndDrag and the exits.
        if (press && press == click && d.eligibleForClick && touch.phase == TouchPhase::Ended) {
            fill(d, p);
            execute(press, EventTriggerType::PointerClick, d);
        } else if (d.dragging && touch.phase == TouchPhase::Ended) {
            fill(d, p);
            execute(handlerFor(hit, EventTriggerType::Drop), EventTriggerType::Drop, d);
        }
        if (d.dragging) {
            if (GameObject* drag = p.drag.get()) {
                fill(d, p);
                execute(drag, EventTriggerType::EndDrag, d);
            }
        }
        // A null target sends exit to the whole chain. This must come before the erase, which
        // destroys the state that p and d refer to.
        moveEnter(p, nullptr);
        s.pointers.erase(touch.fingerId);
    }
}

// Forgets fingers and selection without sending PointerUp, EndDrag, exit or Deselect.
void EventSystem::reset() { state() = State{}; }

}  // namespace engine
