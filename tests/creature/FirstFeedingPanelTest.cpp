// The first feeding panel "ui/UI_elf_eat_main", opened by the first status panel's feeding
// button on "tpe_1": its strip of living fruit, its own bars and hint lines, the one-step clamp,
// a feed with the shared formula, and its emptying when its window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedingFixture.h"
#include "creature/elf_eat_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/go_die_in_3ss.h"

namespace creaturetest {
namespace {

// Opens the feeding panel the way a player does and reads its texts and bars back by object name.
// The creature's values and the belly are set before openPanel(), which loads the scene; a fruit
// is then chosen with tap() before plus() or a feed. Calls on the panel change its count at once,
// while the clamp and the hint lines are read after a frame, so the helpers play one at their end.
class FirstFeedingPanel : public Feeding {
protected:
    // The first status panel's feeding button pressed; the panel slides in.
    elf_eat_manager* openPanel() {
        load();
        play(1);
        auto status = engine::Resources::load<engine::Prefab>("ui/UI_elf");
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        // A missing prefab, canvas or panel gives nullptr, which the tests assert on before they
        // use the panel.
        if (!status || !canvas) return nullptr;
        engine::GameObject* first = engine::instantiate(*status, canvas->transform());
        first->transform()->find("UI_elf_manager/eat")->gameObject()->getComponent<engine::Button>()->press();
        // One second for the slide.
        play(60);
        engine::GameObject* g = engine::GameObject::find("UI_elf_eat_manager");
        return g ? g->getComponent<elf_eat_manager>() : nullptr;
    }
    static engine::Text* text(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        return g ? g->getComponent<engine::Text>() : nullptr;
    }
    static std::string shown(const char* name) {
        // A missing object yields a text that matches no expected value, so the comparison fails
        // and names it.
        return text(name) ? text(name)->text : "missing " + std::string(name);
    }
    static fruit_touch* item(int index) {
        engine::Transform* strip = engine::GameObject::find("fruit_drag")->transform();
        // The touch component sits on the fifth child of a strip entry. An index past the end
        // gives nullptr, but tap() does not check for that, so the fruit must be in the strip.
        return index < strip->childCount() ? strip->child(index)->child(4)->gameObject()->getComponent<fruit_touch>()
                                           : nullptr;
    }
    void tap(int index) {
        fruit_touch* t = item(index);
        t->get_fruit_name();
        t->color_change_v2();
        play(1);
    }
    void plus(elf_eat_manager& panel, int n) {
        // The presses come without a frame between them, so the clamp sees the whole sum at the
        // end.
        for (int i = 0; i < n; ++i) panel.fruit_addition();
        play(1);
    }
};

TEST_F(FirstFeedingPanel, TheStatusPanelsFeedingButtonOpensAPanelThatFeeds) {
    creature(50, "60", "90");
    belly("Seed_Banana", 40);
    elf_eat_manager* panel = openPanel();
    ASSERT_NE(panel, nullptr) << "the feeding button opens a panel";
    EXPECT_EQ(shown("str_text_for_eat"), "60%");
    EXPECT_EQ(shown("hp_text_for_eat"), "90%");
    EXPECT_FLOAT_EQ(engine::GameObject::find("str_img_for_eat")->getComponent<engine::Image>()->fillAmount, 0.6f);
    engine::GameObject* root = engine::GameObject::find("UI_elf_eat_main(Clone)");
    ASSERT_NE(root, nullptr);
    engine::GameObject* suck = root->transform()->find("suck_in")->gameObject();
    EXPECT_FALSE(suck->activeSelf());
    ASSERT_NE(item(0), nullptr) << "the strip holds the belly's living fruit";

    tap(0);
    EXPECT_EQ(panel->fruitName, "香蕉");
    EXPECT_EQ(shown("fruit_name"), "香蕉");
    EXPECT_EQ(panel->max_count_str, 9);
    EXPECT_EQ(panel->Max_feed_count, 30);
    // Four fruit at 5 % each show 20 %. Ten would be 50 %, but the line stops at the 40 % missing
    // from 60, and a second line for health appears.
    plus(*panel, 4);
    EXPECT_EQ(shown("fruit_addition_info"), "可增加20%體力");
    plus(*panel, 6);
    EXPECT_EQ(shown("eat_count"), "10");
    EXPECT_EQ(shown("fruit_addition_info"), "可增加40%體力\n增加0%血量");
    // 10 + 25 = 35; the clamp takes off one a frame, so 34 shows after one frame and 30, the
    // Max_feed_count, after four more.
    plus(*panel, 25);
    EXPECT_EQ(shown("eat_count"), "34") << "one step back a frame above the need";
    play(4);
    EXPECT_EQ(shown("eat_count"), "30");

    // Twelve fruit: satiety full, health 91, four points of intimacy; the bars grow.
    for (int i = 0; i < 18; ++i) panel->fruit_reduce();
    play(1);
    ASSERT_EQ(shown("eat_count"), "12");
    panel->go_feed_elf();
    // Twelve fruit are worth 60 % and 40 % were missing, so satiety stops at 100. All twelve still
    // leave the belly: 40 - 12 = 28.
    EXPECT_EQ(satiety(), 100);
    EXPECT_EQ(health(), 91);
    EXPECT_FLOAT_EQ(intimacy(), 54);
    EXPECT_EQ(living("Seed_Banana"), 28);
    EXPECT_EQ(item(0)->text_2->text, "28");
    EXPECT_EQ(shown("str_text_for_eat"), "100%");
    // Read before another frame passes, while the bar is still at its grown size.
    EXPECT_EQ(engine::GameObject::find("str_bar")->transform()->localScale().x, 1.5f);
    EXPECT_FALSE(earth_sql::SaveSqlOK) << "the feed goes out with the delayed write";
    play(1);
    EXPECT_TRUE(suck->activeSelf()) << "the creature eats";

    // Closed: the panel empties itself and goes.
    root->transform()->find("close")->gameObject()->getComponent<engine::Button>()->press();
    play(2);
    // The strip and the texts are cleared while the panel itself still exists; its removal is left
    // to the component checked last.
    EXPECT_EQ(engine::GameObject::find("fruit_drag")->transform()->childCount(), 0);
    EXPECT_EQ(shown("eat_count"), "0");
    EXPECT_EQ(shown("fruit_addition_info"), "");
    EXPECT_TRUE(root->getComponent<go_die_in_3ss>());
}

TEST_F(FirstFeedingPanel, AFullCreatureSaysSoOnBothLines) {
    // Satiety is full in both cases. Health of 80 still gets a line of gain, 0 % since no fruit
    // has been added, and 100 gets the line for full.
    struct Case {
        const char* hp;
        const char* line;
    } cases[] = {{"80", "體力已補滿\n增加0%血量"}, {"100", "體力已補滿\n血量已補滿"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        creature(50, "100", c.hp);
        // Without this the second pass would add its 40 bananas to those of the first.
        earth_sql::pubMemberHarvest.clear();
        belly("Seed_Banana", 40);
        elf_eat_manager* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        tap(0);
        play(1);
        EXPECT_EQ(shown("fruit_addition_info"), c.line);
        // Removed at once, so that the next pass finds its own panel by name and not this one.
        if (engine::GameObject* root = engine::GameObject::find("UI_elf_eat_main(Clone)")) eng.destroyImmediate(root);
    }
}

TEST_F(FirstFeedingPanel, WhileTheCreatureEatsTheSuctionDrawsItsRingsInAndTheGrownBarsSpringBack) {
    creature(50, "60", "90");
    belly("Seed_Banana", 40);
    elf_eat_manager* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tap(0);
    plus(*panel, 2);
    panel->go_feed_elf();
    play(20);
    auto* ring = engine::GameObject::find("ring_2")->getComponent<engine::ParticleSystem>();
    std::vector<engine::Particle> particles;
    const int n = ring->getParticles(particles);
    ASSERT_GT(n, 0) << "the outer ring sprays while the creature eats";
    float sum = 0;
    // The mean distance from the middle, taken over the first n entries, the number getParticles()
    // returned. The empty braces are the zero vector.
    for (int i = 0; i < n; ++i) sum += engine::Vector3::distance(particles[static_cast<std::size_t>(i)].position, {});
    // Sprayed over a disc of radius 120 and left to itself, the ring stays spread over it (about 54
    // from the middle on average); drawn in, it gathers in the middle.
    EXPECT_LT(sum / static_cast<float>(n), 40.0f);
    EXPECT_LT(engine::GameObject::find("str_bar")->transform()->localScale().x, 1.01f)
        << "a bar grown by the feed is back in the panel";
}

// 62.5 shows as 63 and 88.49 as 88. Rounding concerns the text alone: the bar is filled to the
// exact 0.625.
TEST_F(FirstFeedingPanel, ItsBarsShowWholeNumbersWithHalvesRoundedUp) {
    creature(50, "62.5", "88.49");
    belly("Seed_Banana", 40);
    ASSERT_NE(openPanel(), nullptr);
    EXPECT_EQ(shown("str_text_for_eat"), "63%");
    EXPECT_EQ(shown("hp_text_for_eat"), "88%");
    EXPECT_FLOAT_EQ(engine::GameObject::find("str_img_for_eat")->getComponent<engine::Image>()->fillAmount, 0.625f);
}

}  // namespace
}  // namespace creaturetest
