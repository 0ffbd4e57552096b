#include "model/Sys_Weather.h"

const RecordDescriptor& Sys_Weather::descriptor() {
    static const Sys_Weather defaults;
    static const RecordDescriptor d("Sys_Weather", &defaults,
                                    {
                                        NF_FIELD(Sys_Weather, gu_id),
                                        NF_FIELD(Sys_Weather, add_time),
                                        NF_FIELD(Sys_Weather, mod_time),
                                        NF_FIELD(Sys_Weather, sw_area),
                                        NF_FIELD(Sys_Weather, sw_cycle),
                                        NF_FIELD(Sys_Weather, sw_time),
                                        NF_FIELD(Sys_Weather, sw_wx_string),
                                        NF_FIELD(Sys_Weather, sw_wx_value),
                                        NF_FIELD(Sys_Weather, sw_tmax),
                                        NF_FIELD(Sys_Weather, sw_tmin),
                                        NF_FIELD(Sys_Weather, sw_pop),
                                        NF_FIELD(Sys_Weather, sw_status),
                                        NF_FIELD(Sys_Weather, Non_WeatherCycleList, NotColumn),
                                        NF_FIELD(Sys_Weather, Non_WeatherCycleTxt, NotColumn),
                                        NF_FIELD(Sys_Weather, Non_WeatherTimeDic, NotColumn),
                                        NF_FIELD(Sys_Weather, Non_WeatherTimeTxt, NotColumn),
                                        NF_FIELD(Sys_Weather, ToEnum_SwStatus, NotColumn),
                                        NF_FIELD(Sys_Weather, Txt_SwStatus, NotColumn),
                                    },
                                    RecordDescriptor::Table::Local);
    return d;
}

void Sys_Weather::setNonData() {
    Non_WeatherCycleList =
        std::vector<DayOfWeek>{DayOfWeek::Monday, DayOfWeek::Tuesday,  DayOfWeek::Wednesday, DayOfWeek::Thursday,
                               DayOfWeek::Friday, DayOfWeek::Saturday, DayOfWeek::Sunday};
    Non_WeatherTimeDic = std::map<std::int32_t, std::string>{
        {0, "天亮前-(清晨0點~早上6點前)"}, {6, "白天-(早上6點~下午6點前)"}, {18, "晚上-(下午6點~晚上12點前)"}};
    Non_WeatherCycleTxt = getSwCycleTxt(sw_cycle);
    auto period = Non_WeatherTimeDic->find(sw_time);
    Non_WeatherTimeTxt = period == Non_WeatherTimeDic->end() ? std::string() : period->second;
    ToEnum_SwStatus = QelShare::getGameWeather_Enum(sw_status);
    Txt_SwStatus = QelShare::GetCustomDesc(ToEnum_SwStatus).desc3;
}

std::string Sys_Weather::getSwCycleTxt(std::int32_t cycle) {
    static constexpr const char* names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    return cycle >= 0 && cycle <= 6 ? names[cycle] : std::string();
}

std::int32_t Sys_Weather::getSwTime(DateTime time) {
    int h = time.hour();
    return h < 6 ? 0 : (h < 18 ? 6 : 18);
}
