/*
 * Chooses the backdrop picture for night, day or rain by comparing the hub's time with two change
 * times. changeTimes works these out from fixed dates of the year, and CheckNightTime stores them
 * and looks up the scene objects. start must run that check first; update then picks the picture
 * each frame and repeats the check every 7200 clock units.
 */
#include "farm/background_judge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/print_Etc.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"

DateTime background_judge::ChangeTime_m;
DateTime background_judge::ChangeTime_n;

namespace {

constexpr double kMicrosPerDay = 86400.0 * 1e6;

// Today at the hour and minute of the anchor moved by its rate (minutes per 5 days) for each
// whole day (rounded, halves away from zero) since the anchor.
DateTime shifted(const DateTime& now, const DateTime& anchor, double rate) {
    // On 30 January at noon, 60 days after 1 December 17:10, a rate of 3 gives 36 minutes and so
    // 17:46.
    const double days = std::round(static_cast<double>((now - anchor).count()) / kMicrosPerDay);
    const DateTime moved = DeviceTime::addMinutes(anchor, days / 5.0 * rate);
    // Only the hour and minute of the moved anchor count; the date is today's, so the result can
    // be compared with now directly.
    return DateTime(now.year(), now.month(), now.day(), moved.hour(), moved.minute(), 0);
}

}  // namespace

void background_judge::changeTimes(const DateTime& now, DateTime& morningChange, DateTime& eveningChange) {
    const int y = now.year();
    const DateTime july(y, 7, 1, 18, 50), december(y, 12, 1, 17, 10), lastDecember(y - 1, 12, 1, 17, 10);
    // Before July the anchor is last year's December, which lies in the past and so gives a
    // positive day count.
    if (now < july)
        eveningChange = shifted(now, lastDecember, 3);
    else if (now > july && now < december)
        eveningChange = shifted(now, july, -3);
    else if (now > december)
        eveningChange = shifted(now, december, -3);
    const DateTime january(y, 1, 16, 6, 43), june(y, 6, 4, 5, 9), lastJune(y - 1, 6, 4, 5, 9);
    // From mid January to early June morning comes 2 minutes earlier per 5 days: 50 days after the
    // anchor it is 6:23 instead of 6:43.
    if (now > january && now < june)
        morningChange = shifted(now, january, -2);
    else if (now > june)
        morningChange = shifted(now, june, 2);
    else if (now < january)
        morningChange = shifted(now, lastJune, 2);
}

void background_judge::CheckNightTime() {
    Etc = getComponent<print_Etc>();
    if (print_Etc* etc = Etc.get()) map_code = etc->map_code;
    // An object that is not found leaves the earlier reference in place.
    if (engine::GameObject* rain = engine::GameObject::find("particle_rain_v1"))
        rain_system = rain->getComponent<engine::ParticleSystem>();
    if (engine::GameObject* backdrop = engine::GameObject::find("background"))
        sprite_r = backdrop->getComponent<engine::SpriteRenderer>();
    changeTimes(HubContext::now(), ChangeTime_m, ChangeTime_n);
}

void background_judge::start() {
    CheckNightTime();
    NextCheckTime = HubContext::clock() + 7200;
}

void background_judge::update() {
    now = HubContext::now();
    engine::SpriteRenderer* backdrop = sprite_r.get();
    if (backdrop) {
        const bool showsNight = backdrop->sprite == night;
        // After midnight, until the next check, now is still past yesterday's evening time, so the
        // last branch keeps the night picture.
        if (now < ChangeTime_m) {
            if (!showsNight) {
                backdrop->sprite = night;
                mode = SpriteMode::night;
            }
        } else if (now > ChangeTime_m && now < ChangeTime_n) {
            const engine::ParticleSystem* rain = rain_system.get();
            // Tested every frame of the day, because rain can start or stop between the two change
            // times.
            if (rain && rain->rateOverTimeMultiplier > 0) {
                // A map_code of m1 loads map_c/m1c.
                backdrop->sprite = engine::Resources::load<engine::Sprite>("map_c/" + map_code + "c");
                mode = SpriteMode::Rain;
            } else {
                backdrop->sprite = morning;
                mode = SpriteMode::Morning;
            }
        } else if (now > ChangeTime_n && !showsNight) {
            backdrop->sprite = night;
            mode = SpriteMode::night;
        }
    }
    // Runs even without a backdrop, so a later check can still find one, and it gives a new day
    // its own change times.
    if (NextCheckTime < HubContext::clock()) {
        CheckNightTime();
        NextCheckTime = HubContext::clock() + 7200;
    }
}

void background_judge::bind(engine::TypeBuilder<background_judge>& type) {
    type.field("night", &background_judge::night)
        .field("morning", &background_judge::morning)
        .field("sprite_r", &background_judge::sprite_r)
        .field("map_code", &background_judge::map_code)
        .field("NextCheckTime", &background_judge::NextCheckTime);
}
