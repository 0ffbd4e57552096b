/*
 * Keeps the water and fertiliser account of the current farm. The farm record holds the amounts;
 * update_info charges the use since the last stamp, lets tools pay, and copies the result, which
 * showValues clamps into the values the gauges and judgements read. update redraws the gauges each
 * frame and, about every ten seconds on an unlocked farm, writes or loads the plots' damage times
 * and turns them into lost fruit. The order is charge, copy, clamp, then judge.
 */
#include "farm/earth_info_con.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/earth_5_look.h"
#include "model/Decimal.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/PlotFields.h"
#include "state/earth_sql.h"
#include "state/earth_sql_plots.h"
#include "state/earth_sql_upload.h"
#include "state/earth_sql_weather.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/notian_infoPort.h"

const DateTime earth_info_con::kNoPrediction = DateTime(1, 1, 1);

namespace {

// A float amount as a decimal, to 7 significant digits as a float carries them, at most
// 10 places (smaller amounts are no use to a reservoir).
Decimal decimalOf(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    Decimal d;
    // Text the parser refuses counts as a zero amount.
    if (!Decimal::parse(text, d)) return Decimal();
    return d.scale() > 10 ? d.roundedHalfAwayFromZero(10) : d;
}

// Restates the units at a finer scale: 1.5 is 15 at scale 1 and 1500 at scale 3. The scale must
// not be below the number's own, and the result must fit 64 bits.
std::int64_t unitsAt(const Decimal& d, int scale) {
    std::int64_t u = d.units();
    for (int i = d.scale(); i < scale; ++i) u *= 10;
    return u;
}

// Subtracts at the larger of the two scales, so no digit is lost: 5.25 - 0.5 becomes 525 - 50 =
// 475 at scale 2, which is 4.75.
Decimal minus(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale(), b.scale());
    return Decimal(unitsAt(a, scale) - unitsAt(b, scale), scale);
}

// Rounds to the nearest whole number, so 49.6 reads "50%".
std::string percent(float value) { return std::to_string(std::lround(value)) + "%"; }

std::vector<PlotFields*> planted() {
    std::vector<PlotFields*> plots;
    for (PlotFields* plot : HubContext::plotObjects()) {
        if (!plot->seed_code.empty()) plots.push_back(plot);
    }
    return plots;
}

// The pointer leads into the shared land list, so it must not be kept across a change to that
// list. Null when the current farm has no land of that number.
Member_Farm_Land* landOf(int number) {
    for (Member_Farm_Land& land : earth_sql::pubMemberFarmLand) {
        if (land.mfl_no == number && land.mf_gu_id.toString() == earth_sql::mf_gu_id) return &land;
    }
    return nullptr;
}

engine::Text* textOn(const char* name) {
    engine::GameObject* object = engine::GameObject::find(name);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

}  // namespace

void earth_info_con::findObjects() {
    earth_pos = engine::GameObject::find("earth_pos");
    look = earth_pos ? earth_pos->getComponent<earth_5_look>() : nullptr;
    animator = getComponent<engine::Animator>();
    waterText = textOn("earth_info_water_text_p");
    muckText = textOn("earth_info_muck_text_p");
    mask_water = engine::GameObject::find("mask_water");
    mask_muck = engine::GameObject::find("mask_muck");
}

void earth_info_con::start() {
    findObjects();
    if (mask_water) {
        o_pos = mask_water->transform()->localPosition().x;
        // Mask travel per percent: a mask that starts at -200 moves 2 units for each percent and
        // reaches 0 at 100.
        w_x = std::fabs(o_pos) / 100.0f;
    }
    if (mask_muck) m_x = std::fabs(mask_muck->transform()->localPosition().x) / 100.0f;
    earthCrop_ = earth_sql_plots::earth_crop();
    // Has to come before showValues, which clamps the copies this call fills.
    update_info();
    showValues();
}

void earth_info_con::update() {
    // The field's centre may not exist yet at start, so the search repeats until it is found.
    if (!earth_pos) {
        earth_pos = engine::GameObject::find("earth_pos");
        look = earth_pos ? earth_pos->getComponent<earth_5_look>() : nullptr;
    }
    if (engine::Animator* a = animator.get()) {
        engine::Camera* camera = engine::Camera::main();
        a->setBool("appear", look && look->goback && camera && camera->transform()->position().z > j_dis);
    }

    // Clamped first, because the texts, the masks and the checks below all read the shown values.
    showValues();
    if (engine::Text* t = waterText.get()) t->text = percent(realWater_);
    if (engine::Text* t = muckText.get()) t->text = percent(realMuck_);
    // Water can show up to 200, but the mask stops at 100.
    if (engine::GameObject* mask = mask_water.get())
        mask->transform()->setLocalPosition({o_pos + w_x * std::min(realWater_, 100.0f), 0, 0});
    if (engine::GameObject* mask = mask_muck.get())
        mask->transform()->setLocalPosition({o_pos + m_x * realMuck_, 0, 0});

    // The plots load their records when they start, whatever their order with this
    // component: the first frame takes their count without judging.
    const int crops = earth_sql_plots::earth_crop();
    if (!counted_) {
        earthCrop_ = crops;
        counted_ = true;
    } else if (crops != earthCrop_) {
        // The predicted dry moment depends on how many crops drink, so a changed count needs a new
        // one.
        TooDry_Judge();
        earthCrop_ = crops;
    }

    Member_Farm* farm = HubContext::farmOfMap(earth_sql::nowMapCode);
    const bool open = farm && farm->mf_unlock == 1;
    // Moving the stamp along while the farm is locked keeps that time from being charged after it
    // opens.
    if (farm && !open) farm->mf_update_time = HubContext::now();

    const double clock = engine::Time::time();
    // The timer starts at 0, so the first frame already runs this block.
    if (clock >= update_timer) {
        update_timer = clock + 10;
        if (open) {
            // The stored totals are loaded before the damage is booked, so that the booking
            // does not stamp away the time the game was closed.
            update_notian_dry_time();
            notian_dry_check();
            check_wet_time_v2();
            earth_sql_upload::markDirty(1.0f);
        } else {
            earth_sql_upload::moveDeadline(1.0f);
        }
    }

    // Runs every frame while a gauge is empty; crop_go_die requests an upload only when it still
    // finds fruit to write off.
    if (realWater_ <= 0 || realMuck_ <= 0) crop_go_die();
}

void earth_info_con::showValues() {
    realWater_ = std::clamp(waterValue_, 0.0f, 200.0f);
    realMuck_ = std::clamp(muckValue_, 0.0f, 100.0f);
}

void earth_info_con::update_info() {
    // Charges before the copy below, so the gauges take the amounts left after the use.
    ReduceWaterCheck();
    if (Member_Farm* farm = HubContext::currentFarm()) {
        waterValue_ = static_cast<float>(farm->mf_water);
        muckValue_ = static_cast<float>(farm->mf_muck);
        HubContext::link().WriteMemberFarm({*farm});
    } else {
        HubContext::link().WriteMemberFarm({});
    }
}

void earth_info_con::ReduceWaterCheck() {
    Member_Farm* farm = HubContext::currentFarm();
    if (!farm) return;
    const DateTime now = HubContext::now();
    // A farm that was never stamped starts from now; otherwise it would be charged from the
    // default date on.
    const DateTime last = farm->mf_update_time == QelShare::DefaultTime ? now : farm->mf_update_time;
    // The old stamp is already held in last, so a second call at the same moment charges nothing.
    farm->mf_update_time = now;

    double waterUse = 0;
    double muckUse = 0;
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand) {
        // Land whose end time is not after the last charge has been paid in full already.
        if (land.mf_gu_id.toString() != earth_sql::mf_gu_id || !(land.mfl_end_time > last)) continue;
        // Use stops at the end time: last charge 10:00, end 12:00, now 14:00 gives two hours, or 2
        // water and 1 fertiliser.
        const DateTime until = std::min(now, land.mfl_end_time);
        // A clock set back charges nothing rather than giving water back.
        if (!(until > last)) continue;
        const double seconds = std::round(DeviceTime::secondsBetween(last, until));
        waterUse += seconds * kWaterPerSecond;
        muckUse += seconds * kMuckPerSecond;
    }

    float muck = static_cast<float>(muckUse);
    float water = static_cast<float>(waterUse);
    float rest = 0;
    // With a tool the farm pays only what the reservoir could not; without one it pays everything.
    if (MumuCheck(muck, rest)) muck = rest;
    if (RainrainCheck(water, rest)) water = rest;
    farm->mf_water = std::max(0.0, farm->mf_water - water);
    farm->mf_muck = std::max(0.0, farm->mf_muck - muck);

    // After the charge the tools top up, fertiliser to 100 and water to 80. Water at 70 wants 10;
    // a reservoir of 4 leaves a rest of 6, so the water ends at 74. This is a fresh search, so
    // another tool may pay if the charge used up the first.
    if (farm->mf_muck < 100) {
        const float wanted = static_cast<float>(100 - farm->mf_muck);
        if (MumuCheck(wanted, rest)) farm->mf_muck += wanted - rest;
    }
    if (farm->mf_water < 80) {
        const float wanted = static_cast<float>(80 - farm->mf_water);
        if (RainrainCheck(wanted, rest)) farm->mf_water += wanted - rest;
    }
}

bool earth_info_con::MumuCheck(float value, float& rest) { return reservoirCheck(false, value, rest); }

bool earth_info_con::RainrainCheck(float value, float& rest) { return reservoirCheck(true, value, rest); }

bool earth_info_con::reservoirCheck(bool water, float value, float& rest) {
    rest = 0;
    std::vector<std::string> kinds;
    // st_code and st_gu are read as parallel lists; the matching entries give the ids a tool may
    // carry.
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_gu.size(); ++i) {
        const std::string& code = earth_sql::st_code[i];
        if (water ? (code == "prop_15" || code == "prop_16") : code == "prop_14") kinds.push_back(earth_sql::st_gu[i]);
    }
    auto& tools = earth_sql::pubMemberFarmTool;
    auto tool = std::find_if(tools.begin(), tools.end(), [&](const Member_Farm_Tool& t) {
        return t.mf_gu_id.toString() == earth_sql::mf_gu_id &&
               std::find(kinds.begin(), kinds.end(), t.st_gu_id.toString()) != kinds.end();
    });
    // False with rest at 0 means that nobody paid, so callers must not take rest as the amount
    // left over.
    if (tool == tools.end()) return false;

    Decimal& reservoir = water ? tool->mft_water : tool->mft_muck;
    const Decimal amount = decimalOf(value);
    // Strictly less: paying 3 from 4 leaves 1, but paying 4 empties the reservoir and the tool
    // goes, with rest 0. Paying 10 from 4 also removes it and leaves a rest of 6.
    if (amount < reservoir) {
        reservoir = minus(reservoir, amount);
        return true;
    }
    // Worked out before the erase, since reservoir refers into the tool being removed.
    rest = value - reservoir.toFloatViaText();
    // A copy, because the delete request below needs the record after it has left the list.
    const Member_Farm_Tool gone = *tool;
    tools.erase(tool);
    HubContext::link().DelMemberFarmTool({gone});
    // The used-up tool's creature leaves the field with it.
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    if (NewFarmToolCheck* check = canvas ? canvas->getComponent<NewFarmToolCheck>() : nullptr) {
        if (engine::GameObject* creature = (water ? check->RainrainPro : check->mumuPro).get())
            engine::destroy(creature);
    }
    return true;
}

DateTime earth_info_con::TooDry_Judge() {
    const int crops = earth_sql_plots::earth_crop();
    // At exactly 50 neither branch runs and the stored moment stays as it is.
    if (realWater_ > 50) {
        // Without crops nothing drinks, and the division below would have a zero divisor.
        if (crops < 1) {
            earth_sql_plots::write_dry_time(kNoPrediction);
            return kNoPrediction;
        }
        // With 60 water and 2 crops, 10 units at 2 per hour last 5 hours.
        const DateTime moment =
            DeviceTime::addSeconds(HubContext::now(), (realWater_ - 50) / (crops * kWaterPerSecond));
        earth_sql_plots::write_dry_time(moment);
        return moment;
    }
    if (realWater_ < 50) {
        for (PlotFields* plot : planted()) {
            // The first fruit is lost as soon as the water is below 50; a plot that already has a
            // weather loss keeps its figure.
            if (plot->weather_loss != 0) continue;
            plot->weather_loss = 1;
            earth_sql_plots::write_wither_loss(1, plot->number);
        }
        earth_sql_plots::write_dry_time(kNoPrediction);
    }
    return kNoPrediction;
}

void earth_info_con::loadTotals() {
    for (PlotFields* plot : planted())
        plot->dmg_total_time = static_cast<float>(earth_sql_plots::dry_total_check(plot->number));
    // Shared by the dry and the wet check, so whichever comes first does the one load; another
    // would overwrite the running damage times with the stored ones.
    load_total_dry = true;
}

void earth_info_con::writeTotals() {
    for (PlotFields* plot : planted()) {
        earth_sql_plots::write_dry_total(plot->number, plot->dmg_total_time);
        earth_sql_plots::update_dry_time(plot->number);
    }
}

void earth_info_con::notian_dry_check() {
    if (!load_total_dry && realWater_ < 50) loadTotals();
}

// Does nothing until the totals are loaded, so the stored times are not overwritten by plots that
// have not received them yet.
void earth_info_con::update_notian_dry_time() {
    if (realWater_ < 50 && load_total_dry) writeTotals();
}

void earth_info_con::notian_wet_check() {
    if (!load_total_dry && realWater_ > 100) loadTotals();
}

void earth_info_con::update_notian_wet_time() {
    if (realWater_ > 100 && load_total_dry) writeTotals();
}

void earth_info_con::check_wet_time_v2() {
    // The raw copy is tested too, because update_info can change it before showValues follows.
    if (waterValue_ > 100 && realWater_ > 100) earth_sql_weather::update_wet_time();
    for (PlotFields* plot : planted()) {
        if (!(plot->dmg_total_time > 0)) continue;
        earth_sql_plots::write_dry_total(plot->number, plot->dmg_total_time);
        // One fruit per 48 / get_count hours of damage, never more than the plot still bears.
        if (plot->get_count > 0) {
            // A plot of 8 fruit loses one per 6 hours, so 13 hours of damage make 2.
            const double period = 48.0 / plot->get_count * 3600.0;
            const double periods = std::floor(plot->dmg_total_time / period);
            const int cap = plot->get_count - plot->bug_loss - plot->wither_loss;
            const int n = static_cast<int>(std::min<double>(periods, cap));
            // The loss never shrinks here: the fruit taken by TooDry_Judge stays, and a negative
            // cap has no effect.
            plot->weather_loss = std::max(plot->weather_loss, n);
        }
        earth_sql_plots::update_dry_time(plot->number);
    }
}

void earth_info_con::crop_go_die() {
    bool lost = false;
    for (int number = 1; number <= 9; ++number) {
        Member_Farm_Land* land = landOf(number);
        if (!land) continue;
        // Of 8 fruit with 1 bug loss and 2 weather losses, 5 are left; weather loss becomes 7, and
        // the next call finds 0.
        const int left = land->mfl_harvest_count - land->mfl_bug_loss - land->mfl_wither_loss - land->mfl_weather_loss;
        if (left > 0) {
            land->mfl_weather_loss += left;
            lost = true;
        }
        // Copied even when nothing new was lost, so the plot object agrees with its land record.
        if (notian_infoPort* plot = HubContext::plotObject(number)) plot->plot().weather_loss = land->mfl_weather_loss;
    }
    if (lost) earth_sql_upload::markDirty(1.5f);
}

void earth_info_con::bind(engine::TypeBuilder<earth_info_con>& type) {
    type.field("j_dis", &earth_info_con::j_dis).method("update_info", &earth_info_con::update_info);
}
