// A sale at the fruit market against the local game server: the beans paid and the fruit taken
// are what a later log-in on another device finds.
#include "economy/NusumExchange.h"
#include "economy/SellFruitMessage.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "farm/SeedData.h"
#include "state/earth_sql.h"
#include "tests/farm/RoundTripFixture.h"
#include "tests/support/TestGuid.h"
#include "ui/lerp_move_ani_public.h"

namespace {

using farmtest::E;
using farmtest::S;

// Sells ten of twenty bananas through the market panel and compares the fruit and the coins before
// and after a second log-in. The starting stock and balance are set in memory and uploaded first,
// so the market opens on figures the server already has. The sale then runs from the catalogue
// refresh through the row's sell button to the dialog's confirm, and its purchase upload must be
// awaited before the log-in elsewhere.
class SaleRoundTripTest : public farmtest::RoundTripTest {
protected:
    // Gives the count of the first banana row whose mh_dead is 0. With no such row it gives -1, so
    // a missing row can't pass for a stock sold down to 0.
    static int bananas() {
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest)
            if (h.mh_code == "Small_Banana" && h.mh_dead == 0) return h.mh_count;
        return -1;
    }
};

TEST_F(SaleRoundTripTest, TheBeansAndTheFruitOfASaleAreWhatTheServerKeeps) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    Member_Harvest store;
    store.gu_id = testsupport::guid("5a1e0000-0000-0000-0000-000000000001");
    store.mbr_gu_id = link->CurrentMemberData.gu_id;
    store.mh_code = "Small_Banana";
    store.mh_count = 20;
    earth_sql::pubMemberHarvest = {store};
    link->CurrentMemberData.mbr_farm_coin = 5;
    // Earlier reports are dropped before the two writes, so the wait below is about these uploads.
    reports.clear();
    link->WriteMemberHarvest(earth_sql::pubMemberHarvest);
    link->WriteMemberData();
    waitForUploads({E::WriteMemberHarvestToSQLite, E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());

    // The market inside a stall: it refreshes the catalogue from the server first.
    engine::GameObject* stall = engine::GameObject::create("stall");
    stall->addComponent<lerp_move_ani_public>();
    engine::GameObject* panel =
        engine::instantiate(*engine::Resources::load<engine::Prefab>("ui/NusumExchange"), stall->transform());
    auto* market = panel->getComponent<NusumExchange>();
    // The row is looked up only once OneShot is set, and by then the catalogue update must have
    // been reported as a success.
    ASSERT_TRUE(pump([&] { return market->OneShot; }));
    EXPECT_TRUE(reported(E::UpdateSysSeed, S::Success));
    SeedData* row = engine::GameObject::find("Seed_Banana_transaction")->getComponent<SeedData>();
    EXPECT_EQ(row->count, 20);
    EXPECT_FLOAT_EQ(row->price, 4.5f);  // (100 / 200 + 2 hours) × 1.8
    row->SellButton();
    eng.step(2);
    auto* dialog = engine::GameObject::find("SellFruitMessage_v2(Clone)")->getComponent<SellFruitMessage>();
    reports.clear();
    dialog->ConfirmSell();
    waitForUploads({E::WriteMemberPurchase});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bananas(), 10);
    // Ten bananas at 4.5 make 45, and the 5 coins held before bring the balance to 50.
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 50);

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bananas(), 10);
    EXPECT_EQ(link->CurrentMemberData.mbr_farm_coin, 50);
}

}  // namespace
