// Donations to the temple against the local game server: the server takes the beans from the
// balance it keeps, and a donation the game allowed on a balance the server does not hold is
// refused, the game taking the server's balance back.
#include "economy/UI_GiveGodMoney.h"
#include "engine/ui/InputField.h"
#include "state/earth_sql.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class DonationRoundTripTest : public farmtest::RoundTripTest {
protected:
    void donate(int beans) {
        engine::GameObject* panel = earth_sql::InsUI("ui/UI_GiveGodMoney", true);
        ASSERT_TRUE(panel);
        eng.step(2);
        auto* give = panel->getComponent<UI_GiveGodMoney>();
        give->coin_count->setText(std::to_string(beans));
        reports.clear();
        give->GiveToYoulaGod();
        ASSERT_TRUE(pump(
            [&] { return reported(E::WriteMemberPurchase, S::Success) || reported(E::WriteMemberPurchase, S::Fail); }));
    }
};

TEST_F(DonationRoundTripTest, TheServerTakesTheBeansFromTheBalanceItKeeps) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    link->CurrentMemberData.mbr_farm_coin = 50;
    reports.clear();
    link->WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());

    donate(35);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reported(E::WriteMemberPurchase, S::Success));
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 15);

    // Beans the game shows but the server never had.
    link->CurrentMemberData.mbr_farm_coin = 100;
    donate(80);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reported(E::WriteMemberPurchase, S::Fail));
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 15) << "the server's balance";

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 15);
}

}  // namespace
