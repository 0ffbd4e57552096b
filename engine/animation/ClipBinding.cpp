/*
 * Puts a clip's frame on objects by finding each curve's target under the animated root and
 * writing the curve's value at the given time to it. Float curves go first and the text before the
 * last dot in their property picks what they write; sprite curves follow and swap whole sprites.
 * Events take another path: the registry looks the method up by name on the root's own components,
 * not on its descendants. Nothing is stored between calls.
 */
#include "engine/animation/ClipBinding.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

GameObject* target(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

// Any letter not listed gives 3. The vector setter ignores 3, so "position.w" changes nothing,
// while the colour branch takes 3 as alpha.
int axis(char c) { return c == 'x' || c == 'r' ? 0 : c == 'y' || c == 'g' ? 1 : c == 'z' || c == 'b' ? 2 : 3; }

void set(Vector3& v, int a, float value) {
    if (a == 0)
        v.x = value;
    else if (a == 1)
        v.y = value;
    else if (a == 2)
        v.z = value;
}

// Splits the property at its last dot. In "position.x" the dot is at 8 and the size is 10, so the
// tail is 'x'; a tail is set only when exactly one character follows the dot. A bare "position"
// has no tail and matches no branch.
void applyCurve(GameObject& object, const FloatCurve& curve, float value) {
    const std::string& p = curve.property;
    Transform& t = *object.transform();
    const auto dot = p.rfind('.');
    const std::string head = dot == std::string::npos ? p : p.substr(0, dot);
    const char tail = dot != std::string::npos && dot + 2 == p.size() ? p.back() : '\0';
    if (p == "active") {
        object.setActive(value >= 0.5f);
    } else if (head == "position" && tail) {
        // Read, change one part, write back: a curve drives a single axis, so the other two must
        // keep what they hold, including what earlier curves of this frame wrote.
        Vector3 v = t.localPosition();
        set(v, axis(tail), value);
        t.setLocalPosition(v);
    } else if (head == "rotation" && tail) {
        Vector3 v = t.localEulerAngles();
        set(v, axis(tail), value);
        t.setLocalEulerAngles(v);
    } else if (head == "scale" && tail) {
        Vector3 v = t.localScale();
        set(v, axis(tail), value);
        t.setLocalScale(v);
    } else if (head == "color" && tail) {
        // The colour of the object's drawn parts: interface graphics and sprites.
        auto channel = [&](Color& col) {
            // The conditional picks a channel by reference, so the assignment writes into the
            // colour itself.
            const int a = axis(tail);
            (a == 0 ? col.r : a == 1 ? col.g : a == 2 ? col.b : col.a) = value;
        };
        for (const auto& c : object.components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get()))
                channel(g->color);
            else if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
                channel(s->color);
        }
    } else if (dot != std::string::npos && object.engine()) {
        // "<ComponentType>.<field>": written through the registry's field table.
        const Registry& registry = object.engine()->registry();
        // The split at the last dot lets the type name contain dots itself. An unknown type or
        // field ends here without a log entry.
        const ComponentType* type = registry.find(std::string_view(p).substr(0, dot));
        const FieldInfo* field = type ? type->field(std::string_view(p).substr(dot + 1)) : nullptr;
        if (!field) return;
        for (const auto& c : object.components()) {
            if (registry.typeOf(*c) != type) continue;
            std::string error;
            // The field's reader takes JSON, so the float is wrapped first; its error text is not
            // passed on.
            field->read(*c, nlohmann::json(value), FieldContext{}, error);
        }
    }
}

}  // namespace

void ClipBinding::apply(GameObject& root, const AnimationClip& clip, float time) {
    for (const FloatCurve& curve : clip.curves)
        if (GameObject* g = target(root, curve.path)) applyCurve(*g, curve, curve.evaluate(time));
    for (const SpriteCurve& curve : clip.sprites) {
        GameObject* g = target(root, curve.path);
        if (!g) continue;
        const std::string& path = curve.evaluate(time);
        // An empty path is a valid key: it clears the sprite. The sprite is loaded once and shared
        // by all renderers and images on the object.
        SpritePtr sprite = path.empty() ? nullptr : Resources::load<Sprite>(path);
        for (const auto& c : g->components()) {
            if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()))
                r->sprite = sprite;
            else if (auto* i = dynamic_cast<Image*>(c.get()))
                i->sprite = sprite;
        }
    }
}

void ClipBinding::send(GameObject& root, const AnimationEvent& event) {
    if (!root.engine()) return;
    const Registry& registry = root.engine()->registry();
    // Stays default-constructed for an event whose argument is neither a number nor text.
    MethodArg arg;
    if (event.argument == AnimationEvent::Argument::Int)
        arg = MethodArg::of(event.intValue);
    else if (event.argument == AnimationEvent::Argument::Text)
        arg = MethodArg::of(event.textValue);
    bool received = false;
    // A copy: a receiver may add components.
    std::vector<Component*> receivers;
    for (const auto& c : root.components()) receivers.push_back(c.get());
    for (Component* c : receivers) {
        const ComponentType* type = registry.typeOf(*c);
        if (!type || !type->method(event.function)) continue;  // disabled components receive events too
        received = true;
        registry.call(*c, event.function, arg);
    }
    if (!received) Log::error("animation event \"", event.function, "\" on \"", root.name(), "\" has no receiver");
}

}  // namespace engine
