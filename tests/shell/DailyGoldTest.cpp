// The first log-in of the day on a farm scene refills the daily budgets once per run.
#include "engine/ui/Canvas.h"
#include "net/QelPhoton_Manager.h"
#include "shell/GetGoldCoinCheck.h"
#include "shell/LoginGetGoldCoin.h"
#include "tests/shell/LoginFixture.h"

using logintest::LoginTest;

TEST_F(LoginTest, TheFirstLogInOfTheDayRefillsTheBudgetsOncePerRun) {
    // The flag is static and outlives the test. It is cleared here and again at the end, so that
    // neither an earlier nor a later test is affected.
    GetGoldCoinCheck::AlreadyGetGoldCoin = false;
    auto* link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
    link->CurrentMemberData.mbr_alias = "早起的農夫";
    engine::GameObject::createRect("main_canvas")->addComponent<engine::Canvas>();
    auto& analytics = platform::Services::current().analytics;

    // IsFirstTime is not set yet, so this component must do nothing. It must also leave the flag
    // alone, or the real refill below would be skipped.
    engine::GameObject::create("not today")->addComponent<LoginGetGoldCoin>();
    eng.step();
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_FALSE(GetGoldCoinCheck::AlreadyGetGoldCoin);

    link->CurrentMemberData.IsFirstTime = true;
    engine::GameObject::create("farm")->addComponent<LoginGetGoldCoin>();
    eng.step();
    const LocalInfo local = earth_sql::LoadLoacalInfo();
    EXPECT_TRUE(local.Goost_Gold);
    EXPECT_EQ(local.Goost_Farm_Coin, 200);
    EXPECT_EQ(local.Bat_Farm_Coin, 200);
    EXPECT_EQ(local.Mummy_Farm_Coin, 100);
    EXPECT_EQ(local.Pumpkin_Time, 5);
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "今日首次登入");
    EXPECT_EQ(analytics.events()[0].parameters, (platform::Analytics::Parameters{{"玩家ID", "早起的農夫"}}));

    // Spending a budget, then the next farm scene of the same run: no second refill.
    LocalInfo spent = local;
    // Set from 200 down to 20, so a second refill would show as 200 again. The event count staying
    // at 1 shows that the log-in is not reported twice either.
    spent.Goost_Farm_Coin = 20;
    earth_sql::ChangeLocalInfo(spent);
    engine::GameObject::create("next farm")->addComponent<LoginGetGoldCoin>();
    eng.step();
    EXPECT_EQ(earth_sql::LoadLoacalInfo().Goost_Farm_Coin, 20);
    EXPECT_EQ(analytics.events().size(), 1u);
    GetGoldCoinCheck::AlreadyGetGoldCoin = false;
}
