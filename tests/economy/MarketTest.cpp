// The fruit market and its sale dialog over their prefabs: prices from the catalogue, rows by
// stock, the hourly catalogue refresh behind the overlay (with its time-out and the refresh
// remembered only on success), the dialog's floor of 10, its stepped hold-repeat, and a sale
// that confirms once against the live store row.
#include <string>
#include <vector>

#include "economy/NusumExchange.h"
#include "economy/SellFruitMessage.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/SeedData.h"
#include "model/Sys_Seed.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using economytest::EconomyTest;
using rulestest::seedRow;

Sys_Seed priced(const char* id, const char* code, const char* name, int price, int fruit, int grow, const char* odds,
                const char* oldOdds = "1") {
    Sys_Seed s = seedRow(id, code, name, grow);
    s.ss_price = price;
    s.ss_harvest_count = fruit;
    Decimal::parse(odds, s.ss_odds);
    Decimal::parse(oldOdds, s.ss_old_odds);
    return s;
}

Member_Harvest fruit(const std::string& code, int count, int dead = 0) {
    Member_Harvest h;
    h.mh_code = code;
    h.mh_count = count;
    h.mh_dead = dead;
    return h;
}

class MarketTest : public EconomyTest {
protected:
    MarketTest() {
        catalogue({priced("11111111-0000-0000-0000-000000000001", "Seed_Watermelon", "西瓜", 30, 5, 120, "1.5"),
                   priced("11111111-0000-0000-0000-000000000002", "Seed_Tomato", "番茄", 30, 5, 30, "1"),
                   priced("11111111-0000-0000-0000-000000000003", "Seed_Mango", "芒果", 40, 0, 60, "2"),
                   priced("11111111-0000-0000-0000-000000000004", "Seed_Banana", "香蕉", 20, 4, 60, "1")});
        earth_sql::pubMemberHarvest = {fruit("Small_Tomato", 4), fruit("Small_Watermelon", 10),
                                       fruit("Small_Banana", 7, 1), fruit("Small_Banana", 30),
                                       fruit("Small_Mango", 50)};
        stall = object("stall");
        stall->addComponent<lerp_move_ani_public>();
    }

    NusumExchange* openMarket() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/NusumExchange");
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        engine::GameObject* g = engine::instantiate(*prefab, stall->transform());
        frames(1);
        return g->getComponent<NusumExchange>();
    }
    static SeedData* row(const std::string& code) {
        engine::GameObject* g = engine::GameObject::find(code + NusumExchange::kRowSuffix);
        return g ? g->getComponent<SeedData>() : nullptr;
    }
    static bool overlay() { return engine::GameObject::find(earth_sql::kOverlayObject) != nullptr; }
    static std::string lastRefresh() { return earth_sql::LoadLoacalInfo().CheckSysSeedUpdate; }
    // The hub's handler of the refreshed catalogue's report.
    void refreshed(Enum_EventStatus status = Enum_EventStatus::Success) {
        earth_sql_link::OnQelEvent(Enum_QelEvent::UpdateSysSeed, status, std::string());
        frames(1);
    }
    void closeMarket(NusumExchange* market) {
        market->gameObject()->engine()->destroy(market->gameObject());
        frames(1);
    }
    SellFruitMessage* sellFrom(const std::string& code) {
        SeedData* r = row(code);
        EXPECT_TRUE(r);
        if (!r) return nullptr;
        r->SellButton();
        frames(1);
        engine::GameObject* g = engine::GameObject::find("SellFruitMessage_v2(Clone)");
        return g ? g->getComponent<SellFruitMessage>() : nullptr;
    }
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static void type(SellFruitMessage* d, const std::string& value) {
        d->InputCount->setTextWithoutNotify(value);
        d->CountChange();
    }

    engine::GameObject* stall = nullptr;
};

TEST_F(MarketTest, PricesFollowTheOddsAndTheGrowHours) {
    struct Case {
        int price, fruit, grow;
        const char* odds;
        float realPrice, cost;
    } cases[] = {
        {30, 5, 120, "1.5", 3.9f, 7.8f},  // 0.6 + 2 hours
        {30, 5, 59, "1", 0.6f, 1.8f},     // under an hour: no hourly addition
        {30, 5, 60, "1", 1.6f, 4.8f},     // an hour: +1
        {30, 0, 120, "2", 0, 0},          // no fruit per harvest: no price
    };
    for (const Case& c : cases) {
        const Sys_Seed s =
            priced("11111111-0000-0000-0000-000000000009", "Seed_X", "X", c.price, c.fruit, c.grow, c.odds);
        const float one = NusumExchange::oneFruit(s);
        EXPECT_NEAR(NusumExchange::RealPrice(one, s), c.realPrice, 1e-4) << c.grow << " " << c.fruit;
        EXPECT_NEAR(NusumExchange::CostPrice(one, s), c.cost, 1e-4) << c.grow << " " << c.fruit;
    }
}

TEST_F(MarketTest, RowsAreSortedByStockAndOnlyTenOrMoreCanBeSold) {
    NusumExchange* market = openMarket();
    refreshed();
    ASSERT_TRUE(market && market->OneShot);
    const engine::Transform* club = market->SeedClub->transform();
    std::vector<std::string> order;
    for (int i = 0; i < club->childCount(); ++i)
        if (club->child(i)->gameObject()->activeSelf()) order.push_back(club->child(i)->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Seed_Mango_transaction", "Seed_Banana_transaction",
                                               "Seed_Watermelon_transaction", "Seed_Tomato_transaction"}));
    // The dead banana row is not stock; the living one is.
    EXPECT_EQ(row("Seed_Banana")->count, 30);
    SeedData* melon = row("Seed_Watermelon");
    EXPECT_EQ(text(melon->Name), "努西瓜");
    EXPECT_EQ(text(melon->Price), "3.9豆幣");
    EXPECT_EQ(text(melon->Count), "10 顆");
    EXPECT_FLOAT_EQ(melon->transform()->localPosition().y,
                    row("Seed_Mango")->transform()->localPosition().y - 2 * market->Spacing);
    EXPECT_TRUE(melon->ButtonImg->activeSelf());
    frames(1);
    EXPECT_FALSE(row("Seed_Tomato")->ButtonImg->activeSelf());
    // 50 mangoes, but a seed without fruit per harvest has no price and cannot be sold.
    EXPECT_FLOAT_EQ(row("Seed_Mango")->price, 0);
    EXPECT_FALSE(row("Seed_Mango")->ButtonImg->activeSelf());
}

TEST_F(MarketTest, TheCatalogueIsRefreshedOncePerClockHourAndRememberedOnlyOnSuccess) {
    struct Case {
        const char* last;
        int h, m;
        bool due;
    } rules[] = {{"unreadable", 8, 0, true}, {nullptr, 8, 30, false}, {nullptr, 9, 0, true}};
    for (const Case& c : rules) {
        const std::string last = c.last ? c.last : LocalInfo::timeText(DateTime(2024, 5, 1, 8, 10));
        EXPECT_EQ(NusumExchange::refreshDue(last, DateTime(2024, 5, 1, c.h, c.m)), c.due) << c.h << ":" << c.m;
    }
    EXPECT_TRUE(
        NusumExchange::refreshDue(LocalInfo::timeText(DateTime(2024, 4, 30, 23, 0)), DateTime(2024, 5, 1, 0, 5)));

    NusumExchange* market = openMarket();
    EXPECT_TRUE(market->NeedWait);
    EXPECT_TRUE(overlay());
    EXPECT_FALSE(market->OneShot);
    refreshed();
    EXPECT_TRUE(market->OneShot);
    EXPECT_EQ(lastRefresh(), LocalInfo::timeText(now()));
    closeMarket(market);

    advance(20 * 60);  // 08:20, same hour
    market = openMarket();
    EXPECT_FALSE(market->NeedWait);
    EXPECT_TRUE(market->OneShot);
    closeMarket(market);

    advance(45 * 60);  // 09:05: due again, and the refresh fails
    const std::string before = lastRefresh();
    market = openMarket();
    EXPECT_TRUE(market->NeedWait);
    frames(60 * 4);
    EXPECT_TRUE(overlay());
    EXPECT_FALSE(market->OneShot);
    frames(60 * 2);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(market->NeedWait);
    EXPECT_TRUE(market->OneShot);
    EXPECT_TRUE(row("Seed_Watermelon"));
    EXPECT_EQ(lastRefresh(), before);
    closeMarket(market);
    market = openMarket();
    EXPECT_TRUE(market->NeedWait);
}

TEST_F(MarketTest, TheDialogKeepsTheCountBetweenTenAndTheStock) {
    openMarket();
    refreshed();
    SellFruitMessage* d = sellFrom("Seed_Banana");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->count(), 10);
    EXPECT_EQ(text(d->ChName), "努香蕉");
    EXPECT_EQ(text(d->TotalCount), "30 顆");
    frames(1);
    EXPECT_EQ(text(d->TotalPrice), "獲得 15 豆");  // 1.5 per banana (0.5 + 1 hour)

    type(d, "5");  // pauses the totals
    EXPECT_TRUE(d->OnEdit);
    frames(1);
    EXPECT_EQ(text(d->TotalPrice), "獲得 15 豆");
    d->least10Count();
    EXPECT_EQ(d->InputCount->text, "10");
    type(d, "45");
    EXPECT_EQ(d->count(), 30);
    type(d, "99999999999999999999");
    EXPECT_EQ(d->count(), 30);
    frames(1);
    EXPECT_EQ(text(d->TotalPrice), "獲得 45 豆");
    EXPECT_EQ(text(d->Profitl), "損失 90");

    // Taps step once, never past the stock nor below 10.
    d->AddcountDown();
    d->AddCountUp();
    EXPECT_EQ(d->count(), 30);
    d->least10Count();
    type(d, "11");
    d->ReduceCountDown();
    d->ReduceCountUp();
    d->ReduceCountDown();
    d->ReduceCountUp();
    EXPECT_EQ(d->count(), 10);
}

TEST_F(MarketTest, HoldingPlusRepeatsInGrowingStepsUpToTheStock) {
    earth_sql::pubMemberHarvest = {fruit("Small_Watermelon", 50000)};
    openMarket();
    refreshed();
    SellFruitMessage* d = sellFrom("Seed_Watermelon");
    ASSERT_TRUE(d);
    d->AddcountDown();
    std::vector<int> steps;
    std::vector<float> times;
    const float start = static_cast<float>(engine::Time::time());
    int last = d->count();
    for (int f = 0; f < 60 * 25; ++f) {
        frames(1);
        const int c = d->count();
        if (c != last) {
            if (steps.empty() || steps.back() != c - last) steps.push_back(c - last);
            if (times.size() < 3) times.push_back(static_cast<float>(engine::Time::time()) - start);
            last = c;
        }
    }
    d->AddCountUp();
    EXPECT_EQ(d->count(), 50000);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 4), (std::vector<int>{1, 11, 111, 1111}));
    // The first repeat after a second of holding, the second a second later, then every 0.05 s.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 1.0, 0.05);
    EXPECT_NEAR(times[1], 2.0, 0.05);
    EXPECT_NEAR(times[2] - times[1], 0.05, 0.02);
}

TEST_F(MarketTest, ASaleConfirmsOnceAgainstTheLiveStockAndPaysCountTimesPrice) {
    link.member.mbr_farm_coin = 100;
    openMarket();
    refreshed();
    SellFruitMessage* d = sellFrom("Seed_Watermelon");
    ASSERT_TRUE(d);
    frames(1);
    EXPECT_EQ(text(d->TotalPrice), "獲得 39 豆");
    EXPECT_EQ(text(d->Profitl), "損失 39");
    link.calls.clear();
    d->ConfirmSell();
    d->ConfirmSell();
    EXPECT_EQ(link.member.mbr_farm_coin, 139);
    EXPECT_EQ(earth_sql::pubMemberHarvest[1].mh_count, 0);
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Harvest", "Purchase"}));
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_kind, Member_Purchase::Sale);
    EXPECT_EQ(link.purchases[0].mp_code, "Seed_Watermelon");
    EXPECT_EQ(link.purchases[0].mp_count, 10);
    EXPECT_EQ(link.purchases[0].mp_stock, earth_sql::pubMemberHarvest[1].gu_id);
    EXPECT_EQ(text(row("Seed_Watermelon")->Count), "0 顆");
    frames(1);
    EXPECT_FALSE(row("Seed_Watermelon")->ButtonImg->activeSelf());
    frames(120);
    EXPECT_FALSE(engine::GameObject::find("SellFruitMessage_v2(Clone)"));

    // A dialog opened on a stock that has since been eaten sells nothing.
    SellFruitMessage* banana = sellFrom("Seed_Banana");
    ASSERT_TRUE(banana);
    earth_sql::pubMemberHarvest[3].mh_count = 9;
    link.calls.clear();
    banana->ConfirmSell();
    EXPECT_TRUE(link.calls.empty());
    EXPECT_EQ(link.member.mbr_farm_coin, 139);
    EXPECT_EQ(earth_sql::pubMemberHarvest[3].mh_count, 9);
}

}  // namespace
