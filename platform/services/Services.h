#pragma once

#include "platform/Analytics.h"
#include "platform/DeviceFacts.h"
#include "platform/DeviceFolders.h"
#include "platform/ExpansionFile.h"
#include "platform/FileFolder.h"
#include "platform/LinkOpener.h"
#include "platform/LocalNotifications.h"
#include "platform/OnScreenKeyboard.h"
#include "platform/PlatformSignIn.h"
#include "platform/PushService.h"
#include "platform/RewardedVideo.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"
#include "platform/ShareSheet.h"
#include "platform/SocialSignIn.h"
#include "platform/WebClient.h"
#include "platform/services/Clipboard.h"
#include "platform/services/QrCamera.h"

#include <memory>

namespace platform {

// The device and the outside services as the game sees them, one set per process. The app
// installs it at start from the settings; tests install their own (or call reset) per case.
class Services {
public:
    explicit Services(Settings settings);
    Services(Settings settings, DeviceFolders folders);

    // The installed set. When none was installed, a set with the built-in settings and a fresh
    // temporary data folder is made, so nothing touches the player's real files.
    static Services& current();
    static void install(std::unique_ptr<Services> services);
    static void reset();

    Settings settings;
    DeviceFolders folders;
    DeviceFacts device;
    SaveStore saveStore;
    FileFolder dataFiles;
    FileFolder assetFiles;
    WebClient web;
    LocalNotifications notifications;
    PushService push;
    Analytics analytics;
    RewardedVideo rewardedVideo;
    ShareSheet share;
    SocialSignIn socialSignIn;
    PlatformSignIn platformSignIn;
    LinkOpener links;
    ExpansionFile expansion;
    Clipboard clipboard;
    OnScreenKeyboard keyboard;
    QrCamera camera;
};

}  // namespace platform
