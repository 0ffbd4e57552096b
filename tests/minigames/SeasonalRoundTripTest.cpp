// A pickup's reward kept by the local game server: a ghost tapped just before the game is closed
// has its coin on the server at the next log-in on another device.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "minigames/GoostGold.h"
#include "minigames/Month7_Egg.h"
#include "minigames/Month7_EggMaker.h"
#include "state/earth_sql.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class SeasonalRoundTrip : public farmtest::RoundTripTest {};

TEST_F(SeasonalRoundTrip, ACoinFromAPickupJustBeforeClosingIsOnTheServerAtTheNextLogIn) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    // The day's budgets, as the first log-in of the day writes them.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.Goost_Gold = true;
    local.Goost_Farm_Coin = 200;
    earth_sql::ChangeLocalInfo(local);
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([] { return GoostGold::Farm_CoinGet == 200; })) << "the ghost maker loads the budgets";
    pump([] { return false; }, 120);

    const std::int32_t before = link->CurrentMemberData.mbr_farm_coin + link->CurrentMemberData.mbr_gold_coin;
    engine::GameObject* maker = engine::GameObject::find("SeasonEvents");
    ASSERT_NE(maker, nullptr);
    engine::GameObject* ghost = engine::instantiate(*maker->getComponent<Month7_EggMaker>()->Guest_Nuru, {0, 0, 0},
                                                    engine::Quaternion::identity());
    ghost->setActive(true);
    eng.step();
    // Right after one of the farm's regular uploads (every 10 s), so that only the pickup's own
    // request can bring the coin up before the game is closed.
    reports.clear();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());
    reports.clear();
    ghost->getComponent<Month7_Egg>()->Button_Click();
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin + link->CurrentMemberData.mbr_gold_coin, before + 1);
    // Closed three seconds later.
    ASSERT_TRUE(pump([&] { return reported(E::WriteMemberPurchase, S::Success); }, 180))
        << "the server granted the pickup within three seconds";

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin + link->CurrentMemberData.mbr_gold_coin, before + 1);
}

}  // namespace
