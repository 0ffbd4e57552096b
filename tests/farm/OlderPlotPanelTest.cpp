// The older full plot panel of the practice tutorial: its nine pages, sliding in and swiping,
// closing.
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "farm/elf_change.h"
#include "farm/ui_notian_info.h"
#include "tests/farm/HudFixture.h"

namespace {

using hudtest::HudTest;

// A field of nine plots numbered 1 to 9 and a panel with nine pages, both built by hand. Page k
// belongs to plots[k], so the tests set a plot's fields and read the page with the same index. The
// panel component is added last, once its pages and their texts are in place.
class OlderPlotPanelTest : public HudTest {
protected:
    OlderPlotPanelTest() {
        field = engine::GameObject::create("earth");
        for (int n = 1; n <= 9; ++n) {
            auto* p = engine::GameObject::create("earth_" + std::to_string(n), field->transform())
                          ->addComponent<rulestest::Plot>();
            p->fields.number = n;
            plots.push_back(p);
        }
        engine::GameObject* g = engine::GameObject::createRect("UI_notian_info", mainCanvas->transform());
        for (int k = 0; k < 9; ++k) {
            engine::GameObject* page = engine::GameObject::createRect("page", g->transform());
            // The frame is created before the texts, so it is child 0 of the page, and "t1" to
            // "t14" land at the child index that equals their number. text() and picture() rely on
            // this order.
            engine::GameObject* frame = engine::GameObject::createRect("elf_frame", page->transform());
            engine::GameObject::createRect("elf", frame->transform())->addComponent<elf_change>();
            for (int c = 1; c < 15; ++c)
                engine::GameObject::createRect("t" + std::to_string(c), page->transform())
                    ->addComponent<engine::Text>();
        }
        panel = g->addComponent<ui_notian_info>();
        // The distance between two pages: page 8 is expected at 8 × 1060 = 8480, and a turned page
        // moves the target by 1060.
        panel->moveto_x = 1060;
        panel->move_range = 50;
    }
    // Takes a zero-based page and a child from 1 to 14. Child 0 is the frame, which has no Text,
    // and a missing component is not checked for.
    std::string text(int page, int child) {
        return panel->transform()->child(page)->child(child)->gameObject()->getComponent<engine::Text>()->text;
    }
    engine::GameObject* picture(int page) { return panel->transform()->child(page)->child(0)->child(0)->gameObject(); }

    engine::GameObject* field = nullptr;
    std::vector<rulestest::Plot*> plots;
    ui_notian_info* panel = nullptr;
};

TEST_F(OlderPlotPanelTest, PagesShowPlantedAndEmptyPlots) {
    PlotFields& f = plots[0]->fields;
    f.seed_code = "Seed_Guava";
    f.crop_name = "芭樂";
    f.get_count = 10;
    // The losses come off the fruit: 10 − 2 − 1 − 3 leaves 4, which the page shows as child 11 and
    // hands to the picture as harvest_count.
    f.bug_loss = 2;
    f.weather_loss = 1;
    f.wither_loss = 3;
    f.start_time = now();
    f.end_time = now() + std::chrono::minutes(90);
    // The three lengths are differences between neighbouring times: 90 minutes, 26 hours and 1
    // hour. The 26 hours stay hours and are not turned into a day.
    f.harverst_time = f.end_time + std::chrono::hours(26);
    f.wither_time = f.harverst_time + std::chrono::hours(1);
    PlotFields& lost = plots[1]->fields;
    lost.seed_code = "Seed_Banana";
    // Pests take 3 of 5 fruit, so only 2 are left for the withering loss of 4. The page shows 2
    // for that loss and a yield of 0, not −2.
    lost.get_count = 5;
    lost.bug_loss = 3;
    lost.wither_loss = 4;
    frames(2);
    EXPECT_EQ(text(0, 2), "1");
    EXPECT_EQ(text(0, 4), "迷你       芭樂");
    EXPECT_EQ(text(0, 7), "10");
    EXPECT_EQ(text(0, 10), "3");
    EXPECT_EQ(text(0, 11), "4");
    EXPECT_EQ(text(0, 14), "種植期1時30分\n收成期26時\n枯萎期1時");
    EXPECT_EQ(picture(0)->getComponent<elf_change>()->harvest_count, 4);
    EXPECT_TRUE(picture(0)->activeSelf());
    EXPECT_EQ(text(1, 10), "2") << "a loss beyond the fruit shows what pests left";
    EXPECT_EQ(text(1, 11), "0");
    EXPECT_EQ(text(2, 13), "尚未種植");
    EXPECT_EQ(text(2, 7), "");
    EXPECT_FALSE(picture(2)->activeSelf());
    EXPECT_EQ(panel->transform()->child(8)->localPosition().x, 8480);
}

TEST_F(OlderPlotPanelTest, SlidesInTurnsAPageBySwipingAndCloses) {
    frames(1);
    panel->target_pos = {-20, 0, 0};
    panel->go = true;
    // Waits for the slide to finish, at most 60 frames. The swipe needs free_move, so the test
    // stops if the panel never gets there.
    for (int i = 0; i < 60 && !panel->free_move; ++i) frames(1);
    ASSERT_TRUE(panel->free_move);
    const float x0 = panel->transform()->localPosition().x;
    // One frame runs for each position. The first puts the finger down, and the next three drag it
    // 100 px each: 300 px × 0.35 moves the panel by 105, which is beyond move_range.
    for (float x : {600.0f, 500.0f, 400.0f, 300.0f}) {
        engine::Input::setPointers({{0, {x, 500}}});
        frames(1);
    }
    // An empty pointer list lifts the finger. The page is chosen on this frame, while the panel
    // still stands where the drag left it.
    engine::Input::setPointers({});
    frames(1);
    EXPECT_NEAR(panel->transform()->localPosition().x, x0 - 105, 0.01f);
    EXPECT_EQ(panel->target_pos.x, -20 - 1060.0f) << "a long swipe left shows the next page";
    EXPECT_FALSE(panel->free_move);

    engine::GameObject* block = engine::GameObject::create("ui_block_mid");
    auto* collider = block->addComponent<engine::BoxCollider2D>();
    panel->back();
    EXPECT_EQ(panel->back_time, 1);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(panel->go);
    frames(120);
    EXPECT_NEAR(panel->transform()->localPosition().x, 0, 0.5f) << "glides back";
}

TEST_F(OlderPlotPanelTest, FourSeedsHaveChineseNames) {
    const std::pair<const char*, const char*> names[] = {{"Seed_Watermelon", "西瓜"},
                                                         {"Seed_Guava", "芭樂"},
                                                         {"Seed_Banana", "香蕉"},
                                                         {"Seed_Pineapple", "鳳梨"},
                                                         {"Seed_Mango", ""}};
    for (auto [code, expected] : names) {
        // Starts as "x" so that the empty result for the unlisted "Seed_Mango" shows that
        // name_choose overwrites the string and does not just leave it alone.
        std::string name = "x";
        ui_notian_info::name_choose(code, name);
        EXPECT_EQ(name, expected) << code;
    }
}

}  // namespace
