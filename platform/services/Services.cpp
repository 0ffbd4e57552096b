/*
 * Holds the one set of platform services that the process uses and builds it from settings. A
 * private static pointer owns the set: install replaces it, reset empties it, and current hands
 * out a reference, first making a fallback set when the pointer is empty. Construction runs from
 * the settings to the folders and from those two to most of the other services. A reference from
 * current is valid only until the next install or reset, because both destroy the set it points
 * into.
 */
#include "platform/services/Services.h"

#include "platform/PlatformLog.h"

#include <cstdlib>

namespace platform {
namespace {

// The static sits inside a function, so it is built at the first call, even when that comes from
// another file's static initialisation.
std::unique_ptr<Services>& installed() {
    static std::unique_ptr<Services> services;
    return services;
}

VideoOutcome videoOutcome(const Settings& settings) {
    auto outcome = RewardedVideo::parseOutcome(settings.rewardedVideoOutcome());
    // An unknown outcome is logged and not fatal; the video then counts as finished.
    if (!outcome)
        logError("unknown rewarded_video_outcome \"" + settings.rewardedVideoOutcome() + "\", using finished");
    return outcome.value_or(VideoOutcome::Finished);
}

std::filesystem::path cameraFolder(const Settings& settings, const DeviceFolders& folders) {
    // A set camera folder wins; otherwise the pictures lie in "camera" under the persistent data
    // folder.
    if (!settings.cameraDir().empty()) return settings.cameraDir();
    return folders.persistentData() / "camera";
}

}  // namespace

// Both arguments read s, so it is copied and not moved: a move could empty it before fromSettings
// reads it.
Services::Services(Settings s) : Services(s, DeviceFolders::fromSettings(s)) {}

// Members are initialised in the order the class declares them, not the order written here. The
// settings and folders must stay declared first, since the later members read them, and s and f
// are already moved from by then.
Services::Services(Settings s, DeviceFolders f)
    : settings(std::move(s)),
      folders(std::move(f)),
      device(settings),
      saveStore(folders.persistentData()),
      dataFiles(folders.persistentData()),
      assetFiles(folders.assets()),
      web(WebClient::fromSettings(settings, folders)),
      rewardedVideo(videoOutcome(settings)),
      socialSignIn(TestIdentity::fromSettings(settings), settings.signInKey()),
      platformSignIn(TestIdentity::fromSettings(settings), settings.signInKey()),
      links(settings.storePageAndroid(), settings.storePageIphone()),
      expansion(folders.assetPath()),
      camera(cameraFolder(settings, folders)) {}

Services& Services::current() {
    auto& services = installed();
    if (!services) {
        // mkdtemp replaces the six X in place, so it needs a writable string that outlives the
        // returned pointer.
        std::string pattern = (std::filesystem::temp_directory_path() / "nurufarm-XXXXXX").string();
        const char* folder = ::mkdtemp(pattern.data());
        Settings defaults;
        defaults.set("data_dir", folder ? folder : pattern);
        logError("no platform services installed; using built-in settings and data folder " + defaults.dataDir());
        services = std::make_unique<Services>(defaults);
    }
    return *services;
}

void Services::install(std::unique_ptr<Services> services) { installed() = std::move(services); }

void Services::reset() { installed().reset(); }

}  // namespace platform
