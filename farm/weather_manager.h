#pragma once
// weather_manager: the rain driver on "Game_manager". It looks for a rain event of the shown
// map's area every 20 s while dry and, while one runs, adds its rain to the farm in 10 s ticks
// and refreshes the gauges; start_rain publishes the state to the rain particles. A
// thunderstorm event shows the scene's "thunder" object, any other weather hides it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "farm/ports/weather_managerPort.h"
#include "model/DateTime.h"
#include "model/Sys_Weather_Event.h"

namespace engine {
template <class T> class TypeBuilder;
}

class earth_info_con;
struct Sys_Weather;

class weather_manager : public engine::Component, public weather_managerPort {
public:
    static void bind(engine::TypeBuilder<weather_manager>& type);

    bool raining = false;
    Sys_Weather_Event nowEvent;
    DateTime EndTime;
    float check_time = 0;
    bool start_rain = false;
    float real_value = 1;
    engine::Ref<earth_info_con> GetEarth;

    bool IsRaining() const override { return raining; }
    void setUpRain() override;

    // Developer builds: a rain event drawn from the forecast of the area's current period.
    void AddWeatherEvent();
    // The event a forecast row makes with draws from `random` on `today`; false when the
    // draw is not below the chance of rain.
    static bool drawEvent(const Sys_Weather& forecast, const DateTime& today, const std::string& mapCode,
                          Sys_Weather_Event& out);

protected:
    void start() override;
    void update() override;

private:
    void showThunder();
};
