// The exchange of gold coins for farm coins on "ui/UI_coin": consent, the count's steps, taps
// and held repeats, its cap, and the totals worked from the balances at the moment of the
// exchange, which the server is asked for.
#include <climits>
#include <string>

#include "economy/ui_coin_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace {

using economytest::EconomyTest;

// The tests call the panel's own handlers in place of real touches, change the balances in the
// member record behind its back, and read the results from its labels, the message box and the
// recorded purchases.
class CoinExchangeTest : public EconomyTest {
protected:
    CoinExchangeTest() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_message_manager");
        engine::GameObject* box = engine::instantiate(*prefab);
        // The box gets its plain name, without the "(Clone)" that the panel's instance carries.
        // Refusals are read from its message_text, so it has to exist before any exchange is
        // tried.
        box->setName("ui_message_manager");
        hub = object("hub")->addComponent<animation_evnt>();
    }
    // The panel as the hub's add-farm-coin action opens it, slid in.
    ui_coin_manager* open(int gold, int farm) {
        // The balances go in before the panel opens, because its labels show the gold left from
        // the start.
        link.member.mbr_gold_coin = gold;
        link.member.mbr_farm_coin = farm;
        hub->UIAddCoin();
        frames(30);
        engine::GameObject* g = engine::GameObject::find("UI_coin(Clone)/ui_coin_manager");
        return g ? g->getComponent<ui_coin_manager>() : nullptr;
    }
    static std::string text(const char* path) {
        engine::GameObject* g = engine::GameObject::find(path);
        engine::Text* t = g ? g->getComponent<engine::Text>() : nullptr;
        // "(none)" keeps a missing label apart from one that is there but empty.
        return t ? t->text : "(none)";
    }
    static std::string message() { return text("message_text"); }
    static void clearMessage() { engine::GameObject::find("message_text")->getComponent<engine::Text>()->text.clear(); }
    static std::string count(ui_coin_manager* m) { return m->coin_count->text; }
    static void consent(ui_coin_manager* m) { m->Toggle_coin->setIsOn(true); }
    void type(ui_coin_manager* m, const std::string& n) {
        // Setting the text alone does not check it; ValueEditEnd() is what cuts the number to the
        // gold owned.
        m->coin_count->text = n;
        m->ValueEditEnd();
    }
    // A tap of plus: pressed and released within the second.
    void tapPlus(ui_coin_manager* m) {
        m->add_down_but();
        // Three frames are far below the one second after which a press repeats. The step itself
        // comes with the release, since a press held for less than a second leaves the count
        // unchanged.
        frames(3);
        m->add_up_but();
    }

    animation_evnt* hub = nullptr;
};

TEST_F(CoinExchangeTest, OpensWithTheGoldLeftAndRefusesWithoutConsentOrCount) {
    ui_coin_manager* m = open(0, 20);
    ASSERT_TRUE(m);
    EXPECT_EQ(text("UI_coin(Clone)/Image (1)/ui_coin_gold_text"), "還有 0 金幣");
    tapPlus(m);
    EXPECT_EQ(count(m), "0") << "no gold: plus leaves the count at 0";
    // The count is 0 here as well, yet the message is about consent, so consent is checked before
    // the count.
    m->check_Toggle();
    EXPECT_EQ(message(), "請勾選同意後，再點擊兌換鈕");
    clearMessage();
    consent(m);
    m->check_Toggle();
    EXPECT_EQ(message(), "兌換數量為 0");
    EXPECT_EQ(link.count("Purchase"), 0);
    EXPECT_EQ(link.member.mbr_farm_coin, 20);
}

TEST_F(CoinExchangeTest, ATapStepsOnceAndAHeldPressRepeatsAfterASecondUpToTheGold) {
    ui_coin_manager* m = open(100, 0);
    tapPlus(m);
    EXPECT_EQ(count(m), "1");
    // One gold coin buys 13 farm coins, and the gold label already takes off the coin chosen,
    // though nothing has been exchanged yet.
    EXPECT_EQ(text("UI_coin(Clone)/farm_coin_img/ui_coin_farm_text"), "可換 13 豆幣");
    EXPECT_EQ(text("UI_coin(Clone)/Image (1)/ui_coin_gold_text"), "還有 99 金幣");

    m->add_down_but();
    frames(59);
    EXPECT_EQ(count(m), "1") << "nothing during the first second";
    frames(61);
    // The tap before already made the count 1, so that step is taken off. A repeat every 0.03 s is
    // 1.8 frames long; if each waits for a whole frame it takes two, giving about 30 steps in 60
    // frames.
    const int held = std::stoi(count(m)) - 1;
    EXPECT_GE(held, 28) << "about one step every 0.03 s in the second second";
    EXPECT_LE(held, 32);
    m->add_up_but();
    EXPECT_EQ(std::stoi(count(m)), held + 1) << "a long press makes no step on release";

    m->red_down_but();
    frames(3);
    m->red_up_but();
    EXPECT_EQ(std::stoi(count(m)), held);

    // The gold falls below the count while the panel is open. Holding plus must then bring the
    // count down to 5, so the cap comes from the present balance and not from the one at opening.
    link.member.mbr_gold_coin = 5;
    m->add_down_but();
    frames(180);
    m->add_up_but();
    EXPECT_EQ(count(m), "5") << "held, the count stops at the gold owned now";
    type(m, "900");
    EXPECT_EQ(count(m), "5") << "typed, it is cut to the gold";
    m->red_down_but();
    // Four seconds leave about three of repeating, many more steps than the five needed to reach
    // 0.
    frames(240);
    EXPECT_EQ(count(m), "0") << "and never goes below 0";
}

TEST_F(CoinExchangeTest, TheExchangeWorksFromTheBalancesAtThatMoment) {
    struct Case {
        const char* what;
        int gold, farm;            // when the panel opens
        int goldLater, farmLater;  // changed elsewhere while it is open
        const char* n;
        int goldAfter, farmAfter;
        const char* message;  // empty: exchanged
    };
    // At 13 farm coins for one gold, 7 gold on top of 5 farm coins give 5 + 91 = 96. In the last
    // row 2 gold would add 26 where there is room for 20, so the exchange is refused and both
    // balances stay.
    const Case cases[] = {
        {"7 gold with 5 farm coins", 10, 5, 10, 5, "7", 3, 96, ""},
        {"all the gold", 7, 0, 7, 0, "7", 0, 91, ""},
        {"farm coins won while open are kept", 10, 5, 10, 100, "1", 9, 113, ""},
        {"gold spent elsewhere: more than is left", 10, 5, 4, 5, "8", 4, 5, "金幣不足"},
        {"farm coins would pass the 32-bit limit", 10, INT_MAX - 20, 10, INT_MAX - 20, "2", 10, INT_MAX - 20,
         "豆幣已達上限"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_coin_manager* m = open(c.gold, c.farm);
        ASSERT_TRUE(m);
        // Typed while the opening balance still holds, so 8 is accepted against 10 gold. The
        // balances change afterwards, and it is check_Toggle() that has to notice.
        type(m, c.n);
        link.member.mbr_gold_coin = c.goldLater;
        link.member.mbr_farm_coin = c.farmLater;
        consent(m);
        // The box is shared by all cases, so an old refusal would otherwise be read as this case's
        // message.
        clearMessage();
        const int uploads = link.count("Purchase");
        const int depth = save_last_ui::lv;
        m->check_Toggle();
        EXPECT_EQ(link.member.mbr_gold_coin, c.goldAfter);
        EXPECT_EQ(link.member.mbr_farm_coin, c.farmAfter);
        EXPECT_EQ(message(), c.message);
        auto* slide = m->lerp_Move.get();
        if (*c.message) {
            EXPECT_EQ(link.count("Purchase"), uploads);
            EXPECT_TRUE(slide->go_move) << "a refusal leaves the panel open";
            // This holds for the case where gold was spent elsewhere: the refused 8 becomes 4, a
            // number that can be exchanged.
            if (c.goldLater < c.gold) {
                EXPECT_EQ(count(m), std::to_string(c.goldLater)) << "cut to the gold left";
            }
        } else {
            // An assertion that stops the test, because the next line reads the last purchase and
            // needs one to exist.
            ASSERT_EQ(link.count("Purchase"), uploads + 1) << "the server is asked at once";
            const Member_Purchase& asked = link.purchases.back();
            EXPECT_EQ(asked.mp_kind, Member_Purchase::Exchange);
            EXPECT_EQ(asked.mp_unit, 1);
            EXPECT_EQ(asked.mp_cost, std::stoi(c.n));
            EXPECT_EQ(asked.mp_count, 13 * std::stoi(c.n));
            EXPECT_EQ(count(m), "0");
            EXPECT_FALSE(m->Toggle_coin->isOn) << "the consent is cleared";
            EXPECT_EQ(text("UI_coin(Clone)/farm_coin_img/ui_coin_farm_text"), "可換 0 豆幣");
            EXPECT_EQ(text("UI_coin(Clone)/Image (1)/ui_coin_gold_text"),
                      "還有 " + std::to_string(c.goldAfter) + " 金幣");
            // No frame has run since the exchange, so the panel must be back at its starting place
            // without sliding, and one level must be gone from the count of open panels.
            EXPECT_FALSE(slide->go_move) << "the panel closes at once";
            EXPECT_EQ(slide->transform()->localPosition(), slide->o_localpos);
            EXPECT_EQ(save_last_ui::lv, depth - 1);
        }
        // The next case opens a panel of the same name, so this one is removed and a frame is run
        // before the lookup.
        engine::destroy(slide->gameObject());
        frames(1);
    }
}

TEST_F(CoinExchangeTest, AnExchangeBurstsElevenCoinsAndRollsTheFarmCoinsUp) {
    ui_coin_manager* m = open(200, 5);
    type(m, "150");
    consent(m);
    m->check_Toggle();
    int coins = 0;
    for (engine::Transform* child : mainCanvas->transform()->children())
        coins += child->gameObject()->name() == "farm_coin(Clone)";
    EXPECT_EQ(coins, 11);
    // The shown number still has the old balance, since the roll begins with the next frame.
    EXPECT_EQ(m->old_farm_coin, 5);
    std::vector<int> rolled;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        rolled.push_back(m->old_farm_coin);
    }
    EXPECT_EQ(rolled, (std::vector<int>{1116, 1227, 1338, 1449})) << "1950 farm coins: 1111, then 111 a frame";
    // From 1449 the gap is 506: four frames of 111, five of 11 and seven of 1 reach 1955, 16 in
    // all, so 20 frames are enough.
    frames(20);
    EXPECT_EQ(m->old_farm_coin, 1955);
    EXPECT_FALSE(m->st_update) << "the roll stops at the balance";
}

}  // namespace
