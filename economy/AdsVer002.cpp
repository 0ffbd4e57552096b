/*
 * Puts a rewarded-video service behind three callbacks that the owner sets before calling ShowAd.
 * awake prepares the service, ShowAd plays a video, and HandleShowResult runs the one callback
 * that fits the outcome. A service that is not ready takes the same route as a failed video.
 */
#include "economy/AdsVer002.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/DevelopmentKeys.h"
#include "platform/services/Services.h"

namespace {

platform::RewardedVideo& service() { return platform::Services::current().rewardedVideo; }

// Calling an empty std::function throws, so a callback that was not set is skipped.
void run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

// A gameId already set on the component wins over the one from the settings.
void AdsVer002::awake() {
    if (gameId.empty()) gameId = platform::Services::current().settings.adsGameId();
    if (service().supported()) service().initialise(gameId, false);
}

bool AdsVer002::ready() const { return service().supported() && service().initialised(); }

void AdsVer002::update() {
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) ShowAd();
}

void AdsVer002::ShowAd() {
    if (!ready()) {
        HandleShowResult(platform::VideoOutcome::Failed);
        return;
    }
    // The callback holds this, so the component has to live until the outcome arrives.
    service().show(placementId, [this](platform::VideoOutcome result) { HandleShowResult(result); });
}

void AdsVer002::HandleShowResult(platform::VideoOutcome result) {
    switch (result) {
        case platform::VideoOutcome::Failed:
            engine::Log::error("Video failed to show");
            return run(fail);
        case platform::VideoOutcome::Skipped:
            engine::Log::warning("The player skipped the video - DO NOT REWARD!");
            return run(skip);
        case platform::VideoOutcome::Finished:
            return run(sussFull);
    }
}

void AdsVer002::bind(engine::TypeBuilder<AdsVer002>& type) {
    type.field("placementId", &AdsVer002::placementId)
        .field("gameId", &AdsVer002::gameId)
        .method("ShowAd", &AdsVer002::ShowAd);
}
