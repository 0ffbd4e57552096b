// The exchange of gold for farm coins against the local game server: what the panel
// exchanged is what a later log-in on another device finds.
#include "economy/ui_coin_manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;
using farmtest::S;

class ExchangeRoundTripTest : public farmtest::RoundTripTest {
protected:
    // The exchange panel opened from the heads-up display's + and `gold` exchanged.
    void exchange(int gold) {
        engine::GameObject::find("add_farm_coin")->getComponent<engine::Button>()->press();
        eng.step(30);
        engine::GameObject* g = engine::GameObject::find("UI_coin(Clone)/ui_coin_manager");
        ASSERT_TRUE(g);
        auto* panel = g->getComponent<ui_coin_manager>();
        panel->coin_count->text = std::to_string(gold);
        panel->Toggle_coin->setIsOn(true);
        reports.clear();
        panel->check_Toggle();
        ASSERT_TRUE(pump(
            [&] { return reported(E::WriteMemberPurchase, S::Success) || reported(E::WriteMemberPurchase, S::Fail); }));
    }
};

TEST_F(ExchangeRoundTripTest, TheExchangedCoinsAreWhatTheServerKeeps) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    earnedBefore(20, 5);
    ASSERT_FALSE(HasFatalFailure());
    reports.clear();
    link->WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());

    exchange(7);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reported(E::WriteMemberPurchase, S::Success));
    EXPECT_EQ(link->CurrentMemberData.mbr_gold_coin, 13);
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 96);

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(link->CurrentMemberData.mbr_gold_coin, 13);
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 96);
}

}  // namespace
