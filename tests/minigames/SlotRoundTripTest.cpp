// The slot machine against the local game server: a player with beans spins on "tpe_1", the bet
// and the payout go up with the member record and the play record is sent; logged in again on a
// device whose local database is gone, the player finds the balance the spins left.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "minigames/Solt3x3.h"
#include "model/Solt3x3Data.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "tests/farm/RoundTripFixture.h"

namespace {

using farmtest::E;

class SlotRoundTrip : public farmtest::RoundTripTest {};

TEST_F(SlotRoundTrip, SpinsLeaveTheBalanceTheServerKeeps) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    // Connected to the production server, the farm screen shows no entry button.
    engine::GameObject* entry = engine::GameObject::find("solt3x3_button");
    ASSERT_EQ(entry, nullptr) << "the button hid itself";
    HubContext::member().mbr_farm_coin = 500;
    reports.clear();
    HubContext::link().WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());

    std::vector<Solt3x3Data> sent;
    auto send = Solt3x3::neighbours.sendRecord;
    ASSERT_TRUE(send) << "the records go to the server link";
    Solt3x3::neighbours.sendRecord = [&sent, send](const Solt3x3Data& d) {
        sent.push_back(d);
        send(d);
    };
    engine::GameObject* panel = earth_sql::InsUI("Work/solt3x3", true);
    ASSERT_NE(panel, nullptr);
    eng.step(2);
    auto* slot = panel->getComponent<Solt3x3>();
    slot->Input_AddCoin->setTextWithoutNotify("20");
    std::int32_t expected = 500;
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        if (spin == 2) {
            // Nine equal symbols: eight lines, 20 × 25.
            slot->Min = 4;
            slot->Max = 5;
        }
        reports.clear();
        slot->GoPlay();
        ASSERT_EQ(slot->AniCount, 0);
        ASSERT_TRUE(pump([&] { return sent.size() > static_cast<std::size_t>(spin) && !slot->OnBingoAni; }));
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(spin + 1));
        expected += sent.back().GetCoin - 20;
        EXPECT_EQ(HubContext::member().mbr_farm_coin, expected);
        waitForUploads({E::WriteMemberData});
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(sent.back().Getline, 8);
    EXPECT_EQ(sent.back().GetCoin, 500);
    eng.step(30);

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HubContext::member().mbr_farm_coin, expected);
}

}  // namespace
