// Feeding the creature from the stage of "tpe_1": the feed formula, the need counts, the count
// controls (taps, hold-repeat, typing), the refusals, and the eating sequence with its guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedingFixture.h"
#include "creature/EatAni.h"
#include "creature/NuruStage_manager.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/move_to_elf_eat.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/s_elf_touch.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/fruit_touch.h"
#include "model/Member_Harvest.h"
#include "model/QelShare.h"
#include "state/FloatText.h"
#include "state/Unlinked.h"
#include "state/earth_sql_upload.h"
#include "ui/InputField_V001_public.h"
#include "ui/ui_message_manager.h"

namespace creaturetest {
namespace {

TEST(FeedFormula, NeedsAndGainsOverATable) {
    struct Case {
        int vit, feedValue;
        float s, h;
        int needStr, needHp, count;
        int satiety, health, intimacy;
    } cases[] = {
        // 5 a fruit: 9 fill satiety (W(8.5)), 21 more fill health; satiety fed alone gives
        // health W(89.5) = 90, unchanged, and one intimacy point per whole 10 of satiety.
        {50, 10, 60, 90, 9, 21, 9, 100, 90, 4},
        // Three beyond satiety: H = 1.5, health 91; k = 1 gives no health bonus.
        {50, 10, 60, 90, 9, 21, 12, 100, 91, 4},
        // The whole need: health capped at 100, 7 points from satiety 72, 6 from health 31.
        {80, 15, 30, 70, 6, 26, 32, 100, 100, 13},
        // Health with a fraction and no health gain: W(78.8).
        {50, 10, 60, 79.3f, 9, 42, 2, 70, 79, 1},
        // Satiety full: the health line alone, too little to show (W(89.75) = 90), then enough.
        {50, 1, 100, 90, 0, 201, 5, 100, 90, 0},
        {50, 1, 100, 90, 0, 201, 20, 100, 91, 0},
        // A health gain of 5 or more adds a point per whole 5.
        {50, 10, 100, 50, 0, 101, 100, 100, 100, 10},
        // Nothing feeds when the fruit or the creature gives nothing: no needs at all.
        {0, 10, 60, 90, 0, 0, 5, 60, 90, 0},
        {50, 0, 60, 90, 0, 0, 5, 60, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vit) + "/" + std::to_string(c.feedValue) + " x" + std::to_string(c.count));
        const auto n = elf_eat_managerV2::needs(c.vit, c.feedValue, c.s, c.h);
        EXPECT_EQ(n.str, c.needStr);
        EXPECT_EQ(n.hp, c.needHp);
        const auto f = elf_eat_managerV2::feed(c.vit, c.feedValue, n, c.s, c.h, c.count);
        if (c.vit > 0 && c.feedValue > 0) {
            EXPECT_EQ(f.satiety, c.satiety);
            EXPECT_EQ(f.health, c.health);
        }
        EXPECT_EQ(f.intimacy, c.intimacy);
    }
}

TEST_F(Feeding, TheTabBuildsTheStripOfLivingFruitAndNeedsASelection) {
    creature(50, "60", "90");
    belly("Seed_Banana", 40);
    belly("Seed_Watermelon", 0);
    belly("Seed_Guava", 3);
    earth_sql::pubMemberHarvest.back().mh_dead = 1;
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->getFruit, 1) << "only living fruit with a count";
    EXPECT_EQ(hint(*tab), "請點擊上方水果");
    taps(*tab, 3);
    EXPECT_EQ(field(*tab), "0") << "no fruit selected: the count stays 0";
    select(*tab, 0);
    EXPECT_EQ(tab->fruitName, "香蕉");
    EXPECT_EQ(tab->get_fruit_count, 40);
    EXPECT_EQ(tab->max_count_str, 9);
    EXPECT_EQ(tab->max_count_hp, 21);
    EXPECT_EQ(tab->Max_feed_count, 30);
    EXPECT_EQ(tab->InputField_V001->Max_Count, 30);
    taps(*tab, 4);
    EXPECT_EQ(hint(*tab), "+20%體力");
    taps(*tab, 6);
    EXPECT_EQ(field(*tab), "10");
    EXPECT_EQ(hint(*tab), "+40%體力\n+0%血量") << "beyond satiety: the missing satiety and the health line";
    taps(*tab, 30);
    EXPECT_EQ(field(*tab), "30") << "clamped to the need";
    EXPECT_EQ(hint(*tab), "+40%體力\n+10%血量");
    tab->fruit_reduce();
    play(1);
    EXPECT_EQ(field(*tab), "29");
    for (int i = 0; i < 40; ++i) tab->fruit_reduce();
    play(1);
    EXPECT_EQ(field(*tab), "0");
    EXPECT_EQ(hint(*tab), "請點擊上方水果");
}

TEST_F(Feeding, FeedsByTapsRaiseSatietyHealthAndIntimacyAndTakeFromTheLiveRow) {
    creature(50, "60", "90");
    belly("Seed_Banana", 40);
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    select(*tab, 0);
    // Fruit given back while the stage is open count too.
    earth_sql::pubMemberHarvest.front().mh_count += 5;
    taps(*tab, 12);
    const int before = link.mascot;
    tab->go_feed_elf();
    EXPECT_EQ(satiety(), 100);
    EXPECT_EQ(health(), 91);
    EXPECT_FLOAT_EQ(intimacy(), 54);
    EXPECT_EQ(link.mascot, before + 1) << "the intimacy is uploaded at once";
    EXPECT_EQ(living("Seed_Banana"), 33);
    EXPECT_EQ(entry(*tab, 0)->text_2->text, "33");
    EXPECT_FALSE(earth_sql::SaveSqlOK) << "the delayed write is marked";
    EXPECT_EQ(NuruStage_manager::NewSript->intimae, 54) << "the stage heart follows";
    play(1);
    EXPECT_EQ(tab->max_count_str, 0);
    EXPECT_EQ(tab->max_count_hp, 19);
}

TEST_F(Feeding, HoldingPlusGivesWhatTapsGive) {
    creature(80, "30", "70");
    belly("Seed_Watermelon", 50);
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    select(*tab, 0);
    EXPECT_EQ(tab->Max_feed_count, 32);
    tab->fruit_add_down();
    play(30);
    EXPECT_EQ(field(*tab), "0") << "no repeat in the first second";
    play(150);
    tab->fruit_add_up();
    play(1);
    // About 40 steps in the two seconds after the first, clamped by the need of 32.
    EXPECT_EQ(field(*tab), "32");
    tab->fruit_reduce_down();
    play(60 + 12);
    tab->fruit_reduce_up();
    const int held = std::stoi(field(*tab));
    EXPECT_GE(held, 32 - 6) << "one step a 0.05 s after the first second";
    EXPECT_LE(held, 32 - 3);
    // Typing: the field's own clamp keeps it at the need, the edit refreshes the gain.
    tab->eat_count->setText("99");
    play(1);
    EXPECT_EQ(field(*tab), "32");
    tab->go_feed_elf();
    EXPECT_EQ(satiety(), 100);
    EXPECT_EQ(health(), 100);
    EXPECT_FLOAT_EQ(intimacy(), 63);
    EXPECT_EQ(living("Seed_Watermelon"), 18);
    play(1);
    EXPECT_EQ(tab->Max_feed_count, 0);
    EXPECT_EQ(field(*tab), "0") << "with both values full the count is forced to 0";
    EXPECT_EQ(hint(*tab), "請點擊上方水果");
}

TEST_F(Feeding, RefusalsChangeNothing) {
    creature(50, "100", "90");
    belly("Seed_Banana", 40);
    belly("Seed_Tomato", 40);
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    select(*tab, 0);
    EXPECT_EQ(tab->max_count_str, 0);
    tab->eat_count->setText("0");
    tab->go_feed_elf();
    EXPECT_EQ(message(), "餵食數量為0");

    // Five fruit that raise health by 0.25 only: "數量不夠" held for 2 s, nothing eaten.
    Member_Mascot& m = mascot();
    m.mm_vit = 5;  // a fruit of 10 now gives 0.05 health
    tab->GetNuruInfo();
    tab->get_max_count_feed();
    tab->eat_count->setText("5");
    play(1);
    tab->go_feed_elf();
    EXPECT_EQ(hint(*tab), "數量不夠");
    play(60);
    EXPECT_EQ(hint(*tab), "數量不夠") << "held for 2 s";
    play(70);
    EXPECT_NE(hint(*tab), "數量不夠");
    EXPECT_EQ(living("Seed_Banana"), 40);
    EXPECT_EQ(health(), 90);

    // More than the live row holds (fruit spent elsewhere meanwhile): nothing happens.
    m.mm_vit = 50;
    tab->GetNuruInfo();
    tab->get_max_count_feed();
    tab->eat_count->setText("30");
    play(1);
    earth_sql::pubMemberHarvest.front().mh_count = 10;
    tab->go_feed_elf();
    EXPECT_EQ(living("Seed_Banana"), 10);
    EXPECT_EQ(health(), 90);

    tab->eat_count->setText("5");
    play(1);
    m.mm_dead_time = HubContext::now();
    tab->go_feed_elf();
    EXPECT_EQ(message(), "無法使用\n努嚕已死亡");
    m.mm_dead_time = QelShare::DefaultTime;
    engine::GameObject::find("elf_v7_3d")->getComponent<nubu_go_out_manager>()->HaveMission_ = true;
    tab->go_feed_elf();
    EXPECT_EQ(message(), "無法使用\n努嚕外出中");
    EXPECT_EQ(living("Seed_Banana"), 10);
    EXPECT_EQ(health(), 90);
}

TEST_F(Feeding, TheEatingSequenceFliesAtMostTwentyFruitAndItsPoseGivesThePictureBack) {
    creature(50, "0", "0");
    belly("Seed_Banana", 40);
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    select(*tab, 0);
    tab->eat_count->setText("35");
    play(1);
    ASSERT_EQ(field(*tab), "35");
    tab->go_feed_elf();
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    EXPECT_TRUE(engine::GameObject::find("EatAni"));
    EXPECT_FALSE(stage->find_nubu_boss->enabled());
    play(40);
    EXPECT_EQ(tab->apear_pos->transform()->childCount(), 20);
    EXPECT_EQ(tab->apear_pos->transform()->child(0)->gameObject()->getComponent<engine::SpriteRenderer>()->sprite->path,
              "fruit_false/Seed_Banana");
    // A second feed ends the running pose and starts its own.
    engine::GameObject* first = engine::GameObject::find("EatAni");
    tab->eat_count->setText("3");
    play(1);
    tab->go_feed_elf();
    play(1);
    EXPECT_NE(engine::GameObject::find("EatAni"), first);
    play(300);
    EXPECT_EQ(tab->apear_pos->transform()->childCount(), 0) << "every fruit reached the mouth and went";
    play(60);
    EXPECT_FALSE(engine::GameObject::find("EatAni"));
    EXPECT_TRUE(stage->find_nubu_boss->enabled());
}

}  // namespace
}  // namespace creaturetest
