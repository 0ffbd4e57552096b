#pragma once

#include "engine/core/DateTime.h"
#include "platform/Journal.h"

#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool bypassDoNotDisturb = false;
    bool badge = false;
    bool lights = false;
    bool vibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    // 0 asks schedule() for a fresh id.
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon = "default";
    std::string largeIcon = "default";
    std::string channel;
    // Device local date-time at which it fires.
    engine::DateTime fireTime;
};

// The phone's local notifications: a recording stand-in that keeps the scheduled list.
class LocalNotifications {
public:
    LocalNotifications() : journal_("notifications") {}

    void registerChannel(const NotificationChannel& channel);
    // Returns the notification's id.
    int schedule(LocalNotification notification);
    void cancel(int id);
    void cancelAllScheduled();
    void cancelAllDisplayed();

    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    std::vector<LocalNotification> scheduled_;
    std::vector<NotificationChannel> channels_;
    int nextId_ = 1;
};

}  // namespace platform
