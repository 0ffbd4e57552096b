// Purchases kept by the local game server: a player with farm and gold coins buys a pack of
// seeds and a prop in the grocery's purchase panel on "tpe_1", logs out and in again on a device
// whose local database is gone, and finds the coins and the stock as bought.
#include <gtest/gtest.h>

#include "economy/GroceriesShop.h"
#include "economy/ui_shop_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "farm/seed_commodity.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "tests/farm/RoundTripFixture.h"
#include "ui/ui_message_manager.h"

namespace {

using farmtest::E;
using farmtest::S;

class PurchaseRoundTrip : public farmtest::RoundTripTest {
protected:
    // The grocery stall from the seed bar's shop button, then its seed page.
    ui_shop_manager* openPanel() {
        engine::GameObject* stall = earth_sql::InsUI("ui/GroceriesShop", true);
        stall->getComponent<GroceriesShop>()->ShowSeed();
        eng.step(2);
        return engine::GameObject::find("ui_shop_manager")->getComponent<ui_shop_manager>();
    }
    // The buy button, then the message box's confirm.
    void buy(ui_shop_manager& shop, int count) {
        shop.setCount(count);
        eng.step();
        shop.change_button();
        auto* box = engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>();
        ASSERT_NE(box->touch_pro_mode, 0) << "asked: " << box->message_text->text;
        box->touch_pro();
        eng.step();
    }
    static std::int32_t seedsOf(const char* code) {
        std::vector<Sys_Seed> catalogue;
        HubContext::sysSeeds(catalogue);
        std::int32_t n = 0;
        for (const Sys_Seed& s : catalogue)
            if (s.ss_code == code)
                for (const Member_Seed& held : *earth_sql::pubMemberSeeds)
                    if (held.ss_gu_id == s.gu_id) n += held.ms_count;
        return n;
    }
    static std::int32_t propsOf(const char* code) {
        const std::string guid = HubContext::toolGuidOfCode(code);
        std::int32_t n = 0;
        for (const Member_Tool& t : earth_sql::pubMemberTool)
            if (t.st_gu_id.toString() == guid) n += t.mt_count;
        return n;
    }
};

TEST_F(PurchaseRoundTrip, SeedsAndAPropBoughtInTheShopComeBackAfterLoggingInElsewhere) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    // The coins a player earned before (uploaded with the member record).
    earnedBefore(20, 500);
    ASSERT_FALSE(HasFatalFailure());
    reports.clear();
    HubContext::link().WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());
    const std::int32_t tomatoes = seedsOf("Seed_Tomato");

    ui_shop_manager* shop = openPanel();
    // The seed page opens on its first row, 柳丁 (60 farm coins a pack); 番茄 is the second.
    ASSERT_GE(shop->itiem_pos->transform()->childCount(), 2);
    shop->itiem_pos->transform()->child(1)->gameObject()->getComponentInChildren<seed_commodity>(true)->get_info();
    eng.step();
    ASSERT_EQ(shop->price, 40);
    reports.clear();
    buy(*shop, 2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 420);
    EXPECT_EQ(seedsOf("Seed_Tomato"), tomatoes + 20);
    waitForUploads({E::WriteMemberPurchase});
    ASSERT_FALSE(HasFatalFailure());

    // 特效催熟劑: 3 gold each.
    shop->shop_prop_but();
    eng.step(2);
    for (int i = 0; i < shop->itiem_pos->transform()->childCount(); ++i) {
        engine::GameObject* row = shop->itiem_pos->transform()->child(i)->gameObject();
        auto* card = row->getComponentInChildren<seed_commodity>(true);
        if (card && card->fruit_code == "prop_1_100") card->get_info();
    }
    eng.step();
    ASSERT_EQ(shop->price, 3);
    reports.clear();
    buy(*shop, 2);
    ASSERT_FALSE(HasFatalFailure());
    waitForUploads({E::WriteMemberPurchase});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 14);
    EXPECT_EQ(propsOf("prop_1_100"), 2);

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 420);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 14);
    EXPECT_EQ(seedsOf("Seed_Tomato"), tomatoes + 20);
    EXPECT_EQ(propsOf("prop_1_100"), 2);
}

}  // namespace
