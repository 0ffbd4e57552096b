/*
 * Tests which interface elements a touch reaches, and which camera counts as the main one. The hit
 * tests build canvases and images, step the engine so that the draw list is laid out, and raycast
 * that list, which yields the hit objects from front to back. The list belongs to the last step,
 * so a change to the scene shows only after another one. Canvas points are measured from the
 * centre and sizes are full widths: an image 300 wide reaches 150 to either side.
 */
#include "InterfaceFixture.h"

#include "engine/InterfaceComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/draw/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

class HitTest : public enginetest::InterfaceFixture {
protected:
    // Steps before each raycast, so a change the test has just made is in the list that gets
    // searched.
    std::vector<std::string> hitsAt(Vector2 canvasPoint) {
        eng.step();  // lays the canvases out
        std::vector<std::string> names;
        for (GameObject* g : draw->lastList().raycast(screenOf(canvasPoint))) names.push_back(g->name());
        return names;
    }
};

TEST_F(HitTest, HigherSortingOrderWinsThenLaterSiblings) {
    GameObject* low = canvas("low", 5);
    GameObject* high = canvas("high", 10);
    image(high, "high_img", {0, 0}, {200, 200});
    image(low, "low_a", {0, 0}, {300, 300});
    image(low, "low_b", {50, 0}, {300, 300});
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"high_img", "low_b", "low_a"}));
    // At x = 140 high_img (up to 100) is missed, while low_b (-100 to 200) and low_a (-150 to 150)
    // are hit; at -140 only low_a reaches far enough.
    EXPECT_EQ(hitsAt({140, 0}), (std::vector<std::string>{"low_b", "low_a"}));
    EXPECT_EQ(hitsAt({-140, 0}), (std::vector<std::string>{"low_a"}));
    // Raising the lower canvas puts it on top.
    low->getComponent<Canvas>()->sortingOrder = 20;
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"low_b", "low_a", "high_img"}));
    // A nested canvas that overrides sorting takes its own order.
    GameObject* nested = GameObject::createRect("nested", high->transform());
    Canvas* n = nested->addComponent<Canvas>();
    n->overrideSorting = true;
    // 30 beats the 20 just given to low, although the parent canvas high has only 10.
    n->sortingOrder = 30;
    image(nested, "nested_img", {0, 0}, {50, 50});
    EXPECT_EQ(hitsAt({0, 0}).front(), "nested_img");
}

TEST_F(HitTest, RaycastTargetsCanvasGroupsAndInactiveObjects) {
    GameObject* c = canvas("c");
    image(c, "under", {0, 0}, {300, 300});
    Image* over = image(c, "over", {0, 0}, {100, 100});
    over->raycastTarget = false;
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"under"}));
    over->raycastTarget = true;
    CanvasGroup* group = over->gameObject()->addComponent<CanvasGroup>();
    // The group sits on over alone, so under goes on taking touches.
    group->blocksRaycasts = false;
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"under"}));
    group->blocksRaycasts = true;
    group->alpha = 0;  // invisible but still touchable, as a full-screen touch blocker
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"over", "under"}));
    over->gameObject()->setActive(false);
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"under"}));
    over->gameObject()->setActive(true);
    over->setEnabled(false);
    EXPECT_EQ(hitsAt({0, 0}), (std::vector<std::string>{"under"}));
}

TEST_F(HitTest, MasksClipTouchesToTheirRectangle) {
    GameObject* c = canvas("c");
    Image* strip = image(c, "strip", {0, 0}, {200, 100});
    strip->gameObject()->addComponent<Mask>()->showMaskGraphic = false;
    // Spans x 50 to 250, while the strip ends at 100: the point at 80 lies in both, the one at 150
    // only in the item, where it is clipped.
    image(strip->gameObject(), "item", {150, 0}, {200, 80});  // sticks out to the right
    EXPECT_EQ(hitsAt({80, 0}), (std::vector<std::string>{"item", "strip"}));
    EXPECT_EQ(hitsAt({150, 0}), (std::vector<std::string>{}));  // outside the mask
    GameObject* rm = GameObject::createRect("rm", c->transform());
    rect(rm)->setSizeDelta({100, 100});
    rect(rm)->setAnchoredPosition({0, 300});
    rm->addComponent<RectMask2D>();
    image(rm, "inner", {40, 0}, {100, 100});
    // rm has no graphic of its own, so only inner is listed. inner spans x -10 to 90 and rm cuts
    // it off at 50, which leaves 20 inside and 70 outside.
    EXPECT_EQ(hitsAt({20, 300}), (std::vector<std::string>{"inner"}));
    EXPECT_EQ(hitsAt({70, 300}), (std::vector<std::string>{}));
}

TEST_F(HitTest, RotatedAndScaledObjectsAreHitInTheirOwnShape) {
    GameObject* c = canvas("c");
    Image* bar = image(c, "bar", {0, 0}, {400, 40});
    bar->transform()->setLocalEulerAngles({0, 0, 90});  // now standing upright
    // Upright, the 400 by 40 bar reaches 20 to each side and 200 up and down; a test against its
    // unrotated bounds would give the opposite answer at both points.
    EXPECT_EQ(hitsAt({0, 150}), (std::vector<std::string>{"bar"}));
    EXPECT_EQ(hitsAt({150, 0}), (std::vector<std::string>{}));
    bar->transform()->setLocalEulerAngles({0, 0, 0});
    bar->transform()->setLocalScale({0.5f, 1, 1});
    // Half scale makes the bar 200 wide, which puts its edge at 100, between the two points.
    EXPECT_EQ(hitsAt({90, 0}), (std::vector<std::string>{"bar"}));
    EXPECT_EQ(hitsAt({110, 0}), (std::vector<std::string>{}));
}

TEST_F(HitTest, WorldSpaceCanvasesAreHitWhereTheCameraShowsThem) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<Camera>()->orthographicSize = 3.2f;  // 100 pixels per unit
    GameObject* label = GameObject::createRect("avatar_label");
    label->addComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    label->transform()->setPosition({1, 1, 0});
    label->transform()->setLocalScale({0.01f, 0.01f, 1});  // 100 canvas units per world unit
    image(label, "door", {0, 0}, {100, 100});
    eng.step();
    auto at = [&](float x, float y) {  // screen pixels from the bottom-left corner
        std::vector<std::string> names;
        for (GameObject* g : draw->lastList().raycast({x, y})) names.push_back(g->name());
        return names;
    };
    // The middle of the 360 by 640 screen is (180, 320), and world (1, 1) lies 100 pixels right of
    // it and 100 above. The door is 100 * 0.01 = 1 unit wide, 50 pixels to each side, so 45 hits
    // and 55 misses.
    EXPECT_EQ(at(180 + 100, 320 + 100), (std::vector<std::string>{"door"}));
    EXPECT_EQ(at(180 + 100 + 45, 320 + 100), (std::vector<std::string>{"door"}));
    EXPECT_EQ(at(180 + 100 + 55, 320 + 100), (std::vector<std::string>{}));
    EXPECT_EQ(at(180, 320), (std::vector<std::string>{}));
    // The camera follows the avatar: the label comes to the middle of the screen.
    cam->transform()->setPosition({1, 1, -10});
    // The lambda does not step by itself, so the moved camera needs this step to reach the list.
    eng.step();
    EXPECT_EQ(at(180, 320), (std::vector<std::string>{"door"}));
}

TEST(CameraChoice, TheMainCameraIsTheTaggedOneElseTheDeepest) {
    Engine eng{enginetest::manualOptions()};
    GameObject* a = GameObject::create("a");
    Camera* ca = a->addComponent<Camera>();
    ca->depth = 5;
    GameObject* b = GameObject::create("b");
    Camera* cb = b->addComponent<Camera>();
    cb->depth = -1;
    EXPECT_EQ(Camera::main(), ca);
    // The tag wins over depth: b is chosen with -1 against a's 5.
    b->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), cb);
    cb->setEnabled(false);
    EXPECT_EQ(Camera::main(), ca);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ca}));
    a->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraChoice, CamerasComeAndGoWithTheirObjectsInTheObjectsOrder) {
    Engine eng{enginetest::manualOptions()};
    registerInterfaceComponents(eng.registry());
    GameObject* first = GameObject::create("first");
    GameObject* second = GameObject::create("second");
    // Added in the other order: at one depth the objects' creation orders them.
    Camera* late = second->addComponent<Camera>();
    Camera* early = first->addComponent<Camera>();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, late}));
    // At equal depth the main camera is the last of the list, not the first.
    EXPECT_EQ(Camera::main(), late);

    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child", parent->transform());
    Camera* inside = child->addComponent<Camera>();
    inside->depth = 2;
    EXPECT_EQ(Camera::main(), inside);
    parent->setActive(false);
    EXPECT_EQ(Camera::main(), late);
    parent->setActive(true);

    // Copies the camera with its settings; at the same depth of 2 the copy is listed after inside
    // and so becomes the main camera once child is gone.
    Camera* copy = instantiate(*inside);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->depth, 2);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, late, inside, copy}));

    destroy(child);  // left out from the moment its object's destruction is asked
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, late, copy}));
    eng.step();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, late, copy}));
    destroy(copy);  // a camera destroyed alone goes at the end of the frame
    // The destroyed component still counts until the step below ends the frame, unlike the camera
    // of the destroyed object above.
    EXPECT_EQ(Camera::main(), copy);
    eng.step();
    EXPECT_EQ(Camera::main(), late);
}

}  // namespace
