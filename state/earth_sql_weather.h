#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Sys_Weather_Event.h"

// The hub's rain rules: catch-up, ticks, the rain cover and the wet time of over-watered plots.
class earth_sql_weather {
public:
    earth_sql_weather() = delete;

    // Catches the farm of the shown map up; true with the event raining now.
    static bool CheckSysWeatherEvent(Sys_Weather_Event& raining);
    // The same for the farm of another map; false at once when the player has none there.
    static bool CheckSysWeatherEvent(Sys_Weather_Event& raining, const std::string& mapCode);
    // One 10-second tick of the event on the shown map's farm.
    static void UpdateRainWater(const Sys_Weather_Event& e);
    static float CalculationRainVelocity(const Sys_Weather_Event& e);
    // The current farm's rain cover (an expired one is removed here and on the server).
    static bool get_prop_7(DateTime& start, DateTime& end);
    static bool get_prop_7(DateTime& start, DateTime& end, const std::string& mapCode);
    static void update_wet_time();
    // Developer tools: a test rain 6 s after the area's last one, 3 minutes long.
    static void add_rain_event(std::int32_t value);
    static DateTime get_rain_event_last();

private:
    static bool checkFarm(Sys_Weather_Event& raining, const std::string& mapCode, bool mapForm);
    static bool cover(DateTime& start, DateTime& end, const std::string& farmGuid);
};
