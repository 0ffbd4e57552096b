/*
 * Settles the pest raids that have fallen due and opens the panels that report them. A pass runs
 * in a fixed order: CheckFarmEventV2 sets mfe_over in the shared list
 * earth_sql::pubmemberFarmEvent, then ShowMessage and InsBattleTip choose by that value. Raids
 * reported for the farm on screen leave the list, while fought ones of other farms stay in it.
 * Changes are made to the lists in memory and sent on through HubContext::link(). The start of the
 * component and the timer in update run the same pass.
 */
#include "farm/FarmEventCheck.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "farm/BattleMessage.h"
#include "farm/BattleTip.h"
#include "farm/LoadInti.h"
#include "farm/ports/DeadMessagePort.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Mascot.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Tool.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_battle.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_plots.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/lerp_move_ani_publicPort.h"
#include "state/ports/notian_infoPort.h"

namespace {

constexpr const char* kBirdCode = "prop_2";

bool isBird(const Guid& tool) {
    return std::find(LoadInti::BirdGU.begin(), LoadInti::BirdGU.end(), tool) != LoadInti::BirdGU.end();
}

// The current farm's id is kept as text, so the raid's id is compared in its text form.
bool onScreen(const Member_Farm_Event& raid) { return raid.mf_gu_id.toString() == earth_sql::mf_gu_id; }

void loadBirdTools() {
    if (LoadInti::GetBirdgu) return;
    std::vector<Sys_Tool> tools;
    // An unreadable catalogue is read again at the next check.
    if (!HubContext::sysTools(tools)) return;
    // rfind with position 0 tests the start alone: prop_2 and prop_25 match, my_prop_2 does not.
    for (const Sys_Tool& t : tools)
        if (t.st_code.rfind(kBirdCode, 0) == 0) LoadInti::BirdGU.push_back(t.gu_id);
    // Set even when no tool matched, so one successful read is enough and the list is not filled
    // twice.
    LoadInti::GetBirdgu = true;
}

}  // namespace

void FarmEventCheck::bind(engine::TypeBuilder<FarmEventCheck>& type) {
    type.field("checkTime", &FarmEventCheck::checkTime).field("Hinted", &FarmEventCheck::Hinted);
}

void FarmEventCheck::start() {
    // BirdCatch lives outside this component and could otherwise still hold raids gathered in an
    // earlier scene.
    LoadInti::BirdCatch.clear();
    CheckFarmEventV2();
    ShowMessage();
    checkTime = HubContext::clock() + kCheckSeconds;
    InsBattleTip();
}

void FarmEventCheck::update() {
    if (checkTime < HubContext::clock()) check();
}

void FarmEventCheck::check() {
    checkTime = HubContext::clock() + kCheckSeconds;
    CheckFarmEventV2();
    ShowMessage();
    InsBattleTip();
}

void FarmEventCheck::CheckFarmEventV2() {
    loadBirdTools();
    // The birds are copied before expired ones are removed further down, so a bird that ended
    // between the raid and now still counts. With a raid at 10:00, a bird until 10:30 and a check
    // at 11:00, the raid is driven off and the bird is then deleted.
    std::vector<Member_Farm_Tool> birds;
    for (const Member_Farm_Tool& tool : earth_sql::pubMemberFarmTool)
        if (isBird(tool.st_gu_id)) birds.push_back(tool);

    const DateTime now = HubContext::now();
    std::vector<Member_Farm_Event> drivenOff, deleted;
    std::vector<Member_Farm_Event>& raids = earth_sql::pubmemberFarmEvent;
    for (std::size_t i = 0; i < raids.size();) {
        // Settled raids and ones still to come are passed over; a raid due exactly now waits for
        // the next check.
        if (raids[i].mfe_over != 0 || !(now > raids[i].mfe_bug_intrusion_time)) {
            ++i;
            continue;
        }
        // Only the farm's first bird tool is asked.
        auto bird = std::find_if(birds.begin(), birds.end(),
                                 [&](const Member_Farm_Tool& t) { return t.mf_gu_id == raids[i].mf_gu_id; });
        if (bird != birds.end() && bird->mft_end_time > raids[i].mfe_bug_intrusion_time) {
            raids[i].mfe_over = kDrivenOff;
            drivenOff.push_back(raids[i]);
            ++i;
            continue;
        }
        bool needDel = false;
        Member_Farm_Event settled = NubuGetBugAtkV2(raids[i], needDel);
        if (needDel) {
            deleted.push_back(std::move(raids[i]));
            // The index stays put, because the next raid has moved into this place.
            raids.erase(raids.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        raids[i] = std::move(settled);
        ++i;
    }
    if (!deleted.empty()) HubContext::link().DelMemberFarmEvent(deleted);

    std::vector<Member_Farm_Tool> expired;
    for (const Member_Farm_Tool& bird : birds)
        if (bird.mft_end_time < now) expired.push_back(bird);
    if (!expired.empty()) {
        std::erase_if(earth_sql::pubMemberFarmTool, [&](const Member_Farm_Tool& t) {
            return std::any_of(expired.begin(), expired.end(),
                               [&](const Member_Farm_Tool& e) { return e.gu_id == t.gu_id; });
        });
        HubContext::link().DelMemberFarmTool(expired);
    }
    if (!drivenOff.empty()) HubContext::link().WriteMemberFarmEvent(drivenOff);
}

std::size_t FarmEventCheck::pickBug(const std::vector<Sys_Bug>& bugs, engine::Random& random) {
    std::vector<std::size_t> left(bugs.size());
    std::iota(left.begin(), left.end(), std::size_t{0});
    for (int pass = 0; left.size() > 1 && pass < kMaxPickPasses; ++pass) {
        // A row goes when its probability is below r. With 100 it cannot go, as r is at most 100;
        // with 30 it goes for 70 of the 101 values. The pass limit ends the loop when rows refuse
        // to drop out, and the first remaining one is taken.
        const int r = random.rangeInclusive(0, 100);
        const auto k = static_cast<std::size_t>(random.range(0, static_cast<int>(left.size())));
        if (bugs[left[k]].sb_show_probability < r) left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return left.front();
}

std::int32_t FarmEventCheck::bite(std::int32_t bugHp, std::int32_t bugAtk, std::int32_t vit) {
    // A weakened pest bites less. Health 50, attack 20 and vit 10 give 1000, 10, 900 and then 9.
    float d = static_cast<float>(bugHp * bugAtk);
    d = d * 0.01f;
    d = d * static_cast<float>(100 - vit);
    d = d * 0.01f;
    return FloatText::wholeHalfAwayFromZero(d);
}

std::int32_t FarmEventCheck::strike(std::int32_t power, std::int32_t vit, std::int32_t bugHp, std::int32_t level) {
    // The strike grows as the pest's health falls. Power 80, vit 10, health 50 and level 5 give
    // 7200, 72, 3600, 36 and, times 1.5, 54.
    float p = static_cast<float>(power * (100 - vit));
    p = p * 0.01f;
    p = p * static_cast<float>(100 - bugHp);
    p = p * 0.01f;
    p = p * (static_cast<float>(level) * 0.1f + 1.0f);
    return FloatText::wholeHalfAwayFromZero(p);
}

Member_Farm_Event FarmEventCheck::NubuGetBugAtkV2(Member_Farm_Event event, bool& NeedDel) {
    NeedDel = false;
    // The pointers lead into the shared land list, so the loss is booked in place; the list must
    // not grow or be reordered until the chosen plot has been written.
    std::vector<Member_Farm_Land*> targets;
    for (Member_Farm_Land& land : earth_sql::pubMemberFarmLand) {
        // The raid has to fall strictly between the plot's two times: 09:00 and 12:00 admit a raid
        // at 10:00, but not one at 13:00.
        if (land.mf_gu_id == event.mf_gu_id && land.mfl_end_time < event.mfe_bug_intrusion_time &&
            land.mfl_harvest_time > event.mfe_bug_intrusion_time)
            targets.push_back(&land);
    }
    if (targets.empty()) {
        NeedDel = true;
        return event;
    }
    std::vector<Sys_Bug> bugs;
    if (!HubContext::sysBugs(bugs) || bugs.empty()) return event;

    engine::Random& random = HubContext::random();
    const Sys_Bug& bug = bugs[pickBug(bugs, random)];
    event.mfe_bug_name = bug.sb_name;
    const std::int32_t atk = bug.sb_atk;
    auto bugHp = static_cast<std::int32_t>(bug.sb_hp.roundedHalfAwayFromZero(0).units());

    Member_Mascot* creature = HubContext::creature();
    const Decimal none = Decimal::fromInt(0);
    std::int32_t stolen = 0;
    bool won = false;
    bool died = false;
    // Without a creature nobody defends the plot: the pest takes what it can, as from a dead one.
    if (creature && creature->mm_hp > none) {
        const std::int32_t vit = creature->mm_vit;
        // In a turn the pest either bites (1) or steals one fruit (0), and then the creature
        // strikes back. The creature's death ends the fight before that strike. Six turns without
        // a decision leave won false, which is stored as result 0.
        for (int turn = 0; turn < kMaxTurns; ++turn) {
            if (random.rangeInclusive(0, 1) == 1) {
                const std::int32_t d = bite(bugHp, atk, vit);
                event.mfe_reduce_hp += d;
                earth_sql_battle::battle_elf_hp_reduce(static_cast<float>(d));
                if (creature->mm_hp <= none) {
                    died = true;
                    earth_sql_creature::NubuKilledByBug();
                    break;
                }
            } else {
                ++stolen;
            }
            const std::int32_t power = random.rangeInclusive(7, 9) * 10;
            bugHp -= strike(power, vit, bugHp, earth_sql_creature::NubuLV());
            if (bugHp < 1) {
                won = true;
                break;
            }
        }
    } else {
        stolen = kStolenWithoutFight;
    }

    Member_Farm_Land& plot = *targets[static_cast<std::size_t>(random.range(0, static_cast<int>(targets.size())))];
    // Losses booked earlier reduce what can be taken: 10 fruits with losses of 4, 3 and 1 leave 2,
    // so 6 stolen become 2. The max keeps the upper bound of clamp from falling below the lower
    // one, which std::clamp does not allow.
    const std::int32_t left =
        plot.mfl_harvest_count - (plot.mfl_bug_loss + plot.mfl_wither_loss + plot.mfl_weather_loss);
    const std::int32_t taken = std::clamp(stolen, 0, std::max(left, 0));
    plot.mfl_bug_loss += taken;
    // This has to follow the booking above, so that the reload of the visible plot comes after the
    // new loss.
    if (onScreen(event)) {
        if (notian_infoPort* shown = HubContext::plotObject(plot.mfl_no)) {
            shown->plot().number = plot.mfl_no;
            earth_sql_plots::earth_load_data(shown->plot());
        }
    }
    HubContext::link().WriteMemberFarmLand({plot});

    event.mfe_fruit_name = plot.mfl_seed_name;
    event.mfe_reduce_fruit = taken;
    event.mfe_over = kFought;
    event.mfe_result = won ? 1 : 0;
    HubContext::link().WriteMemberFarmEvent({event});
    // Started last, so the notice carries the finished result. A creature that was dead before the
    // raid leaves died false and brings no notice.
    if (died) startRoutine(InsDeadMessage(event));
    return event;
}

// The raid is taken by value because the coroutine goes on after the caller's local event is gone.
engine::Routine FarmEventCheck::InsDeadMessage(Member_Farm_Event event) {
    co_await engine::waitSeconds(0.2);
    engine::GameObject* notice = earth_sql::InsUI("ui/BattleDeadMessage");
    if (auto* dead = notice ? notice->getComponent<DeadMessagePort>() : nullptr) dead->setBattleInfo(event);
}

void FarmEventCheck::ShowMessage() {
    // A fight found while a report is open waits in the hub's list for the next check, so that
    // each is reported once.
    const bool reportOpen = engine::GameObject::find(kReportObject) != nullptr;
    std::vector<Member_Farm_Event> fights;
    bool fightsWait = false;
    bool birdsCaught = false;
    std::vector<Member_Farm_Event>& raids = earth_sql::pubmemberFarmEvent;
    for (auto it = raids.begin(); it != raids.end();) {
        if (onScreen(*it) && it->mfe_over == kDrivenOff) {
            LoadInti::BirdCatch.push_back(std::move(*it));
            it = raids.erase(it);
            birdsCaught = true;
            continue;
        }
        if (onScreen(*it) && it->mfe_over == kFought) {
            if (reportOpen)
                fightsWait = true;
            else
                fights.push_back(*it);
        }
        ++it;
    }
    if (!fights.empty()) {
        engine::GameObject* panel = earth_sql::InsUI("ui/BattleMessage");
        auto* report = panel ? panel->getComponent<BattleMessage>() : nullptr;
        // Returning before the erase keeps the fights in the list for another try when the panel
        // or its component is missing.
        if (!report) return;
        // Later checks find the open report by this name and hold new fights back.
        panel->setName(kReportObject);
        std::erase_if(raids, [&](const Member_Farm_Event& raid) {
            return std::any_of(fights.begin(), fights.end(),
                               [&](const Member_Farm_Event& f) { return f.gu_id == raid.gu_id; });
        });
        report->BattleInfo = std::move(fights);
        return;
    }
    // The bird notice gives way to a battle report, whether just opened or waiting; the caught
    // raids stay in BirdCatch.
    if (birdsCaught && !fightsWait) earth_sql::InsUI("ui/BirdMessage");
}

std::optional<Member_Farm_Event> FarmEventCheck::CheckBattleTip() const {
    // The raid is copied and stays in the list, so ShowMessage can still report it once its farm
    // is on screen.
    for (const Member_Farm_Event& raid : earth_sql::pubmemberFarmEvent)
        if (raid.mfe_over == kFought && !onScreen(raid)) return raid;
    return std::nullopt;
}

void FarmEventCheck::InsBattleTip() {
    if (Hinted) return;
    const std::optional<Member_Farm_Event> raid = CheckBattleTip();
    if (!raid) return;
    engine::GameObject* panel = earth_sql::InsUI("ui/BattleTip");
    auto* tip = panel ? panel->getComponent<BattleTip>() : nullptr;
    if (!tip) return;
    if (auto* slide = panel->getComponent<lerp_move_ani_publicPort>()) slide->set_go_move();
    tip->Get_Event = *raid;
    // Set at the very end, so a tip that failed to open is tried again at the next check.
    Hinted = true;
}
