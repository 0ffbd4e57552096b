/*
 * Applies stored rain events to the player's farms, taking rain covers into account. A check finds
 * the farm, its area's events and its cover, then has RainWater catch the farm up to now; a tick
 * applies a single event in the same way. The developer functions work on the event rows in the
 * local database instead, opening and closing it around each use.
 */
#include "state/earth_sql_weather.h"

#include <vector>

#include "engine/core/Log.h"
#include "model/LocalDatabase.h"
#include "model/Member_Farm.h"
#include "model/SQLitePlainConnection.h"
#include "model/TableMapper.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/RainWater.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

bool earth_sql_weather::cover(DateTime& start, DateTime& end, const std::string& farmGuid) {
    const DateTime now = HubContext::now();
    // Only tools whose prop code starts with "prop_7" count as covers. Without one, both times are
    // reset to a default DateTime, so the caller's old values don't survive.
    RainWater::Cover c =
        RainWater::findCover(earth_sql::pubMemberFarmTool, farmGuid, HubContext::toolGuidsWithPrefix("prop_7"), now);
    start = c.found ? c.start : DateTime();
    end = c.found ? c.end : DateTime();
    // Expired rows are deleted on the server even when a running cover was found.
    if (!c.expired.empty()) HubContext::link().DelMemberFarmTool(c.expired);
    return c.found;
}

bool earth_sql_weather::get_prop_7(DateTime& start, DateTime& end) { return cover(start, end, earth_sql::mf_gu_id); }

bool earth_sql_weather::get_prop_7(DateTime& start, DateTime& end, const std::string& mapCode) {
    const Member_Farm* farm = HubContext::farmOfMap(mapCode);
    if (!farm) {
        start = end = DateTime();
        return false;
    }
    return cover(start, end, farm->gu_id.toString());
}

// mapForm tells the two public forms apart: with it a missing farm ends the check, without it the
// check goes on with a null farm. The event is reset first, so a false result leaves a default
// one.
bool earth_sql_weather::checkFarm(Sys_Weather_Event& raining, const std::string& mapCode, bool mapForm) {
    raining = Sys_Weather_Event();
    Member_Farm* farm = HubContext::farmOfMap(mapCode);
    if (mapForm && !farm) return false;
    std::vector<Sys_Weather_Event> events;
    // The area is the first three characters of the map code: "abc01" would give "abc". A shorter
    // code is used whole.
    if (!HubContext::weatherEvents(mapCode.substr(0, 3), events)) return false;
    RainWater::Cover c;
    c.found = mapForm ? get_prop_7(c.start, c.end, mapCode) : get_prop_7(c.start, c.end);
    // The catch-up runs before the index is tested, so it happens even if no event is raining now,
    // which a negative index reports.
    const int index = RainWater::catchUp(farm, events, c, HubContext::now());
    if (index < 0) return false;
    raining = events[static_cast<std::size_t>(index)];
    return true;
}

bool earth_sql_weather::CheckSysWeatherEvent(Sys_Weather_Event& raining) {
    return checkFarm(raining, earth_sql::nowMapCode, false);
}

bool earth_sql_weather::CheckSysWeatherEvent(Sys_Weather_Event& raining, const std::string& mapCode) {
    return checkFarm(raining, mapCode, true);
}

void earth_sql_weather::UpdateRainWater(const Sys_Weather_Event& e) {
    DateTime start, end;
    // Asked before the farm is looked up, so expired covers are cleared even when the shown map
    // has no farm to tick.
    const bool covered = get_prop_7(start, end);
    if (Member_Farm* farm = HubContext::farmOfMap(earth_sql::nowMapCode))
        RainWater::tick(*farm, e, covered, HubContext::now());
}

float earth_sql_weather::CalculationRainVelocity(const Sys_Weather_Event& e) {
    return RainWater::CalculationRainVelocity(e);
}

void earth_sql_weather::update_wet_time() {
    RainWater::wetTime(HubContext::currentFarm(), earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id,
                       HubContext::plotObjects(), HubContext::now());
}

// More than a read: it deletes the area's events that are over and returns the latest end among
// the rest. At 12:00, with rows ending 11:50, 12:05 and 12:20, the first is deleted and 12:20
// returned. With no rows left, or when the database fails to open, the result is a default
// DateTime.
DateTime earth_sql_weather::get_rain_event_last() {
    std::string error;
    DateTime last;
    if (!earth_sql::data_open_check(error)) {
        engine::Log::error("local database: " + error);
        return last;
    }
    SQLiteConnection* db = earth_sql::data().connection();
    const DateTime now = HubContext::now();
    std::vector<Sys_Weather_Event> rows;
    if (db && TableMapper::query(*db, "select * from Sys_Weather_Event where swe_area = ?",
                                 {SQLiteValue(earth_sql::n_map_code)}, rows, error)) {
        // The rows are already loaded into a vector, so deleting from the table doesn't disturb
        // this loop.
        for (const Sys_Weather_Event& row : rows) {
            if (row.swe_end < now) {
                db->execute("delete from Sys_Weather_Event where gu_id = ?", {SQLiteValue(row.gu_id.toString())},
                            error);
            } else if (row.swe_end > last) {
                last = row.swe_end;
            }
        }
    } else {
        engine::Log::error("local database: " + error);
    }
    earth_sql::colse_data();
    return last;
}

void earth_sql_weather::add_rain_event(std::int32_t value) {
    // Opens and closes the database itself, so it runs before this function opens it.
    const DateTime last = get_rain_event_last();
    const DateTime base = last == DateTime() ? HubContext::now() : last;
    Sys_Weather_Event e;
    e.gu_id = NewGuid::make();
    // If the last rain ends at 12:00:00, this one runs from 12:00:06 to 12:03:06, and a second
    // call would start the next at 12:03:12. A default base means no rain is pending, and counting
    // starts from now.
    e.swe_start = DeviceTime::addSeconds(base, 6);
    e.swe_end = DeviceTime::addSeconds(e.swe_start, 180);
    e.swe_area = earth_sql::n_map_code;
    e.mod_time = e.swe_start;
    e.swe_water = value;
    std::string error;
    if (!earth_sql::data_open_check(error)) {
        engine::Log::error("local database: " + error);
        return;
    }
    if (SQLiteConnection* db = earth_sql::data().connection()) {
        TableMapper::Inserter insert(*db, Sys_Weather_Event::descriptor());
        if (!insert.ready(error) || !insert.insert(&e, error)) engine::Log::error("local database: " + error);
    }
    earth_sql::colse_data();
}
