#pragma once
// pushpush_test: the farm scenes' local-notification scheduler. On a phone with local
// notifications (Android) it clears what an earlier run scheduled when the scene starts, and
// each time the app goes to the background it schedules the reminders of the hub's due-time
// list that lie ahead, outside the quiet hours and of a kind switched on in the settings.
#include <vector>

#include "engine/core/Component.h"
#include "model/DateTime.h"
#include "platform/LocalNotifications.h"
#include "state/LocalInfo.h"
#include "state/nameAndTime.h"

namespace engine {
template <class T> class TypeBuilder;
}

class pushpush_test : public engine::Component {
public:
    static void bind(engine::TypeBuilder<pushpush_test>& type);

    static platform::NotificationChannel channel();
    // True when a moment's time of day falls strictly inside the daily quiet hours from
    // `fromHour` to `toHour` (across midnight when `toHour` is the smaller).
    static bool inQuietHours(const DateTime& when, int fromHour, int toHour);
    // The notifications for a due-time list under the settings of `device`, at `now`.
    static std::vector<platform::LocalNotification> notificationsFor(const std::vector<nameAndTime>& due,
                                                                     const LocalInfo& device, const DateTime& now);

protected:
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    static bool scheduling();
    static void clearAndRegister();
};
