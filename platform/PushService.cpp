/*
 * Journals each request and keeps the resulting flags, tags and handler in memory. The handler
 * given to beginInitialisation() is the one openNotification() later calls, while initialised()
 * turns true only through finishInitialisation().
 */
#include "platform/PushService.h"

namespace platform {

void PushService::beginInitialisation(const std::string& appId, OpenedHandler onOpened) {
    journal_.record("beginInitialisation", {appId});
    onOpened_ = std::move(onOpened);
}

void PushService::setAutoPrompt(bool on) { journal_.record("setAutoPrompt", {on ? "true" : "false"}); }

void PushService::setInAppLaunchUrls(bool on) { journal_.record("setInAppLaunchUrls", {on ? "true" : "false"}); }

void PushService::finishInitialisation() {
    journal_.record("finishInitialisation");
    initialised_ = true;
}

void PushService::pauseInAppMessages(bool paused) {
    journal_.record("pauseInAppMessages", {paused ? "true" : "false"});
    inAppPaused_ = paused;
}

void PushService::promptForPermission(const std::function<void(bool)>& answer) {
    journal_.record("promptForPermission", {permissionAnswer_ ? "granted" : "denied"});
    if (answer) answer(permissionAnswer_);
}

void PushService::sendTag(const std::string& key, const std::string& value) {
    journal_.record("sendTag", {key, value});
    // A tag sent again replaces its earlier value here; the journal keeps both.
    tags_[key] = value;
}

void PushService::openNotification(const std::string& payload) {
    journal_.record("openNotification", {payload});
    // Without a handler the payload is journalled and goes no further.
    if (onOpened_) onOpened_(payload);
}

}  // namespace platform
