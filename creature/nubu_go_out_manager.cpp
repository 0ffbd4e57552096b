/*
 * Runs the creature's outings from the shared list earth_sql::pubMemberMascotEvent, whose front
 * record is the running outing, with HaveMission_ as this object's view of it. On each frame
 * update deals with a dead creature first, then either waits for back_time or looks for a new
 * record, and last gives a free outing its chance. A finished outing goes through MissionComplete,
 * which filters the catalogue, draws one row with eliminate and hands it to show. The next free
 * chance is kept in the local info, so it outlives the session.
 */
#include "creature/nubu_go_out_manager.h"

#include <utility>

#include "creature/NuruStage_manager.h"
#include "creature/Out_Info_Manager.h"
#include "creature/elf_obj.h"
#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Mascot.h"
#include "model/TableMapper.h"
#include "state/CreatureLevel.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Bounds the draw: the roll stops at 100, so rows with a weighting of 100 or more can never be
// rolled out, and two of them would otherwise keep the loop going for ever.
constexpr int kMaxPasses = 101;

// Opens the local database when no connection exists yet. A failed open or query is logged, and
// false makes the caller end without showing a find.
bool readCatalogue(std::vector<Sys_Out>& rows) {
    std::string error;
    LocalDatabase& db = earth_sql::database();
    if ((!db.GetSQLitecon() && !db.open(error)) ||
        !TableMapper::query(*db.GetSQLitecon(), "select * from Sys_Out ", {}, rows, error)) {
        engine::Log::error("local database: " + error);
        return false;
    }
    return true;
}

// Looks for map as a whole entry of a comma-separated list; an empty list admits every map. With
// the list "12,3" the map "3" matches the second entry, while "1" matches nothing because the full
// entry "12" is compared.
bool onMap(const std::string& list, const std::string& map) {
    if (list.empty()) return true;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        if (list.compare(from, comma == std::string::npos ? std::string::npos : comma - from, map) == 0) return true;
        if (comma == std::string::npos) return false;
        from = comma + 1;
    }
}

// so_coin picks the purse to test: 1 is gold, 2 is farm coins, and a row with another value is not
// limited. With 50 gold a gold row with so_count 50 stays and one with 51 is dropped.
bool affordable(const Sys_Out& row, std::int32_t gold, std::int32_t farm) {
    if (row.so_coin == 1 && row.so_count > gold) return false;
    if (row.so_coin == 2 && row.so_count > farm) return false;
    return true;
}

}  // namespace

bool nubu_go_out_manager::s_CheckNubuEvent() { return !earth_sql::pubMemberMascotEvent.empty(); }

// Without a record the fields keep the last outing's values. The countdown text still reads
// back_time then, and sees from it that the return has passed.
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
    if (auto* figure = getComponentInChildren<elf_obj>(true))
        if (engine::GameObject* living = figure->Nuru.get()) shadow_ = living->getComponent<engine::SpriteRenderer>();
    Go_Out_TIme = LocalInfo::unsetTime();
    LocalInfo::readTime(earth_sql::LoadLoacalInfo().GoOutTime, Go_Out_TIme);
}

void nubu_go_out_manager::update() {
    const Member_Mascot* m = HubContext::creature();
    // No health left: the ids are collected and sent to the hub before the list is cleared, since
    // they come from it. The early return also skips the shadow step and the free outing chance.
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
    if (HaveMission_) {
        if (HubContext::now() > back_time) {
            MissionComplete();
        } else {
            // Repeated on every frame of the outing, because s_elf_AI::CheckInplace can switch the
            // plain sprite on again while the creature is away.
            if (engine::GameObject* rest = RestPos.get())
                for (engine::Transform* child : rest->transform()->children())
                    if (auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>())
                        sprite->setEnabled(false);
            if (engine::SpriteRenderer* plain = elf_v7_3d.get()) plain->setEnabled(false);
        }
    } else {
        // Takes up a record added to the shared list by others; its return time is first tested on
        // the next frame.
        HaveMission_ = CheckNubuEvent();
    }
    // The shadow leaves with the creature and comes back with it.
    if (engine::SpriteRenderer* shadow = shadow_.get()) shadow->setEnabled(!HaveMission_);
    if (HubContext::tutorialDone()) freeOutingChance();
}

// Does nothing until Go_Out_TIme has passed with no outing running. Then it rolls once and,
// whatever the roll gives, sets and stores the next due time, so one due time gives one chance.
void nubu_go_out_manager::freeOutingChance() {
    const DateTime now = HubContext::now();
    if (!(now > Go_Out_TIme) || HaveMission_) return;
    engine::Random& random = HubContext::random();
    const int r = random.rangeInclusive(0, 100);
    const Member_Mascot* m = HubContext::creature();
    const std::optional<Sys_Mascot> kind = earth_sql_creature::GetSysMascot();
    // The roll has 101 values: a probability of 30 accepts 0 to 29, and a probability of 0 accepts
    // none.
    if (m && kind && r < kind->sm_out_probability) {
        Guid owner;
        Guid::parse(earth_sql::mbr_gu_id, owner);
        // The due time goes in, not now, which is why the return can already lie in the past
        // below.
        Member_Mascot_Event e = CreatureLevel::errand(0, *m, owner, Go_Out_TIme, random);
        e.mf_map_code = earth_sql::nowMapCode;
        if (e.mme_back_time > now) {
            back_time = e.mme_back_time;
            // The hub gets its copy first, since the push below moves e away.
            HubContext::link().WriteMemberMascotEvent({e});
            earth_sql::pubMemberMascotEvent.push_back(std::move(e));
            HaveMission_ = true;
        } else {
            // The chance fell due long ago (the game was closed): the outing is already over.
            BringInfoBack(earth_sql::nowMapCode);
        }
        closeStage();
    }
    // Counted from now and not from the old due time, so a long absence is made up for by a single
    // chance, not by one for each interval missed.
    Go_Out_TIme = DeviceTime::addMinutes(now, random.rangeInclusive(60, 94));
    LocalInfo info = earth_sql::LoadLoacalInfo();
    info.GoOutTime = LocalInfo::timeText(Go_Out_TIme);
    earth_sql::ChangeLocalInfo(info);
}

// Does nothing when the stage is not open. The controller is wound up before the panel starts to
// slide, and either step is skipped if its component is missing.
void nubu_go_out_manager::closeStage() {
    engine::GameObject* stage = engine::GameObject::find("find_nubuV2(Clone)");
    if (!stage) return;
    if (engine::Transform* child = stage->transform()->find("find_nubu_manager"))
        if (auto* controller = child->gameObject()->getComponent<NuruStage_manager>()) {
            controller->check_music();
            controller->NubuBackScenes();
            controller->desThis();
        }
    if (auto* slide = stage->getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
}

// The find is chosen before the record is erased, because a free outing needs the map code stored
// in that record, which may differ from the map shown now.
void nubu_go_out_manager::MissionComplete() {
    if (mission == 2 || mission == 1) {
        OrderBack(mission);
    } else if (!earth_sql::pubMemberMascotEvent.empty()) {
        BringInfoBack(earth_sql::pubMemberMascotEvent.front().mf_map_code);
    }
    if (s_elf_AI* ai = S_Elf_AI.get()) ai->MissionComplete();
    // The id is read for the hub before the erase. If further records are in the list, the next
    // update takes up the one that has moved to the front.
    if (!earth_sql::pubMemberMascotEvent.empty()) {
        HubContext::link().DelMemberMascotEvent({earth_sql::pubMemberMascotEvent.front().gu_id});
        earth_sql::pubMemberMascotEvent.erase(earth_sql::pubMemberMascotEvent.begin());
    }
    HaveMission_ = false;
}

// An empty map list or an empty so_mascot leaves a row open to every map or kind. Rows with a
// so_find other than 0 are left to orderCandidates.
std::vector<Sys_Out> nubu_go_out_manager::freeCandidates(std::vector<Sys_Out> rows, const std::string& map_code,
                                                         const std::string& mascot, std::int32_t gold,
                                                         std::int32_t farm) {
    std::erase_if(rows, [&](const Sys_Out& row) {
        return !onMap(row.mf_map_code, map_code) || row.so_find != 0 ||
               (!row.so_mascot.empty() && row.so_mascot != mascot) || !affordable(row, gold, farm);
    });
    return rows;
}

std::vector<Sys_Out> nubu_go_out_manager::orderCandidates(std::vector<Sys_Out> rows, std::int32_t mode,
                                                          std::int32_t gold, std::int32_t farm) {
    // A so_find of 3 serves both orders: mode 1 keeps the values 1 and 3, mode 2 keeps 2 and 3.
    std::erase_if(rows, [&](const Sys_Out& row) {
        return (row.so_find != mode && row.so_find != 3) || !affordable(row, gold, farm);
    });
    return rows;
}

// Thins its own copy of the rows. Both loops stop at one row, so a list that is not empty always
// yields a find. With weightings 100 and 20 the first row can never go, while the second goes on
// the rolls 21 to 100, that is 80 of 101.
std::optional<Sys_Out> nubu_go_out_manager::eliminate(std::vector<Sys_Out> rows, engine::Random& random) {
    if (rows.empty()) return std::nullopt;
    for (int pass = 0; pass < kMaxPasses && rows.size() > 1; ++pass) {
        // A removal still moves the index on: the row that slides into the gap waits a pass.
        for (std::size_t i = 0; i < rows.size() && rows.size() > 1; ++i) {
            const int r = random.rangeInclusive(0, 100);
            if (r > rows[i].so_weighting) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (rows.size() > 1)
        for (int i = 0; i < 6; ++i) engine::Log::debug("判斷迴圈以執行超過100刺");
    return rows.front();
}

// Without a creature the kind is empty, so only rows open to every kind remain.
void nubu_go_out_manager::BringInfoBack(const std::string& map_code) {
    std::vector<Sys_Out> rows;
    if (!readCatalogue(rows)) return;
    const Member_Mascot* m = HubContext::creature();
    const Member_DataInfo& player = HubContext::member();
    show(eliminate(freeCandidates(std::move(rows), map_code, m ? m->mm_code : std::string(), player.mbr_gold_coin,
                                  player.mbr_farm_coin),
                   HubContext::random()));
}

// Unlike a free outing, an ordered trip is not narrowed by map or creature kind.
void nubu_go_out_manager::OrderBack(std::int32_t Mode) {
    std::vector<Sys_Out> rows;
    if (!readCatalogue(rows)) return;
    const Member_DataInfo& player = HubContext::member();
    show(eliminate(orderCandidates(std::move(rows), Mode, player.mbr_gold_coin, player.mbr_farm_coin),
                   HubContext::random()));
}

// An empty draw only leaves out the panel; MissionComplete goes on to delete the record all the
// same.
void nubu_go_out_manager::show(std::optional<Sys_Out> find) {
    if (!find) {
        engine::Log::warning("outing: no find left in the catalogue; the creature comes back empty-handed");
        return;
    }
    startRoutine(showLater(std::move(*find)));
}

// The row is taken by value, so the routine owns it during the wait; a reference to the caller's
// local would be dead by then.
engine::Routine nubu_go_out_manager::showLater(Sys_Out find) {
    co_await engine::waitSeconds(2);
    engine::GameObject* panel = earth_sql::InsUI("ui/OutInfo");
    if (!panel) co_return;
    // The row is handed over before the panel starts to slide in.
    if (auto* report = panel->getComponent<Out_Info_Manager>()) report->OutInfo = std::move(find);
    if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
}

// The bound name HaveMission stands for the field HaveMission_, as the plain name is the port's
// getter.
void nubu_go_out_manager::bind(engine::TypeBuilder<nubu_go_out_manager>& type) {
    type.field("go_out", &nubu_go_out_manager::go_out)
        .field("mission", &nubu_go_out_manager::mission)
        .field("HaveMission", &nubu_go_out_manager::HaveMission_)
        .field("RestPos", &nubu_go_out_manager::RestPos)
        .method("MissionComplete", &nubu_go_out_manager::MissionComplete)
        .method("BringInfoBack", &nubu_go_out_manager::BringInfoBack)
        .method("OrderBack", &nubu_go_out_manager::OrderBack);
}
