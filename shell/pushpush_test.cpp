/*
 * Turns the hub's list of due times into local notifications when the app is paused. Start and
 * each pause first cancel what is scheduled or displayed and register the channel again, so a new
 * list replaces the old one instead of adding to it. Choosing the entries depends only on the
 * list, the settings and the time passed in, with no platform call; platforms other than Android
 * skip the clearing and the scheduling.
 */
#include "shell/pushpush_test.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "model/QelShare.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

platform::NotificationChannel pushpush_test::channel() {
    platform::NotificationChannel c;
    // This id must equal the channel text that notificationsFor writes into its notifications.
    c.id = "channel";
    c.name = "def_ch";
    c.description = "nubu";
    c.importance = 3;
    return c;
}

bool pushpush_test::inQuietHours(const DateTime& when, int fromHour, int toHour) {
    const auto day = when - when.date();
    const auto from = std::chrono::hours(fromHour), to = std::chrono::hours(toHour);
    // From 13 to 15 a time must pass both tests; from 22 to 7 one is enough, so 23:00 and 03:00
    // are quiet while 22:00 sharp is not. Equal hours mean no quiet time.
    if (from < to) return day > from && day < to;
    if (from > to) return day > from || day < to;
    return false;
}

std::vector<platform::LocalNotification> pushpush_test::notificationsFor(const std::vector<nameAndTime>& due,
                                                                         const LocalInfo& device, const DateTime& now) {
    struct Kind {
        const char* mode;
        const bool* on;
        const char* title;
        const char* text;
    };
    const Kind kinds[] = {{"缺水時間", &device.NotiWater, "農地缺水中", "進入遊戲努嚕才會自動幫你補水哦～"},
                          {"收成時間", &device.NotiHarvest, "有作物可收成喔", "請快快收成吧"},
                          {"蟲怪時間", nullptr, "有蟲怪入侵啦", "還不快點來驅蟲"},
                          {"下雨時間", &device.NotiRain, "正在下雨", "快用遮雨罩預防淹水喔～"},
                          {"離開推播", nullptr, "", ""}};
    std::vector<platform::LocalNotification> out;
    for (const nameAndTime& entry : due) {
        if (entry.dateTime == QelShare::DefaultTime || entry.dateTime < now) continue;
        if (device.NotiSleep && inQuietHours(entry.dateTime, device.CloseNotTime, device.CloseNotTimeTo)) continue;
        if (entry.dateTime == DateTime()) continue;
        for (const Kind& kind : kinds) {
            // A null switch marks a kind that the settings cannot turn off. An entry whose mode
            // matches no row yields no notification.
            if (entry.mode != kind.mode || (kind.on && !*kind.on)) continue;
            platform::LocalNotification n;
            n.title = entry.notian + kind.title;
            n.text = kind.text;
            n.channel = "channel";
            // The platform takes the engine's own date type, so the moment is rebuilt from its
            // parts, down to whole seconds.
            n.fireTime =
                engine::DateTime::fromParts(entry.dateTime.year(), entry.dateTime.month(), entry.dateTime.day(),
                                            entry.dateTime.hour(), entry.dateTime.minute(), entry.dateTime.second());
            out.push_back(std::move(n));
        }
    }
    return out;
}

bool pushpush_test::scheduling() {
    return platform::Services::current().device.platformKind() == platform::PlatformKind::Android;
}

void pushpush_test::clearAndRegister() {
    platform::LocalNotifications& notifications = platform::Services::current().notifications;
    notifications.cancelAllScheduled();
    notifications.cancelAllDisplayed();
    notifications.registerChannel(channel());
}

void pushpush_test::start() {
    if (scheduling()) clearAndRegister();
}

void pushpush_test::onApplicationPause(bool paused) {
    if (!paused || !scheduling()) return;
    // The settings are read anew at each pause, so switches changed during play take effect.
    const LocalInfo device = earth_sql::LoadLoacalInfo();
    clearAndRegister();
    platform::LocalNotifications& notifications = platform::Services::current().notifications;
    const std::vector<platform::LocalNotification> due =
        notificationsFor(earth_sql::get_bug_time(), device, HubContext::now());
    for (const platform::LocalNotification& n : due) notifications.schedule(n);
    engine::Log::info("local notifications: ", due.size(), " scheduled");
}

void pushpush_test::bind(engine::TypeBuilder<pushpush_test>&) {}
