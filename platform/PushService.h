#pragma once

#include "platform/Journal.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

// The push-notification service: a recording stand-in. Permission prompts are answered at once
// with permissionAnswer (true unless a test changes it).
class PushService {
public:
    using OpenedHandler = std::function<void(const std::string& payload)>;

    PushService() : journal_("push") {}

    void beginInitialisation(const std::string& appId, OpenedHandler onOpened);
    void setAutoPrompt(bool on);
    void setInAppLaunchUrls(bool on);
    void finishInitialisation();
    void pauseInAppMessages(bool paused);
    void promptForPermission(const std::function<void(bool granted)>& answer);
    void sendTag(const std::string& key, const std::string& value);

    // A notification the player opened (tests).
    void openNotification(const std::string& payload);

    bool initialised() const { return initialised_; }
    bool inAppMessagesPaused() const { return inAppPaused_; }
    const std::map<std::string, std::string>& tags() const { return tags_; }
    void setPermissionAnswer(bool granted) { permissionAnswer_ = granted; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    OpenedHandler onOpened_;
    bool initialised_ = false;
    bool inAppPaused_ = false;
    bool permissionAnswer_ = true;
    std::map<std::string, std::string> tags_;
};

}  // namespace platform
