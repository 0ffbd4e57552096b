// The exchange against the local game server: a player converts fruit and gold into a gift
// three times — submits the first delivery form, cancels the second (fruit and gold back), and
// leaves the third form unsent as if the game had closed — then logs in again with a fresh
// local database and finds the record as the server keeps it; the unsent order's form opens
// again from the record and is completed.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/LinkLayers.h"
#include "economy/FalseComeTrueGift.h"
#include "economy/GetOrderMain.h"
#include "economy/GetOrderSub.h"
#include "economy/SubGiftInfo.h"
#include "economy/UI_GetGift.h"
#include "economy/ui_ChangeCheck.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "state/FruitStore.h"
#include "state/GiftOrderBook.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "tests/farm/RoundTripFixture.h"
#include "ui/SceneObjects.h"
#include "ui/animation_evnt.h"
#include "ui/ui_message_manager.h"
#include "ui/ui_messageYesNo.h"

namespace {

using farmtest::E;
using farmtest::S;

class GiftRoundTrip : public farmtest::RoundTripTest {
protected:
    GiftRoundTrip() {
        platform::Services::current().saveStore.remove(GiftOrderBook::kPaidEntry);
        platform::Services::current().saveStore.remove(GiftOrderBook::kLostEntry);
    }
    ui_message_manager* box() {
        engine::GameObject* g = engine::GameObject::find("ui_message_manager");
        return g ? g->getComponent<ui_message_manager>() : nullptr;
    }
    std::string message() {
        ui_message_manager* b = box();
        return b && b->message_text ? b->message_text->text : std::string();
    }
    animation_evnt* hub() {
        if (!hub_) hub_ = engine::GameObject::create("exchange_button")->addComponent<animation_evnt>();
        return hub_.get();
    }
    static std::int32_t living(const char* code) {
        std::int32_t n = 0;
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest)
            if (h.mh_dead == 0 && h.mh_code == code) n += h.mh_count;
        return n;
    }
    // The catalogue opened from the exchange button, the first gift (G001: 60 bananas,
    // 40 oranges, 10 gold, with a shipping note) converted; true when the delivery form opened.
    bool convert() {
        link->CurrentMemberData.mbr_fail = 0;
        hub()->FalseComeTrue();
        if (!pump([] { return engine::GameObject::find("FalseComeTrueGift(Clone)") != nullptr; })) return false;
        eng.step(30);
        auto* catalogue = engine::GameObject::find("FalseComeTrueGift(Clone)")->getComponent<FalseComeTrueGift>();
        auto* card = catalogue->GiftPos->transform()->child(0)->gameObject()->getComponent<SubGiftInfo>();
        EXPECT_EQ(card->info.SysGiftMain.sgm_code, "G001");
        card->ShipDesc_Click();
        eng.step();
        auto* dialog = engine::GameObject::find("ui_ChangeCheck(Clone)")->getComponent<ui_ChangeCheck>();
        EXPECT_EQ(dialog->SussfullChance, 100);
        dialog->AddOrder();
        return pump([] { return engine::GameObject::find("UI_GetGift(Clone)") != nullptr; });
    }
    UI_GetGift* form() {
        engine::GameObject* g = engine::GameObject::find("UI_GetGift(Clone)");
        return g ? g->getComponent<UI_GetGift>() : nullptr;
    }
    void submit(UI_GetGift& f) {
        eng.step(2);
        f.name->setText("王小明");
        f.address->setText("台北市信義路1號");
        f.phone->setText("0912345678");
        f.toggle->setIsOn(true);
        f.checkInfo();
        if (engine::GameObject* q = engine::GameObject::find("ui_messageYesNo(Clone)")) {
            q->getComponent<ui_messageYesNo>()->check(true);
            eng.destroy(q);
        }
        ASSERT_TRUE(pump([&] { return message() == "送出成功"; })) << message();
        box()->touch_pro();
        eng.step();
    }
    std::vector<GetOrderSub*> record() {
        hub()->ChangeRecord();
        std::vector<GetOrderSub*> rows;
        if (!pump([] { return engine::GameObject::find("GetOrderMain(Clone)") != nullptr; })) return rows;
        eng.step(3);
        auto* main = engine::GameObject::find("GetOrderMain(Clone)")->getComponent<GetOrderMain>();
        for (engine::Transform* t : main->GetOrderSubPos->transform()->children())
            rows.push_back(t->gameObject()->getComponent<GetOrderSub>());
        return rows;
    }
    static std::vector<int> statuses(const std::vector<GetOrderSub*>& rows) {
        std::vector<int> out;
        for (GetOrderSub* r : rows) out.push_back(r->order().SysOrderMain.som_status);
        return out;
    }
    void closeRecord() {
        ui::closeWindow("GetOrderMain(Clone)");
        eng.step(2);
    }

    // A handle, not a pointer: the log-in elsewhere loads a scene and takes the button with it.
    engine::Ref<animation_evnt> hub_;
};

TEST_F(GiftRoundTrip, OrdersSubmittedCancelledAndLeftUnsentAreKeptByTheServer) {
    enter(Enum_ApiCode::MemberCreate);
    ASSERT_FALSE(HasFatalFailure());
    enterFarm();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(earth_sql::pubMemberMascot.empty());
    earth_sql::pubMemberMascot.front().mm_mp = 1000;  // a creature whose conversions always succeed
    // The fruit and gold a player collected before, uploaded as the game does: a field's harvest
    // at a time, for the server takes at most one field's yield from an upload.
    const Guid owner = HubContext::member().gu_id;
    FruitStore::storeFruit(earth_sql::pubMemberHarvest, "Small_Banana", 180, owner, HubContext::now());
    reports.clear();
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
    waitForUploads({E::WriteMemberHarvestToSQLite});
    ASSERT_FALSE(HasFatalFailure());
    FruitStore::storeFruit(earth_sql::pubMemberHarvest, "Small_Oranges", 120, owner, HubContext::now());
    earnedBefore(30, HubContext::member().mbr_farm_coin);
    ASSERT_FALSE(HasFatalFailure());
    reports.clear();
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
    HubContext::link().WriteMemberData();
    waitForUploads({E::WriteMemberData});
    ASSERT_FALSE(HasFatalFailure());

    // First: converted and submitted.
    ASSERT_TRUE(convert());
    EXPECT_EQ(living("Small_Banana"), 120);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 20);
    submit(*form());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(HubContext::member().mbr_real_name, "王小明");

    // Second: converted, then cancelled; the fruit and gold come back.
    ASSERT_TRUE(convert());
    EXPECT_EQ(living("Small_Banana"), 60);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 10);
    eng.step(2);
    form()->CancelGift();
    box()->touch_pro();
    ASSERT_TRUE(pump([&] { return message() == "已取消兌換"; })) << message();
    EXPECT_EQ(living("Small_Banana"), 120);
    EXPECT_EQ(living("Small_Oranges"), 80);
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 20);
    box()->touch_pro();

    // Third: converted, and the game closes with the form open.
    ASSERT_TRUE(convert());
    const Guid unsent = earth_sql::Gift_Order.SysOrderMain.gu_id;
    eng.destroyImmediate(form()->gameObject());
    reports.clear();
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
    waitForUploads({E::WriteMemberHarvestToSQLite});
    ASSERT_FALSE(HasFatalFailure());

    logInOnAnotherDevice();
    ASSERT_FALSE(HasFatalFailure());
    app::linkLayers();  // the hub's reset forgot its neighbours
    EXPECT_EQ(HubContext::member().mbr_gold_coin, 10);
    EXPECT_EQ(living("Small_Banana"), 60);
    EXPECT_EQ(living("Small_Oranges"), 40);
    std::vector<GetOrderSub*> rows = record();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> seen = statuses(rows);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    GetOrderSub* left = nullptr;
    for (GetOrderSub* r : rows)
        if (r->order().SysOrderMain.gu_id == unsent) left = r;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->StatusText->text, "待填寫資料");
    for (GetOrderSub* r : rows) {
        if (r->order().SysOrderMain.som_status == 2) {
            EXPECT_EQ(r->StatusText->text, "兌換中");
        }
    }

    // The unsent order is completed from the record.
    left->FinishOrder();
    ASSERT_TRUE(pump([&] { return form() != nullptr; }));
    eng.step(2);
    EXPECT_EQ(form()->name->text, "王小明") << "the contact data saved with the first order";
    submit(*form());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(GiftOrderBook::isPaid(unsent));
    rows = record();
    seen = statuses(rows);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 3}));
    closeRecord();
}

}  // namespace
