/*
 * Takes a press on a gift card past two refusals and an optional notice to the conversion dialog.
 * Fruit is judged before gold, so a card short of both reports the fruit. Both flags start false
 * and are not computed here, so a card whose flags were never set refuses. A shipping notice
 * splits the path: JudgeOK stops after showing it, and ShipDesc_Click resumes at openDialog.
 */
#include "economy/SubGiftInfo.h"

#include "economy/GiftRules.h"
#include "economy/ship_Desc.h"
#include "economy/ui_ChangeCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"
#include "ui/SceneObjects.h"
#include "ui/ui_message.h"

void SubGiftInfo::JudgeOK() {
    if (!FruitOK) {
        ui::showSceneMessage("無法轉換\n水果需求不足");
        return;
    }
    if (!GoldCoinOK) {
        ui::showSceneMessage("無法轉換\n金幣需求不足");
        return;
    }
    const std::int32_t chance = currentChance();
    if (!info.SysGiftMain.sgm_ship_desc.empty()) {
        // The notice gets a pointer back to this card. The chance worked out above is not handed
        // over: ShipDesc_Click computes it anew, so a creature changed in between is taken into
        // account.
        if (engine::GameObject* notice = earth_sql::InsUI("Message/ship_Desc")) {
            if (auto* pub = notice->getComponent<Message_PubPort>()) pub->setMessage_(info.SysGiftMain.sgm_ship_desc);
            if (auto* ship = notice->getComponent<ship_Desc>()) ship->GetSubGiftInfo = this;
        }
        return;
    }
    openDialog(chance);
}

void SubGiftInfo::ShipDesc_Click() { openDialog(currentChance()); }

std::int32_t SubGiftInfo::currentChance() const {
    // With no creature its three values enter the formula as 0, while the gift's probability and
    // the member's mbr_fail still count.
    const Member_Mascot* creature = earth_sql::pubMemberMascot.empty() ? nullptr : &earth_sql::pubMemberMascot.front();
    const float value = economy::gift::chance(
        creature ? creature->mm_vit : 0, creature ? creature->mm_intimate.toFloatViaText() : 0.0f,
        creature ? creature->mm_mp : 0, info.SysGiftMain.sgm_probability, HubContext::member().mbr_fail);
    return economy::gift::shownChance(value);
}

void SubGiftInfo::openDialog(std::int32_t chance) {
    // The dialog hangs two levels above the card, as a sibling of the strip and not inside it. A
    // card without a grandparent opens nothing.
    engine::Transform* strip = transform()->parent();
    engine::Transform* under = strip ? strip->parent() : nullptr;
    auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_ChangeCheck");
    if (!prefab || !under) return;
    engine::GameObject* dialog = engine::instantiate(*prefab, under);
    if (!dialog) return;
    auto* check = dialog->getComponent<ui_ChangeCheck>();
    if (!check) return;
    check->info = info;
    check->SussfullChance = chance;
    if (engine::Text* t = check->title.get()) t->text = "轉換" + info.SysGiftMain.sgm_name;
    if (engine::Text* t = check->body.get()) t->text = economy::gift::dialogBody(HubContext::member().mbr_fail, chance);
    if (auto* panel = dialog->getComponent<ui_message>()) panel->touch = true;
}

void SubGiftInfo::bind(engine::TypeBuilder<SubGiftInfo>& type) {
    type.field("GiftCount", &SubGiftInfo::GiftCount)
        .field("Finish", &SubGiftInfo::Finish)
        .field("Limited", &SubGiftInfo::Limited)
        .field("FruitOK", &SubGiftInfo::FruitOK)
        .field("GoldCoinOK", &SubGiftInfo::GoldCoinOK)
        .method("JudgeOK", &SubGiftInfo::JudgeOK)
        .method("ShipDesc_Click", &SubGiftInfo::ShipDesc_Click);
}
