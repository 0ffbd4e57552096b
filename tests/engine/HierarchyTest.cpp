/*
 * Tests the object tree: lookup by name, path and tag, the order of siblings, conversion between
 * local and world placement, and the search for components up and down the tree. The fixture
 * builds a new engine for each test, so the tests can reuse names and count objects without regard
 * to one another. GameObject::find and findWithTag pass over inactive objects, while a path from a
 * transform still reaches them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct Hierarchy : ::testing::Test {
    engine::Engine eng{enginetest::manualOptions()};
};

// Allows 1e-4 on each axis, as rotated and scaled positions come out of float arithmetic with
// rounding.
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Hierarchy, FindByNameSkipsInactiveObjectsAndIsCaseSensitive) {
    GameObject* canvas = GameObject::createRect("main_canvas");
    GameObject* panel = GameObject::createRect("panel", canvas->transform());
    GameObject* button = GameObject::createRect("button", panel->transform());
    EXPECT_EQ(GameObject::find("main_canvas"), canvas);
    EXPECT_EQ(GameObject::find("Main_canvas"), nullptr);
    EXPECT_EQ(GameObject::find("main_canvas/panel/button"), button);
    // Without a leading slash the path may begin below the root, here at panel.
    EXPECT_EQ(GameObject::find("panel/button"), button);
    EXPECT_EQ(GameObject::find("/panel/button"), nullptr);  // a leading "/" starts at a root
    EXPECT_EQ(GameObject::find("/main_canvas/panel"), panel);
    EXPECT_EQ(canvas->transform()->find("panel/button"), button->transform());
    EXPECT_EQ(canvas->transform()->find("panel/none"), nullptr);

    // Only panel is switched off; button keeps its own flag but counts as inactive through its
    // parent.
    panel->setActive(false);
    EXPECT_EQ(GameObject::find("button"), nullptr);
    EXPECT_EQ(GameObject::find("main_canvas/panel/button"), nullptr);
    // The path from a transform and the child index still reach hidden parts.
    EXPECT_EQ(canvas->transform()->find("panel/button"), button->transform());
    EXPECT_EQ(canvas->transform()->child(0), panel->transform());
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(button->transform()), nullptr);
}

TEST_F(Hierarchy, TagsAndLayers) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    b->setTag("Loading");
    a->setLayer(5);
    EXPECT_EQ(GameObject::findWithTag("Loading"), b);
    EXPECT_TRUE(b->compareTag("Loading"));
    // Neither object was given this tag by hand: a still has it from creation, while b lost it to
    // "Loading".
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Untagged"), (std::vector<GameObject*>{a}));
    b->setActive(false);
    EXPECT_EQ(GameObject::findWithTag("Loading"), nullptr);
    EXPECT_EQ(a->layer(), 5);
}

TEST_F(Hierarchy, SiblingOrder) {
    GameObject* root = GameObject::create("list");
    for (const char* n : {"a", "b", "c"}) GameObject::create(n, root->transform());
    auto names = [&] {
        std::string s;
        for (auto* t : root->transform()->children()) s += t->name();
        return s;
    };
    root->transform()->child(0)->setAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // After the move above, a sits at index 2, so putting it at 0 turns bca back into abc.
    root->transform()->child(2)->setSiblingIndex(0);
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(root->transform()->find("c")->siblingIndex(), 2);
    EXPECT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(root->transform()->child(3), nullptr);
}

TEST_F(Hierarchy, WorldPlacementWithAndWithoutKeepingIt) {
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setLocalPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 1});
    GameObject* child = GameObject::create("child");
    child->transform()->setLocalPosition({1, 0, 0});

    child->transform()->setParent(parent->transform(), true);
    expectNear(child->transform()->position(), {1, 0, 0});
    // The world offset from the parent is (-9, 0, 0); turned back by 90 degrees it is (0, 9, 0),
    // and divided by the scale of 2 it is (0, 4.5, 0).
    expectNear(child->transform()->localPosition(), {0, 4.5f, 0});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 0, 1e-3);
    // Keeping a world angle of 0 under a parent at 90 takes a local angle of -90, which is
    // reported as 270.
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 270, 1e-3);

    GameObject* other = GameObject::create("other");
    other->transform()->setLocalPosition({1, 0, 0});
    other->transform()->setParent(parent->transform(), false);
    expectNear(other->transform()->localPosition(), {1, 0, 0});
    // Here the local values stay: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved
    // by the parent's 10 along x.
    expectNear(other->transform()->position(), {10, 2, 0});

    other->transform()->setPosition({0, 0, 0});
    expectNear(other->transform()->position(), {0, 0, 0});
    // A parent cannot go under its own child.
    enginetest::CapturedLog quiet;
    parent->transform()->setParent(child->transform());
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(Hierarchy, ComponentLookupInChildrenAndParents) {
    GameObject* root = GameObject::create("root");
    GameObject* mid = GameObject::create("mid", root->transform());
    GameObject* leaf = GameObject::create("leaf", mid->transform());
    auto* r1 = mid->addComponent<enginetest::Recorder>();
    auto* r2 = leaf->addComponent<enginetest::Recorder>();
    EXPECT_EQ(root->getComponentInChildren<enginetest::Recorder>(), r1);
    EXPECT_EQ(root->getComponentsInChildren<enginetest::Recorder>().size(), 2u);
    // The search upward begins with the object itself, so leaf's own r2 is found before mid's r1.
    EXPECT_EQ(leaf->getComponentInParent<enginetest::Recorder>(), r2);
    EXPECT_EQ(r2->getComponentInParent<engine::Transform>(), leaf->transform());
    mid->setActive(false);
    // Hiding mid hides leaf too, so neither recorder is found unless the argument true lets
    // inactive objects in.
    EXPECT_EQ(root->getComponentInChildren<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<enginetest::Recorder>(true), r1);
}

}  // namespace
