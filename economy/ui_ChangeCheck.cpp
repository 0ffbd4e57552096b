/*
 * Takes a gift from order to draw. AddOrder sends the order, and GoChangeGift draws against
 * SussfullChance, charges the belly store, takes gold on a win only, and sends member, order and
 * harvest data. Both first ask shortage, since the store can change between them. ordered_ and
 * drawn_ let each step run once per dialog.
 */
#include "economy/ui_ChangeCheck.h"

#include <limits>

#include "economy/FCTInsFruit.h"
#include "economy/GiftRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "model/Enum_OrderStatus.h"
#include "state/GiftOrderBook.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"

namespace {

// The live belly store and gold against the gift: the refusal text, or empty.
std::string shortage(const Sys_Gift& gift) {
    // Fruit is tested before gold, so a player short of both sees only the fruit message. Lines
    // with an empty code ask for nothing, and owning exactly the required amount is enough.
    const std::vector<Member_Harvest>& belly = earth_sql::pubMemberHarvest;
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList)
        if (!line.sgs_small_code.empty() && economy::gift::owned(belly, line.sgs_small_code) < line.sgs_small_count)
            return "無法轉換\n水果需求不足";
    if (HubContext::member().mbr_gold_coin < gift.SysGiftMain.sgm_cost) return "無法轉換\n金幣需求不足";
    return std::string();
}

}  // namespace

void ui_ChangeCheck::AddOrder() {
    if (ordered_) return;
    // The requirements are checked again on the live store: the card's flags may be old.
    if (const std::string refusal = shortage(info); !refusal.empty()) {
        ui::showSceneMessage(refusal);
        return;
    }
    // Set only after the check has passed, so a refused press can be tried again once the player
    // has enough.
    ordered_ = true;
    Guid member;
    Guid::parse(earth_sql::mbr_gu_id, member);
    earth_sql::giftInfo = info;
    earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_OrderCheck);
    HubContext::link().WriteMemberGiftOrder(economy::gift::newOrder(info, member));
}

void ui_ChangeCheck::GoChangeGift() {
    if (drawn_) return;
    // Set before the check, unlike ordered_ in AddOrder: a draw refused for a shortage is not
    // repeated by this dialog.
    drawn_ = true;
    engine::GameObject* stage = engine::GameObject::find("find_nubuV2(Clone)");
    earth_sql::find2 = stage;
    Member_DataInfo& member = HubContext::member();
    QelPhoton_ManagerPort& link = HubContext::link();
    // Fruit eaten or gold spent while the order was on its way: nothing is drawn or spent, and
    // the order stays unconverted.
    if (const std::string refusal = shortage(info); !refusal.empty()) {
        ui::showSceneMessage(refusal);
        return;
    }
    // Both ends are included, so r takes one of 101 values.
    const std::int32_t r = HubContext::random().rangeInclusive(0, 100);
    won_ = economy::gift::wins(SussfullChance, r);
    std::vector<std::string> codes;
    const char* animation = nullptr;
    if (!won_) {
        // Stops at the largest value, because going past it would be signed overflow, which is
        // undefined.
        if (member.mbr_fail < std::numeric_limits<std::int32_t>::max()) member.mbr_fail += 1;
        link.WriteMemberData();
        earth_sql::FailChangeFruit = true;
        // Changed before markLost and the write, so the remembered order and the sent one carry
        // the same status.
        earth_sql::Gift_Order.SysOrderMain.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_6);
        // Remembered until the server confirms it, so that a lost write is sent again.
        GiftOrderBook::markLost(earth_sql::Gift_Order);
        link.WriteMemberGiftOrder(earth_sql::Gift_Order);
        // The last argument tells charge whether the draw was won. The codes it returns go to the
        // animation's FCTInsFruit below.
        codes = economy::gift::charge(info, earth_sql::pubMemberHarvest, false);
        animation = "ui/AniFCT(Fail)";
    } else {
        member.mbr_fail = 0;
        link.WriteMemberData();
        codes = economy::gift::charge(info, earth_sql::pubMemberHarvest, true);
        // shortage has just found the balance to be at least sgm_cost, so this does not take it
        // below zero.
        member.mbr_gold_coin -= info.SysGiftMain.sgm_cost;
        link.WriteMemberData();
        // Paid: the delivery form can be opened again until the order is submitted or cancelled.
        GiftOrderBook::markPaid(earth_sql::Gift_Order);
        animation = "ui/AniFCT";
    }
    if (engine::GameObject* shown = earth_sql::InsUI(animation, true))
        if (auto* fruit = shown->getComponentInChildren<FCTInsFruit>(true)) fruit->SmallCode = codes;
    if (engine::GameObject* sparks = earth_sql::InsUI("effect/Particle_exe_v3")) {
        sparks->transform()->setLocalPosition({0, 0, 0});
        if (auto* system = sparks->getComponentInChildren<engine::ParticleSystem>()) {
            system->maxParticles = 100;
            system->startSize = {0.3f, 0.3f};
        }
    }
    // Applies to wins and losses alike. The addition is skipped when it would overflow: 2147483547
    // still becomes 2147483647, one more stays unchanged.
    if (member.mbr_exe <= std::numeric_limits<std::int32_t>::max() - 100) member.mbr_exe += 100;
    link.WriteMemberData();
    // Sent after charge has changed the list, whichever way the draw went.
    link.WriteMemberHarvest(earth_sql::pubMemberHarvest);
    ui::closeWindow("FalseComeTrueGift(Clone)");
    if (stage) stage->setActive(false);
}

void ui_ChangeCheck::destroyObj() {
    // A timer already attached is left alone, so repeated calls neither restart the delay of 3 nor
    // add a second component.
    if (gameObject()->getComponent<go_die_in_3ss>()) return;
    gameObject()->addComponent<go_die_in_3ss>()->delay_time = 3;
}

void ui_ChangeCheck::CloseBut() {
    // Once the order has gone out this button no longer closes the dialog; destroyObj, bound
    // separately, still does.
    if (ordered_) return;
    destroyObj();
}

void ui_ChangeCheck::bind(engine::TypeBuilder<ui_ChangeCheck>& type) {
    type.field("SussfullChance", &ui_ChangeCheck::SussfullChance)
        .field("title", &ui_ChangeCheck::title)
        .field("body", &ui_ChangeCheck::body)
        .method("AddOrder", &ui_ChangeCheck::AddOrder)
        .method("GoChangeGift", &ui_ChangeCheck::GoChangeGift)
        .method("destroyObj", &ui_ChangeCheck::destroyObj)
        .method("CloseBut", &ui_ChangeCheck::CloseBut);
}
