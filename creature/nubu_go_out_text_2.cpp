/*
 * Rewrites the countdown on every frame from the outing manager if the scene has one, else from
 * the first shared record, else with no time to go. Once the return has passed it sends its panel
 * away, and Close keeps that from happening twice.
 */
#include "creature/nubu_go_out_text_2.h"

#include <chrono>

#include "creature/nubu_go_out_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot_Event.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

// With mission 1, 3605 seconds give "出去找水，約1小時5秒回來": the minutes are 0 and drop out. A negative
// span leaves out all three parts, since none of them reaches 1.
std::string nubu_go_out_text_2::countdown(int mission, DateTime::Duration left) {
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    // The parts of the span as a clock shows them (hours within the day).
    const long long hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    std::string line = mission == 1 ? "出去找水，" : mission == 2 ? "出去找肥，" : "";
    line += "約";
    if (hours >= 1) line += std::to_string(hours) + "小時";
    if (minutes >= 1) line += std::to_string(minutes) + "分";
    if (seconds >= 1) line += std::to_string(seconds) + "秒";
    return line + "回來";
}

void nubu_go_out_text_2::awake() {
    text = getComponent<engine::Text>();
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d"))
        Out_Manager = body->getComponent<nubu_go_out_manager>();
}

void nubu_go_out_text_2::update() {
    engine::Text* shown = text.get();
    // A hidden text also holds back the closing of the panel, which comes further down.
    if (!shown || !shown->enabled()) return;
    DateTime back;
    int mission = 0;
    if (const nubu_go_out_manager* errands = Out_Manager.get()) {
        back = errands->back_time;
        mission = errands->mission;
    } else if (!earth_sql::pubMemberMascotEvent.empty()) {
        back = earth_sql::pubMemberMascotEvent.front().mme_back_time;
        mission = earth_sql::pubMemberMascotEvent.front().mme_mission;
    } else {
        back = HubContext::now();
    }
    const DateTime now = HubContext::now();
    shown->text = countdown(mission, back - now);
    lerp_move_ani_public* slide = lerp_.get();
    // A panel that already carries go_die_in_3ss is on its way out and is left alone.
    if (now > back && slide && !slide->getComponent<go_die_in_3ss>() && !Close) {
        slide->set_go_move();
        slide->UI_lv_judge();
        slide->add_goDie();
        Close = true;
    }
}

void nubu_go_out_text_2::bind(engine::TypeBuilder<nubu_go_out_text_2>& type) {
    type.field("text", &nubu_go_out_text_2::text)
        .field("Out_Manager", &nubu_go_out_text_2::Out_Manager)
        .field("lerp_", &nubu_go_out_text_2::lerp_)
        .field("Close", &nubu_go_out_text_2::Close);
}
