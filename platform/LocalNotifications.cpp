/*
 * Keeps channels and scheduled notifications in two lists, each with at most one item per id, and
 * journals every call before changing them. Fresh ids come from nextId_, which schedule() keeps
 * ahead of the ids callers choose themselves.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

namespace platform {

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    journal_.record("registerChannel",
                    {channel.id, channel.name, channel.description, std::to_string(channel.importance)});
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
}

int LocalNotifications::schedule(LocalNotification notification) {
    // The id is settled before the journal entry is made, so the entry shows the real id and not
    // 0.
    if (notification.id == 0) notification.id = nextId_++;
    journal_.record("schedule", {std::to_string(notification.id), notification.title, notification.text,
                                 notification.fireTime.toString(), notification.channel});
    // Scheduling an id again replaces the earlier notification and puts the new one at the end.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == notification.id; });
    // With nextId_ at 1, scheduling id 7 makes the next fresh id 8.
    nextId_ = std::max(nextId_, notification.id + 1);
    int id = notification.id;
    scheduled_.push_back(std::move(notification));
    return id;
}

void LocalNotifications::cancel(int id) {
    journal_.record("cancel", {std::to_string(id)});
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == id; });
}

void LocalNotifications::cancelAllScheduled() {
    journal_.record("cancelAllScheduled");
    scheduled_.clear();
}

void LocalNotifications::cancelAllDisplayed() { journal_.record("cancelAllDisplayed"); }

}  // namespace platform
