/*
 * Shows the notice that the creature fell in a raid and clears that raid once the player presses
 * it. The text is built from BattleInfo, at the start and again whenever setBattleInfo() supplies
 * a raid. The press opens the stage if none is open, drops the raid from the local list and
 * through the hub, then lets the notice remove itself.
 */
#include "creature/DeadMessage.h"

#include <algorithm>
#include <string>

#include "creature/OpenStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Farm.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

void DeadMessage::start() {
    button_ = getComponent<button_ani_public>();
    writeText();
    invokeLater(
        [this] {
            // Looked up again because the button may be gone when the delay ends.
            if (button_ani_public* b = button_.get()) {
                b->o_size = {1, 1, 1};
                b->touch_pro();
            }
        },
        0.2);
}

void DeadMessage::setBattleInfo(const Member_Farm_Event& raid) {
    BattleInfo = raid;
    writeText();
}

// If no farm matches the raid's mf_gu_id, the map name stays empty and the rest of the text is
// still written.
void DeadMessage::writeText() {
    std::string map;
    for (const Member_Farm& farm : earth_sql::pubMemberFarm) {
        if (farm.gu_id == BattleInfo.mf_gu_id) {
            map = farm.mf_map_name;
            break;
        }
    }
    if (engine::Text* t = GetText.get())
        t->text = "努嚕已在" + map + "戰死！ \n" + "損失血量：" + std::to_string(BattleInfo.mfe_reduce_hp) + "\n" +
                  "兇手：" + BattleInfo.mfe_bug_name;
}

void DeadMessage::update() {
    button_ani_public* b = button_.get();
    if (!b) return;
    // Checked each frame: touch stays true while either battle object exists. After a press it is
    // no longer set back to false here.
    if (engine::GameObject::find("BattleSituation(Clone)") || engine::GameObject::find("BattlMessage"))
        b->touch = true;
    else if (!AlreadyClick)
        b->touch = false;
}

void DeadMessage::ButtonClick() {
    // A second press would delete the raid again and add a second removal.
    if (AlreadyClick) return;
    AlreadyClick = true;
    if (!creature::stageOpen()) creature::openStage();
    std::vector<Member_Farm_Event>& raids = earth_sql::pubmemberFarmEvent;
    std::erase_if(raids, [&](const Member_Farm_Event& e) { return e.gu_id == BattleInfo.gu_id; });
    HubContext::link().DelMemberFarmEvent({BattleInfo});
    if (button_ani_public* b = button_.get()) b->touch_pro();
    gameObject()->addComponent<go_die_in_3ss>();
}

void DeadMessage::bind(engine::TypeBuilder<DeadMessage>& type) {
    type.field("GetText", &DeadMessage::GetText).method("ButtonClick", &DeadMessage::ButtonClick);
}
