// The hub's progress checks: level keys, the creature-level watcher, the farm lock, the
// daily mission pop-up and the notice board.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "shell/ports/PlayerExePort.h"
#include "shell/ports/UpstarExeJudgePort.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

// The result is a running total, not the keys of one level: one from level 5, then one more at 10,
// 20 and so on up to 60. Level 37 gives 37 / 10 + 1 = 4, and from 60 on the total stays at 7.
std::int32_t print_Etc::keysDue(std::int32_t level) {
    if (level < 5) return 0;
    if (level < 10) return 1;
    if (level >= 60) return 7;
    return level / 10 + 1;
}

std::string print_Etc::nextKeyText(std::int32_t level) {
    if (level < 5 || level >= 60) return {};
    // A level that stands on a multiple of ten names the following one: 9 gives 10, 10 gives 20
    // and 59 gives 60.
    const std::int32_t next = level < 10 ? 10 : (level / 10 + 1) * 10;
    return "下一次是 " + std::to_string(next) + "級 可再拿到一把";
}

std::int32_t print_Etc::upstarThreshold(std::int32_t creatureLevel) {
    if (creatureLevel > 60) return 0;
    // A level standing on a multiple of ten waits for that multiple, so passing it still pays.
    const std::int32_t multiple = (creatureLevel + 9) / 10 * 10;
    // Level 0 rounds to 0 and is lifted to 10 here; 11 has already become 20, and 20 stays 20.
    return multiple < 10 ? 10 : multiple;
}

void print_Etc::CheckLVSendKey() {
    if (!neighbours.PlayerExe) return;
    const std::int32_t level = neighbours.PlayerExe->Player_Exe();
    if (level < 5) return;
    // No key record yet reads as no key received.
    const std::int32_t received = earth_sql::pubMemberSuccess.empty() ? 0 : earth_sql::pubMemberSuccess.front().ms_key;
    // An instantiated prefab carries the suffix "(Clone)", so the search keeps a second panel from
    // stacking on one still in the scene. Once that is gone, the next check opens it again for as
    // long as ms_key lags behind the total due.
    if (received < keysDue(level) && !engine::GameObject::find("GetKey(Clone)")) earth_sql::InsUI("ui/GetKey", true);
}

void print_Etc::UpstarJudge() {
    if (!neighbours.UpstarExeJudge || !HubContext::creature()) return;
    const std::int32_t threshold = upstarThreshold(earth_sql_creature::NubuLV());
    // A threshold of 0 means the creature is past the last step, so nothing is armed.
    if (threshold > 0) neighbours.UpstarExeJudge->arm(*gameObject(), threshold);
}

void print_Etc::NotianLockJudge() {
    if (!earth_sql::pubMemberSuccess.empty() && earth_sql::pubMemberSuccess.front().mbr_gu_id == Guid::Empty())
        earth_sql::pubMemberSuccess.front().mbr_gu_id = member().gu_id;
    Member_Farm* farm = HubContext::farmOfMap(earth_sql::nowMapCode);
    if (!farm) return;
    // The map tpe_1 never gets a lock object: its flag is set to 1 on each call, and the method
    // returns before the lock code.
    if (farm->mf_map_code == "tpe_1") {
        farm->mf_unlock = 1;
        if (QelPhoton_Manager* link = qelPhoton_.get()) link->WriteMemberFarm(earth_sql::pubMemberFarm);
        return;
    }
    if (farm->mf_unlock != 0) return;
    if (auto lock = engine::Resources::load<engine::Prefab>("obj/LockNotian")) {
        engine::GameObject* field = engine::GameObject::find("notian_dry");
        // Without a notian_dry object the lock stands 0.57 above the origin.
        engine::Vector3 at = field ? field->transform()->position() : engine::Vector3{};
        at.y += 0.57f;
        if (engine::GameObject* object = engine::instantiate(*lock)) object->transform()->setPosition(at);
    } else {
        engine::Log::error("farm hub: missing lock resource obj/LockNotian");
    }
    earth_sql::InsUI("ui/KeyTip", true);
}

std::int32_t print_Etc::dayNumber(const DateTime& when) {
    // Month and day take two decimal digits each, so two different dates never share a number.
    return when.year() * 10000 + when.month() * 100 + when.day();
}

void print_Etc::ShowMissionCheck() {
    if (earth_sql::AlreadyShowMission) return;
    // The flag goes up before the remaining tests, so a call that shows nothing still counts, and
    // later calls return at once while it stands.
    earth_sql::AlreadyShowMission = true;
    LocalInfo local = earth_sql::LoadLoacalInfo();
    if (member().mbr_gift2_order2 != 1 || local.NotShowMission) return;
    const std::int32_t today = dayNumber(HubContext::now());
    if (today == local.ShowTime) return;
    earth_sql::Using_Mode = earth_sql::LoadingMode::Mission;
    if (QelPhoton_Manager* link = qelPhoton_.get()) link->CallSysGift();
    local.ShowTime = today;
    earth_sql::ChangeLocalInfo(local);
}

void print_Etc::Show_GamePlacard() {
    if (member().mbr_new_player == 0 || ShowInfo) return;
    // The board gathers and orders the notices itself; the hub only needs to know there is one.
    const bool anyNotice = std::any_of(earth_sql::pubSysMail.begin(), earth_sql::pubSysMail.end(),
                                       [](const Sys_Mail& mail) { return mail.SysMailMain.smm_type == 3; }) ||
                           std::any_of(earth_sql::pubMemberMail.begin(), earth_sql::pubMemberMail.end(),
                                       [](const Mbr_Mail& mail) { return mail.MbrMailMain.mmm_type == 3; });
    // Leaving here keeps ShowInfo false, so a notice that arrives later can still open the board.
    if (!anyNotice) return;
    LocalInfo local = earth_sql::LoadLoacalInfo();
    const std::int32_t today = dayNumber(HubContext::now());
    // The first showing of a day ignores NoShowJumpNoti; that switch only holds back further
    // showings on the same day.
    if (today != local.LastLoginDay) {
        local.LastLoginDay = today;
        earth_sql::ChangeLocalInfo(local);
        earth_sql::InsUI("ui/JumpNoti", true);
    } else if (!local.NoShowJumpNoti) {
        earth_sql::InsUI("ui/JumpNoti", true);
    }
    ShowInfo = true;
}
