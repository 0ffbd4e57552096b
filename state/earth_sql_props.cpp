/*
 * Applies props to the creature, its fruit and the plots, and takes them from the in-memory stock.
 * Both judge_prop_use overloads turn a code into an effect name and a stock guid, run the matching
 * use_ method, take the count and refresh the health bar. The counted one first limits the count
 * by the stock and, for the creature's props, by what the creature can take. The use_ methods do
 * not touch the stock, so calling one directly applies its effect without using up a prop.
 */
#include "state/earth_sql_props.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm_Land.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Tool.h"
#include "state/FloatText.h"
#include "state/FruitStore.h"
#include "state/HubContext.h"
#include "state/PropUse.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/find_nubuV2Port.h"
#include "state/ports/notian_infoPort.h"
#include "state/ports/nubu_go_out_managerPort.h"
#include "state/ports/nubu_warningPort.h"
#include "state/ports/s_elf_AIPort.h"

namespace {

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged. Null when no row has the code.
const Sys_Tool* toolOfCode(const std::vector<Sys_Tool>& tools, const std::string& code) {
    for (const Sys_Tool& t : tools) {
        if (t.st_code == code) return &t;
    }
    return nullptr;
}

}  // namespace

// The errand manager answers when it is present; otherwise a non-empty event list counts as an
// errand under way.
bool earth_sql_props::onErrand() {
    if (auto* errands = HubContext::portOn<nubu_go_out_managerPort>("elf_v7_3d")) return errands->HaveMission();
    return !earth_sql::pubMemberMascotEvent.empty();
}

float earth_sql_props::intimacy() {
    const Member_Mascot* m = HubContext::creature();
    return m ? FloatText::toFloat(m->mm_intimate) : 0.0f;
}

std::int32_t earth_sql_props::judge_prop_use(const std::string& code, std::int32_t count) {
    const std::string effect = PropUse::shortCode(code);
    const std::string prop = HubContext::toolGuidOfCode(code);
    const Member_Mascot* m = HubContext::creature();
    // Negative requests become 0 and large ones are cut to the stock: a count of 5 with 3 held
    // gives 3, and -2 gives 0.
    std::int32_t n = std::min(std::max(count, 0), PropUse::held(earth_sql::pubMemberTool, prop));
    if (effect == "prop_3" || effect == "prop_4" || effect == "prop_5" || effect == "prop_6" || effect == "prop_9") {
        // The creature's limit comes on top of the stock's: 3 left after the stock and a cap of 2
        // give 2. Without a creature the result is 0, so nothing is used or taken.
        n = m ? std::min(n, PropUse::cap(effect, *m, intimacy())) : 0;
        // use_Prop9 returns by itself during an errand, but n must also be 0 here, or the take
        // below would remove props that had no effect.
        if (effect == "prop_9" && onErrand()) n = 0;
        if (effect == "prop_3") use_StrPotion(n);
        if (effect == "prop_4") use_LifePotion(n);
        if (effect == "prop_5") use_BottonOfWater(n);
        if (effect == "prop_6") use_BagOfMuck(n);
        if (effect == "prop_9") use_Prop9(n);
    } else if (effect == "prop_13") {
        // One stone, one revival.
        n = std::min(n, 1);
        if (n == 1) use_prop_13();
    }
    PropUse::take(earth_sql::pubMemberTool, prop, n);
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    updateUI();
    return n;
}

void earth_sql_props::judge_prop_use(const std::string& code) {
    const std::string effect = PropUse::shortCode(code);
    const std::string prop = HubContext::toolGuidOfCode(code);
    // A prop the stock does not hold does nothing.
    if (PropUse::held(earth_sql::pubMemberTool, prop) < 1) return;
    if (effect == "prop_3") use_StrPotion(1);
    if (effect == "prop_4") use_LifePotion(1);
    if (effect == "prop_5") use_BottonOfWater(1);
    if (effect == "prop_6") use_BagOfMuck(1);
    if (effect == "prop_9") use_Prop9(1);
    if (effect == "prop_11") use_prop_11();
    if (effect == "prop_12") use_prop_12();
    if (effect == "prop_13") use_prop_13();
    PropUse::take(earth_sql::pubMemberTool, prop, 1);
    // The stock in memory has already changed; during the tutorial only the upload is held back.
    if (HubContext::tutorialDone()) HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    updateUI();
}

// Needs three things: the plot's record, the row of the seed planted in it and the agent's row. If
// one is missing the method returns with the plot unchanged. It does not take the agent from the
// stock.
void earth_sql_props::check_use_prop_1(const std::string& code, std::int32_t plotNumber) {
    const Member_Farm_Land* land = nullptr;
    for (const Member_Farm_Land& l : earth_sql::pubMemberFarmLand) {
        // The list holds plots of several farms, so the number alone does not identify one; the
        // farm's guid must match too.
        if (l.mfl_no == plotNumber && l.mf_gu_id.toString() == earth_sql::mf_gu_id) {
            land = &l;
            break;
        }
    }
    std::vector<Sys_Seed> seeds;
    std::vector<Sys_Tool> tools;
    if (!land || !HubContext::sysSeeds(seeds) || !HubContext::sysTools(tools)) return;
    auto seed =
        std::find_if(seeds.begin(), seeds.end(), [&](const Sys_Seed& s) { return s.ss_code == land->mfl_seed_code; });
    const Sys_Tool* agent = toolOfCode(tools, code);
    if (seed == seeds.end() || !agent) return;
    PropUse::ripen(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, plotNumber, seed->ss_grow_length,
                   agent->st_value);
    earth_sql_upload::markDirty(1.5f);
    // Told only after ripen has changed the record, so that the plot object can pick up the new
    // end time.
    if (notian_infoPort* plot = HubContext::plotObject(plotNumber)) plot->update_end_time();
}

void earth_sql_props::use_StrPotion(std::int32_t count) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    PropUse::strPotion(*m, count);
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

void earth_sql_props::use_LifePotion(std::int32_t count) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    PropUse::lifePotion(*m, count);
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// Shared body of the water and muck props. The creature's store is filled first, since the sign
// shown below reads the total after the use.
void earth_sql_props::carried(std::int32_t count, bool water) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    if (water) {
        PropUse::water(*m, count);
    } else {
        PropUse::muck(*m, count);
    }
    // One point of member experience per unit: a count of 3 adds 3. This is why the member data is
    // sent below along with the creature.
    HubContext::member().mbr_exe += count;
    if (auto* sign = HubContext::portOn<nubu_warningPort>("nubu_wearing")) {
        if (water) {
            sign->setWater(m->mm_save_water);
        } else {
            sign->setMuck(m->mm_save_muck);
        }
    }
    if (auto* elf = HubContext::portOn<s_elf_AIPort>("s_elf")) elf->setCheckTime(0);
    earth_sql::InsUI("effect/Particle_exe_v3");
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
    HubContext::link().WriteMemberData();
}

void earth_sql_props::use_BottonOfWater(std::int32_t count) { carried(count, true); }

void earth_sql_props::use_BagOfMuck(std::int32_t count) { carried(count, false); }

namespace {

// The wash effect on the stage, in place of any earlier one; it ends by itself.
void washOn(engine::GameObject& stage) {
    // Removes the effect of an earlier bath first, so that two do not run on top of each other.
    if (engine::GameObject* old = engine::GameObject::find("nubu_wash")) engine::destroy(old);
    auto effect = engine::Resources::load<engine::Prefab>("obj/nubu_wash");
    engine::GameObject* wash = effect ? engine::instantiate(*effect, stage.transform()) : nullptr;
    if (!wash) return;
    // This fixed name is what the search at the top looks for at the next use; without it the
    // earlier effect would not be found.
    wash->setName("nubu_wash");
    wash->transform()->setLocalScale({17, 17, 1});
    wash->transform()->setLocalPosition({12, 121, 0});
}

}  // namespace

// Bathes the creature: opens or reuses the stage, plays the wash effect, clears the mood and
// passes the gain in intimacy to the panel. It does nothing for a count of 0 or during an errand.
void earth_sql_props::use_Prop9(std::int32_t count) {
    if (count <= 0 || onErrand()) return;
    std::vector<Sys_Tool> tools;
    if (!HubContext::sysTools(tools)) return;
    const Sys_Tool* bath = toolOfCode(tools, "prop_9");
    // The worth of one bath, 0 when the catalogue has no such row. The panel receives count times
    // this value: 2 baths of 30 give 60.
    const float value = bath ? static_cast<float>(bath->st_value) : 0.0f;
    engine::GameObject* stage = engine::GameObject::find("find_nubuV2(Clone)");
    if (!stage) {
        stage = earth_sql::InsUI("ui/find_nubuV2", true);
    } else if (engine::Transform* figure = stage->transform()->find("find_nubu_boss")) {
        figure->gameObject()->setActive(false);
    }
    if (stage) washOn(*stage);
    // The mood is kept in the local info and in the live elf; both are cleared so that they agree.
    LocalInfo info = earth_sql::LoadLoacalInfo();
    info.NubuMood = Nubu_Mood::None;
    earth_sql::ChangeLocalInfo(info);
    if (auto* elf = HubContext::portOn<s_elf_AIPort>("s_elf")) elf->setNowNubuMood(Nubu_Mood::None);
    // The panel component sits on a child of the stage, not on its root. If the stage, the child
    // or the component is missing, the intimacy step is skipped.
    engine::Transform* controller = stage ? stage->transform()->find("find_nubu_manager") : nullptr;
    if (auto* panel = controller ? controller->gameObject()->getComponent<find_nubuV2Port>() : nullptr) {
        panel->get_intimate_prop9();
        panel->init_go_(static_cast<float>(count) * value);
    }
}

void earth_sql_props::use_prop_11() {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    PropUse::inherit(*m);
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

void earth_sql_props::use_prop_12() {
    // revive edits the harvest list in place and returns the rows it dropped. Those are deleted by
    // their own call, because the list written afterwards no longer contains them.
    const std::vector<Member_Harvest> removed = FruitStore::revive(earth_sql::pubMemberHarvest);
    HubContext::link().DelMemberHarvest(removed);
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
}

// Revives the creature if there is one, then treats the fruit just as prop_12 does, and puts the
// revival time back to its default before the animation opens.
void earth_sql_props::use_prop_13() {
    if (Member_Mascot* m = HubContext::creature()) PropUse::revive(*m);
    use_prop_12();
    earth_sql::nubuReliveTime = QelShare::DefaultTime;
    earth_sql::InsUI("ui/EggReviveAni", true);
}

void earth_sql_props::updateUI() {
    engine::GameObject* bar = engine::GameObject::find("blood_real");
    const Member_Mascot* m = HubContext::creature();
    if (!bar || !m) return;
    // Bar and label share one rounded number so that they cannot disagree: 63 fills 0.63 of the
    // bar and is shown as 63%.
    const std::int32_t hp = FloatText::wholeHalfAwayFromZero(FloatText::toFloat(m->mm_hp));
    if (auto* fill = bar->getComponent<engine::Image>()) fill->fillAmount = static_cast<float>(hp) * 0.01f;
    if (engine::GameObject* label = engine::GameObject::find("blood_text")) {
        if (auto* text = label->getComponent<engine::Text>()) text->text = "生命" + std::to_string(hp) + "%";
    }
}
