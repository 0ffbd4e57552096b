// The belly fruit entries of the feeding tab and the exchange panel; the fruit market row.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/SeedData.h"
#include "farm/fruit_touch.h"
#include "farm/ports/elf_eat_managerV2Port.h"
#include "farm/ports/ui_falsetotruePort.h"
#include "tests/farm/HudFixture.h"

namespace {

using hudtest::HudTest;

// Taps, presses and drags fruit entries under a small panel and checks what reaches the panel's
// owner. FeedingTab and ExchangeStrip play the two owners through their port interfaces and record
// the calls they get. A test builds the panel, gives it an owner, adds the entries and runs one
// frame; only then have the entries read their fruit and count and found their image and texts.
// The last test leaves the strip aside and runs the market row's SeedData through a rising, a
// falling and a flat price.
struct FeedingTab : engine::Component, elf_eat_managerV2Port {
    std::vector<std::string> selected;
    int drags = 0;
    bool touch = false;
    engine::Ref<fruit_touch> first, second;
    void fruitTouch(fruit_touch& e) override {
        selected.push_back(e.fruitChName + "/" + std::to_string(e.FeedValue) + "/" + std::to_string(e.count) + "/" +
                           e.fruit_code);
    }
    void PropUIDrag() override { ++drags; }
    void setTouch(bool pressed) override { touch = pressed; }
    engine::Ref<fruit_touch>& fruit_1() override { return first; }
    engine::Ref<fruit_touch>& fruit_2() override { return second; }
};

// Keeps the calls in one list rather than in counters, so a test can check their order as well as
// their number.
struct ExchangeStrip : engine::Component, ui_falsetotruePort {
    std::vector<std::string> calls;
    void PropUIDrag() override { calls.push_back("drag"); }
    void propUIDown() override { calls.push_back("down"); }
    void propUIUp() override { calls.push_back("up"); }
};

const engine::Color kStart{0.5f, 0.5f, 0.5f, 1};
const engine::Color kText{0, 0, 0, 1};
const engine::Color kHigh{1, 0.8f, 0, 1};
const engine::Color kHighText{1, 1, 1, 1};

class StripTest : public HudTest {
protected:
    // Stocks both tables an entry draws on: seed rows give the Chinese name and feed value,
    // harvest rows the count. Guava has a spoiled row of 9 and a living row of 3, so a count of 12
    // or 9 would show that the spoiled one was taken in. The living guava row must stay last,
    // because a test edits it through back().
    StripTest() {
        Sys_Seed melon = rulestest::seedRow("00000000-0000-0000-0000-0000000000a1", "Seed_Watermelon", "西瓜");
        melon.ss_feed = 12;
        Sys_Seed guava = rulestest::seedRow("00000000-0000-0000-0000-0000000000a2", "Seed_Guava", "芭樂");
        guava.ss_feed = 7;
        catalogue({melon, guava});
        harvest("Small_Watermelon", 4, 0);
        harvest("Small_Guava", 9, 1);
        harvest("Small_Guava", 3, 0);
    }
    void harvest(const char* code, int count, int dead) {
        Member_Harvest row;
        row.mh_code = code;
        row.mh_count = count;
        row.mh_dead = dead;
        earth_sql::pubMemberHarvest.push_back(row);
    }
    // panel > fruit_pos > entry (0 background, 1 picture, 2 name, 3 count, 4 touch).
    engine::GameObject* panel(const std::string& name) {
        // Has to run before entry(), which hangs its objects under the strip set here; until then
        // strip is null.
        engine::GameObject* p = engine::GameObject::createRect(name, mainCanvas->transform());
        strip = engine::GameObject::createRect("fruit_pos", p->transform());
        return p;
    }
    // Nothing here hands the touch component its image or texts, so it has to find them among its
    // sibling objects. Keep the children in the order listed above.
    fruit_touch* entry(const std::string& code, const std::string& name) {
        engine::GameObject* e = engine::GameObject::createRect("ui_bellyFruit(Clone)", strip->transform());
        engine::GameObject::createRect("bg", e->transform())->addComponent<engine::Image>()->color = kStart;
        engine::GameObject::createRect("pic", e->transform())->addComponent<engine::Image>();
        auto* n = engine::GameObject::createRect("name", e->transform())->addComponent<engine::Text>();
        n->text = name;
        n->color = kText;
        engine::GameObject::createRect("count", e->transform())->addComponent<engine::Text>()->color = kText;
        auto* t = engine::GameObject::createRect("touch", e->transform())->addComponent<fruit_touch>();
        t->setFruitCode(code);
        t->CH_color = kHigh;
        t->CH_color_text = kHighText;
        return t;
    }
    // Reads text_1 only, while plain() reads text_2, the count label, so one is not simply the
    // negation of the other.
    static bool lit(fruit_touch* t) { return t->img->color == kHigh && t->text_1->color == kHighText; }
    static bool plain(fruit_touch* t) { return t->img->color == kStart && t->text_2->color == kText; }

    engine::GameObject* strip = nullptr;
};

TEST_F(StripTest, EntryReadsItsFruitAndTheLivingCountAndHandsItToTheFeedingTab) {
    engine::GameObject* p = panel("ui_elf_eat");
    auto* tab = engine::GameObject::createRect("elf_eat_managerV2", p->transform())->addComponent<FeedingTab>();
    fruit_touch* guava = entry("Small_Guava", "努芭樂");
    frames(1);
    // The name comes from the seed row: the entry's own label says 努芭樂, and its code Small_Guava
    // leads to the row Seed_Guava.
    EXPECT_EQ(guava->fruitChName, "芭樂");
    EXPECT_EQ(guava->FeedValue, 7);
    EXPECT_EQ(guava->count, 3) << "the spoiled row is not counted";
    EXPECT_EQ(guava->text_2->text, "3");

    // Changes the stock behind the entry's back. The tap must read the table again, so the tab
    // receives 2 and not the 3 found on the first frame.
    earth_sql::pubMemberHarvest.back().mh_count = 2;
    guava->get_fruit_name();
    EXPECT_EQ(tab->selected, (std::vector<std::string>{"芭樂/7/2/Small_Guava"}));

    guava->DownUI();
    EXPECT_TRUE(tab->touch);
    guava->UpUI();
    EXPECT_FALSE(tab->touch);
    guava->dragUI();
    EXPECT_EQ(tab->drags, 0) << "no drag before the tab was looked up";
    // Created this late on purpose. Drags go to the object of this name, not to the tab that got
    // the press, and reach it only once draggg() has looked it up.
    engine::GameObject::createRect("UI_elf_eat_manager")->addComponent<FeedingTab>();
    guava->draggg();
    guava->dragUI();
    EXPECT_EQ(engine::GameObject::find("UI_elf_eat_manager")->getComponent<FeedingTab>()->drags, 1);
}

TEST_F(StripTest, TheLastTappedEntryIsTheHighlightedOne) {
    engine::GameObject* p = panel("ui_elf_eat");
    auto* tab = engine::GameObject::createRect("elf_eat_managerV2", p->transform())->addComponent<FeedingTab>();
    fruit_touch* a = entry("Small_Watermelon", "努西瓜");
    fruit_touch* b = entry("Small_Guava", "努芭樂");
    // The same fruit as b, so the highlight has to follow the entry itself and not its fruit code.
    fruit_touch* c = entry("Small_Guava", "努芭樂");
    frames(1);
    a->color_change_v2();
    EXPECT_TRUE(lit(a));
    b->color_change_v2();
    EXPECT_TRUE(plain(a));
    EXPECT_TRUE(lit(b));
    b->color_change_v2();
    EXPECT_TRUE(lit(b)) << "tapping it again keeps it lit";
    c->color_change_v2();
    EXPECT_TRUE(plain(b));
    EXPECT_TRUE(lit(c));
    EXPECT_TRUE(plain(a));
    // fruit_1() and fruit_2() return references, so the entries write the selection straight into
    // the tab's own fields; after a, b, b, c the second holds c.
    EXPECT_EQ(tab->second.get(), c);
}

TEST_F(StripTest, ExchangePanelEntriesScrollAndPressItsStrip) {
    engine::GameObject* p = panel("ui_FalseToTrue");
    auto* exchange = p->addComponent<ExchangeStrip>();
    fruit_touch* melon = entry("Small_Watermelon", "努西瓜");
    frames(1);
    melon->DownUI();
    melon->dragUI();
    melon->UpUI();
    EXPECT_EQ(exchange->calls, (std::vector<std::string>{"down", "drag", "up"}));
    // Both calls look for a feeding tab, find none and must return quietly, leaving the 4
    // watermelons as they were.
    melon->get_fruit_name();
    melon->color_change_v2();
    EXPECT_EQ(melon->count, 4) << "no feeding tab: nothing else happens";
}

TEST_F(StripTest, MarketRowShowsTheTrendAndHidesTheSellButtonAtNineOrLess) {
    struct Case {
        float odds, old_odds;
        int count;
        bool arrowShown;
        float angle;
        bool buttonShown;
    };
    const Case cases[] = {
        {1.2f, 1.0f, 10, true, 90, true}, {0.8f, 1.0f, 9, true, -90, false}, {1.0f, 1.0f, 0, false, 0, false}};
    for (const Case& c : cases) {
        engine::GameObject* row = object("row");
        engine::GameObject* arrow = object("arrow");
        engine::GameObject* button = object("sell");
        auto* market = row->addComponent<SeedData>();
        // The references, prices and count are all in place before the first frame, which is when
        // the row is expected to show them.
        market->arrow = arrow->addComponent<engine::Image>();
        market->ButtonImg = button;
        market->dataTemp.odds = c.odds;
        market->dataTemp.old_odds = c.old_odds;
        market->count = c.count;
        frames(1);
        EXPECT_EQ(arrow->activeSelf(), c.arrowShown) << c.odds;
        EXPECT_EQ(button->activeSelf(), c.buttonShown) << c.count;
        if (c.arrowShown) {
            // Euler angles read back between 0 and 360, so the falling arrow's -90 is seen as 270.
            EXPECT_NEAR(arrow->transform()->localEulerAngles().z, c.angle < 0 ? 270 : c.angle, 1e-3);
            EXPECT_EQ(market->arrow->color, (c.angle > 0 ? engine::Color::red() : engine::Color{0, 1, 0, 1}));
        }
        engine::destroy(row);
        frames(1);
    }
}

}  // namespace
