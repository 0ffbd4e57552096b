#include "creature/nubu_go_out_manager.h"

#include <vector>

#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

bool nubu_go_out_manager::s_CheckNubuEvent() { return !earth_sql::pubMemberMascotEvent.empty(); }

bool nubu_go_out_manager::CheckNubuEvent() {
    if (earth_sql::pubMemberMascotEvent.empty()) return false;
    const Member_Mascot_Event& e = earth_sql::pubMemberMascotEvent.front();
    out_time = e.mme_out_time;
    back_time = e.mme_back_time;
    mission = e.mme_mission;
    return true;
}

void nubu_go_out_manager::start() {
    HaveMission_ = CheckNubuEvent();
    sprr = getComponent<engine::SpriteRenderer>();
    RestPos = engine::GameObject::find("RestPos(Club)");
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d"))
        elf_v7_3d = body->getComponent<engine::SpriteRenderer>();
    if (engine::GameObject* creature = engine::GameObject::find("s_elf")) S_Elf_AI = creature->getComponent<s_elf_AI>();
    Go_Out_TIme = LocalInfo::unsetTime();
    LocalInfo::readTime(earth_sql::LoadLoacalInfo().GoOutTime, Go_Out_TIme);
}

void nubu_go_out_manager::update() {
    const Member_Mascot* m = HubContext::creature();
    if (m && m->mm_hp <= Decimal()) {
        if (engine::SpriteRenderer* own = sprr.get()) own->setEnabled(false);
        if (!earth_sql::pubMemberMascotEvent.empty()) {
            std::vector<Guid> ids;
            for (const Member_Mascot_Event& e : earth_sql::pubMemberMascotEvent) ids.push_back(e.gu_id);
            HubContext::link().DelMemberMascotEvent(ids);
            earth_sql::pubMemberMascotEvent.clear();
        }
        HaveMission_ = false;
        return;
    }
    if (!HaveMission_) {
        HaveMission_ = CheckNubuEvent();
        return;
    }
    if (HubContext::now() > back_time) {
        MissionComplete();
        return;
    }
    if (engine::GameObject* rest = RestPos.get())
        for (engine::Transform* child : rest->transform()->children())
            if (auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    if (engine::SpriteRenderer* plain = elf_v7_3d.get()) plain->setEnabled(false);
}

void nubu_go_out_manager::MissionComplete() {
    if (s_elf_AI* ai = S_Elf_AI.get()) ai->MissionComplete();
    if (!earth_sql::pubMemberMascotEvent.empty()) {
        HubContext::link().DelMemberMascotEvent({earth_sql::pubMemberMascotEvent.front().gu_id});
        earth_sql::pubMemberMascotEvent.erase(earth_sql::pubMemberMascotEvent.begin());
    }
    HaveMission_ = false;
}
