// The hint followers and the paged strip of the tutorial's panels, on small objects.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "shell/ArrowShow.h"
#include "shell/PageClub_drag.h"
#include "shell/SetPos_Arrow.h"
#include "shell/teachPosSet.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

namespace shelltest {
namespace {

// Drives each hint component on a few hand-built objects, running frames by hand and then reading
// positions and visibility. The followers are set up by writing their public fields or the shared
// aspect ratio before a frame runs, since their work happens in those frames. The paged strip gets
// a fixture of its own, where the panel carries both the window and the pager, and the pager moves
// a separate strip whose children are the pages. A swipe or arrow call picks a page, and later
// frames glide the strip there.
class TeachHintTest : public ShellFixture {};

TEST_F(TeachHintTest, AHintSitsOnItsNamedObjectWhileItExists) {
    engine::GameObject* target = engine::GameObject::create("seed_button");
    target->transform()->setPosition({3, -2, 0});
    engine::GameObject* hint = engine::GameObject::create("hint");
    hint->addComponent<teachPosSet>()->ObjName = "seed_button";
    eng.step(1);
    EXPECT_EQ(hint->transform()->position(), (engine::Vector3{3, -2, 0}));
    // Destroyed at once, so the next frame already finds no object of that name.
    eng.destroyImmediate(target);
    eng.step(1);
    EXPECT_EQ(hint->transform()->position(), (engine::Vector3{3, -2, 0})) << "stays where it was";
}

TEST_F(TeachHintTest, TheArrowShowsForAnOpenListOfMoreThanThreeItems) {
    engine::GameObject* list = engine::GameObject::create("items");
    engine::GameObject* arrow = engine::GameObject::create("arrow");
    auto* image = arrow->addComponent<engine::Image>();
    arrow->addComponent<ArrowShow>()->ItemView = list;
    // The rows build on each other: items are added and not removed, so the counts must not fall
    // from one row to the next. The second and third rows have the same four items and differ only
    // in whether the list is open.
    const struct {
        int items;
        bool open;
        bool shown;
    } cases[] = {{3, true, false}, {4, true, true}, {4, false, false}, {5, true, true}};
    for (const auto& c : cases) {
        while (list->transform()->childCount() < c.items)
            engine::GameObject::create("item")->transform()->setParent(list->transform(), false);
        list->setActive(c.open);
        eng.step(1);
        EXPECT_EQ(image->enabled(), c.shown) << c.items << " items, open " << c.open;
    }
}

TEST_F(TeachHintTest, ArrowsMoveInOnTallScreensOnly) {
    const float ratios[] = {1.77f, 1.9f, 2.0f, 2.1f, 2.3f};
    // Only 2.0 and 2.3 scale the x of 100, by 1.77 over the ratio: 88.5 and about 76.96. At 2.1,
    // between those two, the arrow keeps its 100, so the expected values don't follow a single
    // threshold.
    const float expected[] = {100, 100, 100 * 1.77f / 2.0f, 100, 100 * 1.77f / 2.3f};
    for (std::size_t i = 0; i < std::size(ratios); ++i) {
        // Set before the component is added, so that it finds this ratio from its first frame on.
        earth_sql::Aspectratio = ratios[i];
        engine::GameObject* arrow = engine::GameObject::create("arrow");
        arrow->transform()->setLocalPosition({100, 40, 0});
        arrow->addComponent<SetPos_Arrow>();
        eng.step(1);
        EXPECT_FLOAT_EQ(arrow->transform()->localPosition().x, expected[i]) << ratios[i];
        EXPECT_EQ(arrow->transform()->localPosition().y, 40);
    }
}

class PagedStripTest : public ShellFixture {
protected:
    // The pages hang under the strip, and all the pager's fields are filled, before the first
    // frame runs. That frame lets the pager count the pages and lay them out, which the first
    // checks of the test rely on.
    PagedStripTest() {
        engine::GameObject* panel = engine::GameObject::create("pages_panel");
        window = panel->addComponent<lerp_move_ani_public>();
        window->go_move = true;
        strip = engine::GameObject::create("strip");
        strip->transform()->setParent(panel->transform(), false);
        for (int i = 0; i < 3; ++i)
            engine::GameObject::create("page")->transform()->setParent(strip->transform(), false);
        previous = engine::GameObject::create("previous");
        next = engine::GameObject::create("next");
        pages = panel->addComponent<PageClub_drag>();
        pages->pageClub = strip;
        pages->arrow1 = previous;
        pages->arrow2 = next;
        eng.step(1);
    }
    // A drag released `by` units from where it started.
    void swipe(float by) {
        // Down and up enclose the move with no frame between them, so the pager sees exactly `by`
        // as the distance dragged, whatever page the strip stood on.
        pages->GetTouchDown();
        strip->transform()->setLocalPosition(strip->transform()->localPosition() + engine::Vector3{by, 0, 0});
        pages->GetTouchUp();
    }
    // Sixty frames are enough for the glide to end; reading x earlier would give a point on the
    // way.
    float settled() {
        eng.step(60);
        return strip->transform()->localPosition().x;
    }
    lerp_move_ani_public* window = nullptr;
    engine::GameObject* strip = nullptr;
    engine::GameObject* previous = nullptr;
    engine::GameObject* next = nullptr;
    PageClub_drag* pages = nullptr;
};

TEST_F(PagedStripTest, SwipesAndArrowsTurnOnePageWithinTheStrip) {
    EXPECT_EQ(pages->PageCount, 3);
    // Pages lie 340 apart: three of them give a lowest x of -(3 - 1) * 340 = -680, and the last
    // page sits at 2 * 340 = 680 within the strip.
    EXPECT_EQ(pages->min_x, -680);
    EXPECT_EQ(strip->transform()->child(2)->localPosition().x, 680);
    EXPECT_FALSE(previous->activeSelf());
    EXPECT_TRUE(next->activeSelf());

    // The distance needed to turn a page lies between these two swipes: 50 returns to 0, 60 goes
    // on to -340.
    swipe(-50);
    EXPECT_NEAR(settled(), 0, 0.01) << "a swipe of 50 springs back";
    swipe(-60);
    EXPECT_NEAR(settled(), -340, 0.01);
    EXPECT_TRUE(previous->activeSelf());
    pages->GetTouchBut(1);
    EXPECT_NEAR(settled(), -680, 0.01);
    EXPECT_FALSE(next->activeSelf());
    // Already on the last page, so neither this call nor the long swipe after it may take the
    // strip below min_x.
    pages->GetTouchBut(1);
    swipe(-200);
    EXPECT_NEAR(settled(), -680, 0.01) << "no page after the last";
    // Twice the distance that turned a page before, yet it goes back by one page only, from -680
    // to -340.
    swipe(120);
    EXPECT_NEAR(settled(), -340, 0.01);
    // Only the result of the two calls together is checked: from -340 the strip ends at the first
    // page.
    pages->GetTouchBut(7);
    pages->setTargetPos();
    EXPECT_NEAR(settled(), 0, 0.01);

    window->go_move = false;
    eng.step(1);
    EXPECT_FALSE(strip->activeSelf()) << "hidden while the panel is closed";
}

}  // namespace
}  // namespace shelltest
