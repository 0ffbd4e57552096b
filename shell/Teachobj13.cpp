/*
 * Clears away what the exchange and the creature stage may have left open, then marks the member
 * as done with the tutorial and uploads the member's data. It does all this in start and does not
 * call next(), so no further message follows from here.
 */
#include "shell/Teachobj13.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "net/QelPhoton_Manager.h"
#include "shell/TeachStepBind.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"

void Teachobj13::start() {
    hideHints();
    auto* events = gameObject()->getComponent<animation_evnt>();
    if (events && engine::GameObject::find("FalseComeTrueGift(Clone)")) {
        events->FalseComeTrueExit();
        events->GiftSetPos();
    }
    // The stage is closed only while its window's go_move is set; otherwise neither the window nor
    // the controller is touched.
    if (engine::GameObject* stage = engine::GameObject::find("find_nubuV2(Clone)"))
        if (auto* window = stage->getComponent<lerp_move_ani_public>(); window && window->go_move) {
            window->set_go_move();
            window->UI_lv_judge();
            stageCall("check_music");
            stageCall("NubuBackScenes");
            stageCall("desThis");
        }
    finishTutorial();
}

// Without a link the flag is set on HubContext's member record and nothing is uploaded.
void Teachobj13::finishTutorial() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    (link ? link->CurrentMemberData : HubContext::member()).mbr_new_player = 1;
    engine::Log::info("tutorial: finished");
    if (!link) return;
    link->WriteMemberData();
    link->WriteMemberTool(earth_sql::pubMemberTool);
    // The seeds are held by pointer and are left out of the upload while it is null.
    if (earth_sql::pubMemberSeeds) link->WriteMemberSeed(*earth_sql::pubMemberSeeds);
}

void Teachobj13::bind(engine::TypeBuilder<Teachobj13>& type) { bindTeachStep(type); }
