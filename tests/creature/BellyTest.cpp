// The belly store of "tpe_1": the full-belly pop-up once per scene, the notice inside the stage
// that follows the belly, and the expansion panel's count, preview, consent, price and uploads.
#include <gtest/gtest.h>

#include <string>

#include "FeedingFixture.h"
#include "creature/BellyCheck.h"
#include "creature/UI_BellyExpand.h"
#include "creature/UI_BellyOverSize.h"
#include "engine/ui/Toggle.h"
#include "model/Member_DataInfo.h"

namespace creaturetest {
namespace {

class Belly : public Feeding {
protected:
    Belly() {
        mascot().mm_capacity = 300;
        belly("Seed_Banana", 280);
        belly("Seed_Guava", 50);
        earth_sql::pubMemberHarvest.back().mh_dead = 1;  // a dead creature's fruit do not count
    }
    static int popups() {
        int n = 0;
        for (engine::Transform* child : engine::GameObject::find("main_canvas")->transform()->children())
            if (child->gameObject()->name() == "UI_BellyOverSize(Clone)" && child->gameObject()->activeSelf()) ++n;
        return n;
    }
    static engine::GameObject* popup() { return engine::GameObject::find("UI_BellyOverSize(Clone)"); }
    // The expansion panel opened from the stage's belly button.
    UI_BellyExpand* expansion(int gold) {
        HubContext::member().mbr_gold_coin = gold;
        openTab();
        NuruStage_manager::NewSript->CallAddBellyUI();
        play(2);
        engine::GameObject* g = engine::GameObject::find("UI_BellyExpand_Ver002(Clone)");
        return g ? g->getComponent<UI_BellyExpand>() : nullptr;
    }
    static std::string coins(UI_BellyExpand& panel) { return panel.coin_Count->text; }
};

TEST_F(Belly, TheFullBellyPopUpShowsOncePerScene) {
    load();
    play(5);
    EXPECT_EQ(popups(), 0) << "280 living fruit in 300: space left";
    ASSERT_TRUE(earth_sql_creature::BellyHaveSpace());
    earth_sql_creature::update_belly("Seed_Banana", 50);
    EXPECT_EQ(earth_sql_creature::living_fruit_count("Small_Banana"), 330) << "taken in whole";
    play(2);
    ASSERT_EQ(popups(), 1);
    EXPECT_EQ(popup()->getComponent<UI_BellyOverSize>()->Hand->name(), "Hand");
    popup()->getComponent<UI_BellyOverSize>()->Close();
    play(2);
    EXPECT_FALSE(engine::GameObject::find("Hand"));
    play(120);
    EXPECT_FALSE(popup()) << "closed, it removes itself";
    // Emptied and full again: no second pop-up in this scene; a test request shows one more.
    earth_sql::pubMemberHarvest.front().mh_count = 0;
    play(2);
    earth_sql_creature::update_belly("Seed_Banana", 400);
    play(5);
    EXPECT_EQ(popups(), 0);
    engine::GameObject::find("BellyCheck")->getComponent<BellyCheck>()->test = true;
    play(2);
    EXPECT_EQ(popups(), 1);
}

TEST_F(Belly, TheStageNoticeShowsWhileTheBellyIsFullAndGoesWhenFeedingMakesSpace) {
    earth_sql::pubMemberHarvest.front().mh_count = 300;
    creature(50, "50", "50");
    elf_eat_managerV2* tab = openTab();
    ASSERT_TRUE(tab);
    engine::GameObject* notice = engine::GameObject::find("find_nubuV2(Clone)/UI_BellyOverSize");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_TRUE(notice->getComponent<UI_BellyOverSize>()->Hand->activeSelf());
    select(*tab, 0);
    taps(*tab, 1);
    tab->go_feed_elf();
    play(2);
    EXPECT_FALSE(notice->activeSelf());
    // The expand button of the notice opens the expansion and closes the notice.
    notice->setActive(true);
    notice->getComponent<UI_BellyOverSize>()->OpenBellySize();
    play(2);
    EXPECT_TRUE(engine::GameObject::find("UI_BellyExpand_Ver002(Clone)"));
}

TEST_F(Belly, TheExpansionPreviewsAndSpendsGoldForCapacityWithConsent) {
    UI_BellyExpand* panel = expansion(3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GoldInfo->text, "還有 3 金幣");
    EXPECT_EQ(panel->ChangeInfo->text, "肚倉容量 300");
    for (int i = 0; i < 5; ++i) panel->AddCoin();
    EXPECT_EQ(coins(*panel), "3") << "no more than the gold owned";
    EXPECT_EQ(panel->ChangeInfo->text, "肚倉容量 300 + <color=#83FF00>300</color>");
    const int members = link.member, mascots = link.mascot;
    panel->ChangeToBelly();
    EXPECT_EQ(message(), "請勾選同意後，再點擊兌換鈕");
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 3);
    panel->Toggle->setIsOn(true);
    panel->ChangeToBelly();
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 0);
    EXPECT_EQ(mascot().mm_capacity, 600);
    EXPECT_EQ(link.member, members + 1);
    EXPECT_EQ(link.mascot, mascots + 1);
    EXPECT_EQ(coins(*panel), "0");
    EXPECT_EQ(panel->GoldInfo->text, "還有 0 金幣");
    EXPECT_EQ(panel->ChangeInfo->text, "肚倉容量 600");

    // With no gold left, + does nothing, typing stops at 0 and the exchange answers the zero count.
    panel->AddCoin();
    play(1);
    panel->coin_Count->setText("5");
    play(1);
    EXPECT_EQ(coins(*panel), "0");
    panel->ChangeToBelly();
    EXPECT_EQ(message(), "兌換數量為 0");
    EXPECT_EQ(mascot().mm_capacity, 600);
}

TEST_F(Belly, HoldingPlusStepsEveryThreeHundredthsAfterASecondAndGoldSpentElsewhereIsRefused) {
    UI_BellyExpand* panel = expansion(100);
    ASSERT_TRUE(panel);
    panel->AddTouch();
    play(58);
    EXPECT_EQ(coins(*panel), "0");
    play(62);
    panel->AddUp();
    const int held = std::stoi(coins(*panel));
    EXPECT_GE(held, 30) << "about 33 steps in the second second";
    EXPECT_LE(held, 34);
    panel->AddTouch();
    play(600);
    panel->AddUp();
    EXPECT_EQ(coins(*panel), "100") << "never above the gold";
    // The gold falls while the panel is open: the exchange is refused, nothing is spent.
    HubContext::member().mbr_gold_coin = 40;
    panel->Toggle->setIsOn(true);
    const int members = link.member;
    panel->ChangeToBelly();
    EXPECT_EQ(message(), "金幣不足");
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 40);
    EXPECT_EQ(mascot().mm_capacity, 300);
    EXPECT_EQ(link.member, members);
    EXPECT_EQ(coins(*panel), "40");
    // A capacity that cannot grow further in 32 bits is refused too.
    mascot().mm_capacity = INT32_MAX - 100;
    panel->ChangeToBelly();
    EXPECT_EQ(message(), "肚倉容量已達上限");
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 40);
}

}  // namespace
}  // namespace creaturetest
