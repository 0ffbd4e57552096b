/*
 * Shows the next key's text in start; the first press then starts the slide-out, schedules the
 * panel's destruction and raises the key count in the shared list earth_sql::pubMemberSuccess. The
 * count goes up even without a server link, when only the upload is left out.
 */
#include "shell/GetKey.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "shell/ports/PlayerExePort.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

void GetKey::start() {
    if (engine::Text* text = NextLv.get())
        text->text = print_Etc::neighbours.PlayerExe
                         ? print_Etc::nextKeyText(print_Etc::neighbours.PlayerExe->Player_Exe())
                         : std::string();
}

void GetKey::GetKeyBut() {
    // One key per panel: a second press while it slides out gives nothing.
    if (taken_) return;
    taken_ = true;
    if (auto* window = gameObject()->getComponent<lerp_move_ani_public>()) {
        window->set_go_move();
        window->UI_lv_judge();
    }
    engine::destroy(gameObject(), kSlideOutSeconds);
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    auto& keys = earth_sql::pubMemberSuccess;
    // A player without a key record gets one with this first key.
    if (keys.empty()) {
        Member_Success record;
        record.gu_id = NewGuid::make();
        // The owner is read from the link's member while there is a link, otherwise from the
        // hub's.
        record.mbr_gu_id = link ? link->CurrentMemberData.gu_id : HubContext::member().gu_id;
        keys.push_back(record);
    }
    // The list has at least one record by now, so front is valid. A count of 4 becomes 5 in the
    // shared list itself, and that list is what gets uploaded.
    keys.front().ms_key += 1;
    if (link) link->WriteMemberSuccess(keys);
}

void GetKey::bind(engine::TypeBuilder<GetKey>& type) {
    type.field("NextLv", &GetKey::NextLv).method("GetKeyBut", &GetKey::GetKeyBut);
}
