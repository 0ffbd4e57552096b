/*
 * Runs the rain of the farm: it looks up the current weather event, applies its water at intervals
 * and switches the thunder object. setUpRain() fills nowEvent and EndTime, and update() works from
 * them until the end time passes, then returns to looking for a new event. HubContext::clock()
 * paces the checks, while HubContext::now() is compared with the event's end. Separately,
 * drawEvent() rolls a random event from a forecast, which AddWeatherEvent() stores in developer
 * builds.
 */
#include "farm/weather_manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "farm/earth_info_con.h"
#include "model/Enum_GameArea.h"
#include "model/LocalTables.h"
#include "model/QelShare.h"
#include "model/Sys_Weather.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/earth_sql_weather.h"

namespace {

constexpr std::int32_t kThunderstorm = 2;

}  // namespace

void weather_manager::setUpRain() {
    Sys_Weather_Event event;
    raining = earth_sql_weather::CheckSysWeatherEvent(event);
    // nowEvent and EndTime change only when an event is found, so after a failed lookup they still
    // describe the previous one and are valid only together with raining.
    if (raining) {
        nowEvent = event;
        EndTime = event.swe_end;
    }
    showThunder();
}

void weather_manager::start() {
    setUpRain();
    real_value = 1;
    check_time += 10;
    if (engine::GameObject* earth = engine::GameObject::find("earth_info"))
        GetEarth = earth->getComponent<earth_info_con>();
}

void weather_manager::update() {
    const float clock = HubContext::clock();
    // One timer serves both states: while it rains the water is applied about every 10 units of
    // the clock, and while dry a lookup is made about every 20. The water is updated before the
    // end test, so the pass that ends the rain still applies it.
    if (check_time < clock && raining) {
        check_time = clock + 10;
        earth_sql_weather::UpdateRainWater(nowEvent);
        if (earth_info_con* earth = GetEarth.get()) earth->update_info();
        if (HubContext::now() > EndTime) {
            raining = false;
            showThunder();
        }
        start_rain = raining;
        return;
    }
    if (raining) {
        start_rain = true;
        return;
    }
    if (check_time < clock) {
        check_time = clock + 20;
        setUpRain();
    }
    start_rain = raining;
}

void weather_manager::showThunder() {
    // Found by name once a scene starts; inactive objects are found through the rain object.
    engine::GameObject* rain = engine::GameObject::find("particle_rain_v1");
    engine::Transform* thunder = rain ? rain->transform()->find("thunder") : nullptr;
    // raining is tested too because nowEvent keeps its old kind after the rain has ended.
    if (thunder) thunder->gameObject()->setActive(raining && nowEvent.swe_event == kThunderstorm);
}

bool weather_manager::drawEvent(const Sys_Weather& forecast, const DateTime& today, const std::string& mapCode,
                                Sys_Weather_Event& out) {
    engine::Random& random = HubContext::random();
    // sw_pop acts as a percentage: with 30, draws of 0 to 29 go on to make an event and 30 to 100
    // give none. When false is returned, out is untouched.
    if (random.rangeInclusive(0, 100) >= forecast.sw_pop) return false;
    const DateTime midnight(today.year(), today.month(), today.day());
    DateTime start, end, latest;
    // Each period has its own start window and a limit at its end. In period 0 a start at minute
    // 299 is 04:59; a length of 360 would reach 10:59, so the end is cut to 06:00. Starts fall at
    // least an hour before the limit, so the cut never leaves less than 60 minutes.
    if (forecast.sw_time == 0) {
        start = DeviceTime::addMinutes(midnight, random.rangeInclusive(0, 299));
        end = DeviceTime::addMinutes(start, random.rangeInclusive(60, 360));
        latest = DeviceTime::addMinutes(midnight, 6 * 60);
    } else if (forecast.sw_time == 6) {
        start = DeviceTime::addMinutes(midnight, 6 * 60 + random.rangeInclusive(0, 659));
        end = DeviceTime::addMinutes(start, random.rangeInclusive(60, 659));
        latest = DeviceTime::addMinutes(midnight, 18 * 60);
    } else {
        start = DeviceTime::addMinutes(midnight, 18 * 60 + random.rangeInclusive(0, 299));
        end = DeviceTime::addMinutes(start, random.rangeInclusive(60, 360));
        latest = DeviceTime::addMinutes(midnight, 24 * 60);
    }
    out = Sys_Weather_Event();
    out.gu_id = NewGuid::make();
    out.swe_start = start;
    out.swe_end = std::min(end, latest);
    out.swe_water = random.rangeInclusive(400, 800);
    const std::int32_t s = forecast.sw_status;
    out.swe_event = s == 15 || s == 21 || s == 35 ? kThunderstorm : 1;
    // The area is the first three characters of the map code; a shorter code is taken whole.
    out.swe_area = mapCode.substr(0, 3);
    return true;
}

// Without NURUFARM_DEVELOPER the body is empty, yet the method still exists so that bind() can
// register it.
void weather_manager::AddWeatherEvent() {
#if NURUFARM_DEVELOPER
    Enum_GameArea area;
    QelShare::getGameArea_Enum(earth_sql::nowMapCode, area);
    const DateTime now = HubContext::now();
    Sys_Weather forecast;
    std::string error;
    LocalTables tables(earth_sql::database());
    if (!tables.getSQLite_SysWeatherList(area, now, forecast, error)) {
        engine::Log::error("developer rain: no forecast for ", earth_sql::nowMapCode, ": ", error);
        return;
    }
    Sys_Weather_Event event;
    // A failed roll is a normal outcome and ends without a log entry, unlike a missing forecast or
    // a failed write.
    if (!drawEvent(forecast, now, earth_sql::nowMapCode, event)) return;
    if (!tables.setSQLite_WeatherEventList({event}, false, error)) engine::Log::error("developer rain: ", error);
#endif
}

void weather_manager::bind(engine::TypeBuilder<weather_manager>& type) {
    type.field("IsRaining", &weather_manager::raining)
        .field("check_time", &weather_manager::check_time)
        .field("start_rain", &weather_manager::start_rain)
        .field("real_value", &weather_manager::real_value)
        .field("GetEarth", &weather_manager::GetEarth)
        .method("AddWeatherEvent", &weather_manager::AddWeatherEvent);
}
