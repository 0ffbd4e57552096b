#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Enum_GameWeather.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One forecast row: the weather of one area (a county name) on one day of the week (0 Sunday)
// in one period of the day (0, 6 or 18), with its chance of rain.
struct Sys_Weather {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::string sw_area;
    std::int32_t sw_cycle = 0;
    std::int32_t sw_time = 0;
    std::string sw_wx_string;
    std::int32_t sw_wx_value = 0;
    std::int32_t sw_tmax = 0;
    std::int32_t sw_tmin = 0;
    std::int32_t sw_pop = 0;
    std::int32_t sw_status = 0;
    std::optional<std::vector<DayOfWeek>> Non_WeatherCycleList;
    std::optional<std::string> Non_WeatherCycleTxt;
    std::optional<std::map<std::int32_t, std::string>> Non_WeatherTimeDic;
    std::optional<std::string> Non_WeatherTimeTxt;
    Enum_GameWeather ToEnum_SwStatus = Enum_GameWeather::Weather01;
    std::optional<std::string> Txt_SwStatus;

    // Fills the six derived fields from sw_cycle, sw_time and sw_status.
    void setNonData();
    // The full Traditional Chinese name of a day number 0 (Sunday) to 6; empty for any other.
    static std::string getSwCycleTxt(std::int32_t cycle);
    // The period of the day of a moment: hours 0-5 give 0, 6-17 give 6, 18-23 give 18.
    static std::int32_t getSwTime(DateTime time);

    friend bool operator==(const Sys_Weather&, const Sys_Weather&) = default;
    static const RecordDescriptor& descriptor();
};
