// The plot information pager: its pages, swiping, the page texts and countdowns, the small
// map, closing; the countdown under a plot number; the older panel's creature picture.
#include "engine/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/PlotCountdown.h"
#include "farm/elf_change.h"
#include "farm/move.h"
#include "farm/notian_info.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "farm/sub_ui_nitian_manager.h"
#include "farm/ui_countdown.h"
#include "farm/ui_notian_manager.h"
#include "tests/farm/HudFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using hudtest::HudTest;

// A plot that reports the stage a test gives it.
struct StagedPlot : engine::Component, notian_infoPort {
    // The stage is what the test sets, not something worked out from the times, and
    // update_end_time does nothing, so an end_time set by a test stays. A test that moves the
    // clock past ripeness must therefore set the stage too.
    PlotFields fields;
    std::int32_t stage = 1;
    PlotFields& plot() override { return fields; }
    void update_end_time() override {}
    std::int32_t growth_stage() const override { return stage; }
};

// Counts the calls to open_prop, so a test can tell one toggle from none or from two, which would
// leave a real bar as it was.
struct PropBar : engine::Component, ui_prop_manageerPort {
    int toggles = 0;
    void open_prop() override { ++toggles; }
};

class PagerTest : public HudTest {
protected:
    PagerTest() {
        // The three lengths in minutes, 61, 90 and 120, make the page show "1小時1分", "1小時30分" and
        // "2小時": hours and minutes, and hours alone.
        Sys_Seed melon = rulestest::seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Watermelon", "西瓜", 61);
        melon.ss_harvest_length = 90;
        melon.ss_wither_length = 120;
        catalogue({melon});
    }
    // A planted plot "earth_n" with its two fixed children and a crop object.
    StagedPlot* plot(int n, int fruit = 10) {
        // The order of creation matters: the number and the shadow are the two fixed children, and
        // the crop comes after them. The crop's scale of 3 and sorting order of 12 differ from
        // what the page's copy must have, so the test can see that both were changed.
        engine::GameObject* g = engine::GameObject::create("earth_" + std::to_string(n));
        engine::GameObject::create(std::to_string(n), g->transform());
        engine::GameObject::create("shadow", g->transform());
        engine::GameObject* crop = engine::GameObject::create("crop", g->transform());
        crop->transform()->setLocalScale({3, 3, 1});
        crop->addComponent<engine::SpriteRenderer>()->sortingOrder = 12;
        auto* p = g->addComponent<StagedPlot>();
        p->fields.number = n;
        p->fields.seed_code = "Seed_Watermelon";
        p->fields.get_count = fruit;
        p->fields.start_time = now();
        p->fields.end_time = now() + std::chrono::hours(2);
        return p;
    }
    // Loads the panel, then hands over the plot numbers and the one to start at before the first
    // frame, on which the manager builds its pages. `at` has to be one of `codes`.
    ui_notian_manager* open(std::vector<int> codes, int at) {
        engine::GameObject* panel = earth_sql::InsUI("ui/ui_notian_");
        EXPECT_TRUE(panel);
        auto* m = panel->getComponentInChildren<ui_notian_manager>();
        m->code = std::move(codes);
        m->now_code = at;
        frames(1);
        return m;
    }
    float rowX(ui_notian_manager* m) { return m->pos->transform()->localPosition().x; }
    // One finger from x0 to x1 over a few frames, then lifted.
    void swipe(float x0, float x1) {
        // The finger is down for five frames, both ends included: 500 to 200 gives 500, 425, 350,
        // 275 and 200. One more frame without a pointer lets the manager see the finger lift and
        // choose the page.
        const int steps = 4;
        for (int i = 0; i <= steps; ++i) {
            engine::Input::setPointers({{0, {x0 + (x1 - x0) * static_cast<float>(i) / steps, 600}}});
            frames(1);
        }
        engine::Input::setPointers({});
        frames(1);
    }
    // Finds a page by the plot number it is named after; null when the row has no such page.
    sub_ui_nitian_manager* page(ui_notian_manager* m, const std::string& name) {
        engine::Transform* p = m->pos->transform()->find(name);
        return p ? p->gameObject()->getComponentInChildren<sub_ui_nitian_manager>() : nullptr;
    }
    // A cell of the small map counts as lit only when its colour equals chose_color exactly.
    bool lit(ui_notian_manager* m, const std::string& cell) {
        return m->ui_notian->transform()->find(cell)->gameObject()->getComponent<engine::SpriteRenderer>()->color ==
               m->chose_color;
    }
};

// The row holds one page per listed plot, 287.5 apart, and moves left to show a later one, so its
// resting x is −287.5 × index. Plot 5 is at index 1 and plot 9 at index 2, giving −287.5 and −575.
// The arrows are on only where there is a page to go to.
TEST_F(PagerTest, OpensAtTheTouchedPlotAndSwipesToTheNextPage) {
    plot(2);
    plot(5);
    plot(9);
    ui_notian_manager* m = open({2, 5, 9}, 5);
    ASSERT_EQ(m->pos->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* p = m->pos->transform()->child(i);
        EXPECT_EQ(p->gameObject()->name(), std::to_string(std::vector<int>{2, 5, 9}[static_cast<std::size_t>(i)]));
        EXPECT_EQ(p->localPosition().x, 287.5f * static_cast<float>(i));
    }
    // The row is already at plot 5 after a single frame: opening places it there without a glide.
    EXPECT_EQ(rowX(m), -287.5f);
    EXPECT_EQ(m->target_pos_x, -287.5f);
    EXPECT_TRUE(m->left->enabled());
    EXPECT_TRUE(m->right->enabled());
    EXPECT_TRUE(lit(m, "5"));
    EXPECT_FALSE(lit(m, "2"));

    swipe(500, 200);  // 300 px × 0.35 = 105 > move_range
    EXPECT_EQ(m->now_code, 9);
    EXPECT_EQ(m->target_pos_x, -575.0f);
    EXPECT_FALSE(m->right->enabled());
    EXPECT_TRUE(m->left->enabled());
    EXPECT_TRUE(lit(m, "9"));
    EXPECT_FALSE(lit(m, "5"));
    frames(40);
    EXPECT_NEAR(rowX(m), -575.0f, 0.5f);

    // Two swipes back with no wait for the glide between them. Each turns one page, from 9 to 5
    // and from 5 to 2, so a swipe also counts while the row is still moving.
    swipe(200, 500);
    swipe(200, 500);
    EXPECT_EQ(m->now_code, 2);
    EXPECT_FALSE(m->left->enabled());
    swipe(200, 500);
    EXPECT_EQ(m->now_code, 2) << "no page before the first";
    frames(40);
    EXPECT_NEAR(rowX(m), 0.0f, 0.5f);
}

TEST_F(PagerTest, ATouchOnAPlantedPlotOpensThePagerAtItAmongEveryPlantedPlot) {
    std::vector<notian_info*> plots;
    for (int n = 1; n <= 4; ++n) plots.push_back(object("earth_" + std::to_string(n))->addComponent<notian_info>());
    plots[3]->seed_code = "Seed_Watermelon";
    plots[0]->seed_code = "Seed_Watermelon";
    move* touch = object("Main Camera")->addComponent<move>();

    // plots[1] has no seed code, so the touch must not create a panel. The same `move` then
    // handles the planted plot.
    touch->GetInfoFromNotian(plots[1]->gameObject());
    EXPECT_FALSE(engine::GameObject::find("ui_notian_(Clone)")) << "an empty plot opens nothing";
    touch->GetInfoFromNotian(plots[3]->gameObject());
    engine::GameObject* panel = engine::GameObject::find("ui_notian_(Clone)");
    ASSERT_TRUE(panel);
    auto* m = panel->getComponentInChildren<ui_notian_manager>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->now_code, 4);
    // The list holds just the planted plots, in number order, and the touched one is marked by
    // now_code. Plot 4 is second in it, hence the target of −287.5 below.
    EXPECT_EQ(m->code, (std::vector<std::int32_t>{1, 4}));
    frames(1);
    EXPECT_EQ(m->pos->transform()->childCount(), 2);
    EXPECT_EQ(m->target_pos_x, -287.5f);
}

TEST_F(PagerTest, AShortSwipeSpringsBackToTheSamePage) {
    plot(2);
    plot(5);
    ui_notian_manager* m = open({2, 5}, 2);
    EXPECT_FALSE(m->left->enabled());
    EXPECT_TRUE(m->right->enabled());
    // 100 px × 0.35 is 35 units, below move_range, so the page stays. The row is read after the
    // frame that lifts the finger, so the check asks only for less than −20 and not for the full
    // −35.
    swipe(500, 400);  // 35 units
    EXPECT_EQ(m->now_code, 2);
    EXPECT_LT(rowX(m), -20.0f) << "dragged along";
    frames(40);
    EXPECT_NEAR(rowX(m), 0.0f, 0.5f);
}

TEST_F(PagerTest, PageShowsFruitLossesYieldLengthsAndTheCrop) {
    StagedPlot* p = plot(4);
    // Of 10 fruit, 2 go to pests, 0 to weather and 3 to withering, which leaves 5. A loss carries
    // a minus sign, but a loss of nothing reads "0".
    p->fields.bug_loss = 2;
    p->fields.wither_loss = 3;
    ui_notian_manager* m = open({4}, 4);
    frames(1);
    sub_ui_nitian_manager* s = page(m, "4");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->plane->text, "10");
    EXPECT_EQ(s->bug_loss->text, "-2");
    EXPECT_EQ(s->weather->text, "0");
    EXPECT_EQ(s->wither->text, "-3");
    EXPECT_EQ(s->total->text, "5");
    EXPECT_EQ(s->all_time->text, "成長期1小時1分\n收成期1小時30分\n枯萎期2小時");
    EXPECT_EQ(s->crop_name->text, "迷你" + std::string(29, ' ') + "西瓜");
    EXPECT_EQ(s->time->text, "2時");
    ASSERT_EQ(s->earth->transform()->childCount(), 1);
    // The page shows its own copy of the plot's crop, scaled back from 3 to 1 and with its sorting
    // order raised from 12 to 700.
    engine::Transform* copy = s->earth->transform()->child(0);
    EXPECT_EQ(copy->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(copy->gameObject()->getComponent<engine::SpriteRenderer>()->sortingOrder, 700);
    EXPECT_FALSE(m->left->enabled());
    EXPECT_FALSE(m->right->enabled());

    // 1 hour, 25 minutes and 1 second off the 2 hours leaves 34 minutes 59 seconds.
    advance(3600 + 25 * 60 + 1);
    frames(1);
    EXPECT_EQ(s->time->text, "34分59秒");
    // Another 35 minutes goes one second past end_time. From here the text depends on the stage,
    // which StagedPlot doesn't change by itself.
    advance(35 * 60);
    p->stage = 5;
    frames(1);
    EXPECT_EQ(s->time->text, "等待採收");
    // Past ripeness the page shows the plot's own stage.
    p->stage = 6;
    frames(1);
    EXPECT_EQ(s->time->text, "正在枯萎");
    p->stage = 7;
    frames(1);
    EXPECT_EQ(s->time->text, "完全枯萎");
}

TEST_F(PagerTest, CountdownShowsTotalHoursAndTheStatesAfterRipeness) {
    const DateTime t = DateTime(2024, 5, 1, 8, 0, 0);
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds, std::chrono::milliseconds;
    struct Case {
        DateTime::Duration left;
        int stage;
        const char* text;
    };
    // Hours run on past 24, and a part that is zero is left out, even in the middle: 1 hour and 5
    // seconds has no minutes. Half a second left has no whole part to show, so the text is empty.
    // Once the time is negative, the stage alone picks the text.
    const Case cases[] = {
        {hours(1) + seconds(5), 3, "1時5秒"},
        {hours(26), 3, "26時"},
        {hours(26) + minutes(3) + seconds(4), 2, "26時3分4秒"},
        {hours(49) + minutes(59), 1, "49時59分"},
        {minutes(7), 3, "7分"},
        {milliseconds(500), 3, ""},
        {seconds(-1), 5, "等待採收"},
        {seconds(-1), 6, "正在枯萎"},
        {seconds(-1), 7, "完全枯萎"},
    };
    for (const Case& c : cases) EXPECT_EQ(farm::countdownText(t + c.left, t, c.stage), c.text) << c.text;
}

TEST_F(PagerTest, OpeningClosesAnOpenPropBarAndCompactScreensMoveTheMap) {
    engine::GameObject* bar = engine::GameObject::createRect("UI_prop", mainCanvas->transform());
    // go_move marks the bar as open. The pager must then call open_prop exactly once as it opens.
    bar->addComponent<lerp_move_ani_public>()->go_move = true;
    auto* props = engine::GameObject::create("ui_prop_manageer")->addComponent<PropBar>();
    // Set before the pager opens, since the map's scale and place are checked right after that
    // first frame.
    earth_sql::Aspectratio = 2.2f;
    plot(1);
    ui_notian_manager* m = open({1}, 1);
    EXPECT_EQ(props->toggles, 1);
    EXPECT_EQ(m->ui_notian->transform()->localScale(), (engine::Vector3{20, 20, 20}));
    EXPECT_EQ(m->ui_notian->transform()->localPosition(), (engine::Vector3{-90, 205, 0}));

    // The Ref turns null once its object is destroyed. The frame after desss() lets the
    // destruction take place before the check.
    engine::Ref<engine::GameObject> panel = m->transform()->parent()->gameObject();
    m->desss();
    frames(1);
    EXPECT_FALSE(panel);
}

TEST_F(PagerTest, CountdownUnderAPlotNumberFollowsThePlotAndIsEmptyForABarePlot) {
    StagedPlot* p = plot(3);
    // The countdown takes its plot number from the name of its parent, here "3", and uses it to
    // find the plot.
    engine::GameObject* holder = engine::GameObject::createRect("3", mainCanvas->transform());
    engine::GameObject* label = engine::GameObject::createRect("count", holder->transform());
    auto* text = label->addComponent<engine::Text>();
    auto* countdown = label->addComponent<ui_countdown>();
    frames(1);
    EXPECT_EQ(countdown->code, "3");
    EXPECT_EQ(text->text, "2時");

    // The old plot is gone after one frame, so when the second "earth_3" is made there is only one
    // object of that name to find. The countdown must drop the old one and pick up the new.
    engine::destroy(p->gameObject());
    frames(1);
    StagedPlot* again = plot(3);
    // The end time is still 2 hours away, so the empty text comes from the missing seed code and
    // not from the time.
    again->fields.seed_code.clear();
    frames(1);
    EXPECT_EQ(countdown->obj.get(), again->gameObject()) << "found again on the new field";
    EXPECT_EQ(text->text, "");
    again->fields.seed_code = "Seed_Watermelon";
    again->fields.end_time = now() + std::chrono::minutes(90);
    frames(1);
    EXPECT_EQ(text->text, "1時30分");
    EXPECT_EQ(countdown->end_time, again->fields.end_time);
}

TEST_F(PagerTest, OlderPanelCreatureLooksHappierWithMoreFruit) {
    engine::GameObject* g = engine::GameObject::createRect("elf", mainCanvas->transform());
    g->transform()->setLocalPosition({10, 20, 0});
    auto* image = g->addComponent<engine::Image>();
    auto* label = engine::GameObject::createRect("count", mainCanvas->transform())->addComponent<engine::Text>();
    auto* elf = g->addComponent<elf_change>();
    elf->text = label;
    elf->_1 = engine::SpriteLoader::load("elf/happy");
    elf->_2 = engine::SpriteLoader::load("elf/fine");
    elf->_3 = engine::SpriteLoader::load("elf/worried");
    elf->_4 = engine::SpriteLoader::load("elf/sad");
    elf->harvest_count = 9;
    frames(1);
    EXPECT_EQ(image->sprite, nullptr) << "nothing while the text is empty";
    // Any text that isn't empty lets the picture show. The sprite follows harvest_count, as the
    // cases below change that and leave the text at "9".
    label->text = "9";
    struct Case {
        int count;
        engine::SpritePtr sprite;
        engine::Vector3 at;
    };
    // The counts fall from case to case. The first two expect the starting place of (10, 20), so
    // they come before the cases that expect the picture moved. A negative count is treated like
    // 0.
    const Case cases[] = {{7, elf->_1, {10, 20, 0}},
                          {4, elf->_2, {10, 20, 0}},
                          {3, elf->_3, {-340, -403, 0}},
                          {0, elf->_4, {-285, -403, 0}},
                          {-1, elf->_4, {-285, -403, 0}}};
    for (const Case& c : cases) {
        elf->harvest_count = c.count;
        frames(1);
        EXPECT_EQ(image->sprite, c.sprite) << c.count;
        EXPECT_EQ(g->transform()->localPosition(), c.at) << c.count;
        EXPECT_EQ(g->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 1}));
    }
}

}  // namespace
