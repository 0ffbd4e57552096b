// The hub's list of moments worth a reminder and the creature's absence line.
#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "model/LocalDatabase.h"
#include "model/QelShare.h"
#include "model/Sys_Weather_Event.h"
#include "model/TableMapper.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

namespace {

// Counts code points, not bytes: a Chinese character usually takes three bytes in UTF-8, and a cut
// by bytes could split it. Text shorter than n comes back whole.
std::string firstCharacters(const std::string& text, std::size_t n) {
    const std::u32string s = engine::decodeUtf8(text);
    return engine::encodeUtf8(std::u32string_view(s).substr(0, n));
}

std::vector<Sys_Weather_Event> allWeatherRows() {
    std::vector<Sys_Weather_Event> rows;
    std::string error;
    LocalDatabase& db = earth_sql::database();
    // Opens the database only when no connection is held. If that fails the list is empty, and the
    // reminders are built without rain.
    if (!db.GetSQLitecon() && !db.open(error)) {
        engine::Log::error("reminders: the local database did not open: ", error);
        return rows;
    }
    if (!TableMapper::query(*db.GetSQLitecon(), "select * from Sys_Weather_Event", {}, rows, error))
        engine::Log::error("reminders: the weather table was not read: ", error);
    return rows;
}

}  // namespace

// Only the first creature in the list counts. Without a creature, or with a code that is not in
// the table, the line is empty.
std::string earth_sql::nuru7dayTalk() {
    if (pubMemberMascot.empty()) return {};
    static const std::pair<const char*, const char*> lines[] = {
        {"m001", "再不來看我，我要離家出走了～"}, {"m002", "我到底做錯了什麼？為什麼不來找我"},
        {"m003", "我在田邊癡癡的等你好久了～"},   {"m004", "哼....你還不來看我～"},
        {"m005", "等你1千年了，你還不來～"},      {"m006", "我好孤單喔！你在哪裡....."},
        {"m007", "你不來找我嗎？那算了～"}};
    const std::string& code = pubMemberMascot.front().mm_code;
    for (const auto& [c, line] : lines)
        if (code == c) return line;
    return {};
}

std::vector<nameAndTime> earth_sql::get_bug_time() {
    using std::chrono::hours;
    const DateTime now = HubContext::now();
    // A default DateTime marks a moment that was never set; dry and rain times equal to it get no
    // entry.
    const DateTime unset = DateTime();
    std::vector<nameAndTime> due;
    for (const Member_Farm& farm : pubMemberFarm)
        if (farm.mf_dry_time != unset) due.push_back({farm.mf_dry_time, farm.mf_map_name, "缺水時間"});
    for (const Member_Farm& farm : pubMemberFarm) {
        const std::string farmGuid = farm.gu_id.toString();
        // The farm's earliest end time still ahead: with plots ending at 8:00, 12:00 and 15:00 and
        // now at 10:00, this becomes 12:00.
        std::optional<DateTime> next;
        for (const Member_Farm_Land& plot : pubMemberFarmLand)
            if (plot.mf_gu_id.toString() == farmGuid && plot.mfl_end_time > now && (!next || plot.mfl_end_time < *next))
                next = plot.mfl_end_time;
        // A farm with nothing growing has nothing to ripen: no entry rather than a far-off one.
        if (next) due.push_back({*next, farm.mf_map_name, "收成時間"});
    }
    for (const Member_Farm_Event& event : pubmemberFarmEvent) {
        const std::string farmGuid = event.mf_gu_id.toString();
        auto farm = std::find_if(pubMemberFarm.begin(), pubMemberFarm.end(),
                                 [&](const Member_Farm& f) { return f.gu_id.toString() == farmGuid; });
        // An event whose farm is not in the list has no map name to show, so it is skipped.
        if (farm == pubMemberFarm.end()) continue;
        const DateTime at = event.mfe_bug_intrusion_time;
        // A raid is worth a reminder only if some plot of the farm is ripe at that moment. A plot
        // with end time 10:00 and harvest time 14:00 counts for a raid at 12:00, but not for one
        // at 15:00 or exactly at 10:00.
        const bool ripe =
            std::any_of(pubMemberFarmLand.begin(), pubMemberFarmLand.end(), [&](const Member_Farm_Land& p) {
                return p.mf_gu_id.toString() == farmGuid && p.mfl_end_time < at && p.mfl_harvest_time > at;
            });
        if (ripe) due.push_back({at, farm->mf_map_name, "蟲怪時間"});
    }
    const std::vector<Sys_Weather_Event> weather = allWeatherRows();
    std::vector<RainEvEnt> rains;
    for (const Member_Farm& farm : pubMemberFarm) {
        if (farm.mf_unlock != 1) continue;
        // Weather rows are matched on the first three characters of the map code; substr simply
        // returns less for a shorter code.
        const std::string area = farm.mf_map_code.substr(0, 3);
        for (const Sys_Weather_Event& row : weather)
            if (row.swe_area == area) rains.push_back({row.swe_start, firstCharacters(farm.mf_area, 2)});
    }
    for (const RainEvEnt& rain : rains)
        if (rain.rainTime != unset) due.push_back({rain.rainTime, rain.ChName, "下雨時間"});
    const std::string line = nuru7dayTalk();
    // Counted from now, so each call moves these three entries on: 168, 336 and 504 hours ahead.
    for (int days : {7, 14, 21}) due.push_back({now + hours(24 * days), line, "離開推播"});
    // The entries were gathered kind by kind, so they must be sorted at the end. The stable sort
    // keeps that order among entries that compare equal.
    std::stable_sort(due.begin(), due.end());
    return due;
}
