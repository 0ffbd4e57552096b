// The winter night's bats on the farm scene "tpe_1", made by the scene's seasonal maker from its
// bat template with the device clock inside the event: they flutter, a tap pays a farm coin
// from the day's budget, and once that budget is spent no more bats come.
#include <gtest/gtest.h>

#include "app/LinkLayers.h"
#include "economy/bat.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tests/minigames/SeasonalFixture.h"

namespace {

const DateTime kWinterNight(2020, 12, 20, 22, 0);

class BatNightTest : public seasontest::SeasonalTest {
protected:
    BatNightTest() { app::linkLayers(); }
    std::vector<bat*> bats() { return live<bat>("Bat(Clone)"); }
    static void tap(bat* b) {
        b->transform()->find("Bat/touch")->gameObject()->getComponent<engine::Button>()->press();
    }
};

TEST_F(BatNightTest, BatsFlyAndPayUntilTheDaysBudgetIsSpentThenNoMoreCome) {
    dailyReset();
    LocalInfo local = stored();
    local.Goost_Gold = false;
    local.Goost_Farm_Coin = 2;
    earth_sql::ChangeLocalInfo(local);
    open(kWinterNight);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(winter(), nullptr);
    ASSERT_TRUE(winter()->Bat) << "the maker has its bat template";
    winter()->StartInsGuset();
    eng.step(3);
    std::vector<bat*> flying = bats();
    ASSERT_EQ(flying.size(), winter()->ColonNuru.size()) << "a bat in every empty slot at night";

    const engine::Vector3 from = flying[0]->transform()->position();
    stepSeconds(1);
    EXPECT_GT(engine::Vector3::distance(from, flying[0]->transform()->position()), 0.5f) << "it flutters";

    const std::int32_t beans0 = beans();
    for (bat* b : flying) tap(b);
    EXPECT_EQ(beans() - beans0, 2) << "the day's last two coins";
    EXPECT_EQ(stored().Goost_Farm_Coin, 0);
    EXPECT_EQ(GoostGold::Farm_CoinGet, 0) << "the maker's copy follows the record";

    stepSeconds(2.5);
    EXPECT_TRUE(bats().empty()) << "popped bats are gone two seconds later";
    stepSeconds(15);
    EXPECT_TRUE(bats().empty()) << "with the budget spent the maker makes no more";
    EXPECT_EQ(beans() - beans0, 2);
}

}  // namespace
