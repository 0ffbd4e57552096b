/*
 * Checks componentCast against dynamic_cast on seven components from two objects, one with a plain
 * transform and one with a rect transform. The test collects them as Component pointers and hands
 * the list to a template once for each target type, among them base classes, concrete classes and
 * an interface outside the component tree. The expected values come from dynamic_cast itself, so a
 * miss must give null and a hit must give the very same address.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestEngine.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A component that is also an interface outside the component tree.
class Refuser : public Component, public RaycastFilter {
public:
    bool isRaycastLocationValid(Vector2) const override { return false; }
};

template <class T> void expectSameAsDynamicCast(const std::vector<Component*>& all, const char* type) {
    // Twice: the first cast of each type learns it, the second is answered from that.
    for (int pass = 0; pass < 2; ++pass)
        for (Component* c : all) {
            // Comparing addresses matters for Refuser: its RaycastFilter part is a second base, so
            // the right answer differs from the address of its Component part.
            EXPECT_EQ(componentCast<T>(c), dynamic_cast<T*>(c)) << type << " of " << c->name() << ", pass " << pass;
            const Component* constant = c;
            EXPECT_EQ(componentCast<const T>(constant), dynamic_cast<const T*>(constant)) << type << " (const)";
        }
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryTypeAskedAgain) {
    Engine eng{enginetest::manualOptions()};
    GameObject* plain = GameObject::create("plain");
    GameObject* panel = GameObject::createRect("panel");
    std::vector<Component*> all{plain->transform(),
                                panel->transform(),
                                plain->addComponent<Camera>(),
                                plain->addComponent<SpriteRenderer>(),
                                plain->addComponent<Refuser>(),
                                panel->addComponent<Image>(),
                                panel->addComponent<Text>()};
    expectSameAsDynamicCast<Transform>(all, "Transform");
    expectSameAsDynamicCast<RectTransform>(all, "RectTransform");
    expectSameAsDynamicCast<Renderer>(all, "Renderer");
    expectSameAsDynamicCast<SpriteRenderer>(all, "SpriteRenderer");
    expectSameAsDynamicCast<Graphic>(all, "Graphic");
    expectSameAsDynamicCast<Text>(all, "Text");
    expectSameAsDynamicCast<RaycastFilter>(all, "RaycastFilter");
    EXPECT_EQ(componentCast<Graphic>(static_cast<Component*>(nullptr)), nullptr);
    // Entry 4 is the Refuser, so reordering the list above breaks this line; getComponent has to
    // find it by its interface as well.
    EXPECT_EQ(plain->getComponent<RaycastFilter>(), dynamic_cast<RaycastFilter*>(all[4]));
}

}  // namespace
