/*
 * Brings the push service up in awake(): the prompt and launch-link options are set between
 * beginInitialisation() and finishInitialisation(), and in-app messages are paused and permission
 * asked after that. The handler for opened notifications has an empty body.
 */
#include "social/PushStartSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "platform/services/Services.h"

void PushStartSetting::awake() {
    platform::Services& services = platform::Services::current();
    platform::PushService& push = services.push;
    push.beginInitialisation(services.settings.pushAppId(), &PushStartSetting::HandleNotificationOpened);
    push.setAutoPrompt(false);
    push.setInAppLaunchUrls(false);
    push.finishInitialisation();
    push.pauseInAppMessages(true);
    push.promptForPermission([](bool granted) { engine::Log::info("push permission: ", granted ? "true" : "false"); });
}

void PushStartSetting::bind(engine::TypeBuilder<PushStartSetting>&) {}
