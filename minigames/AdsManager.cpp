/*
 * Ties the platform's rewarded video service to the play counter in the scene. start prepares the
 * service, ShowAd plays the placement, and the outcome comes back through a callback to
 * HandleShowResult, which is where a play is granted.
 */
#include "minigames/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "minigames/PlayCountCheck.h"
#include "platform/services/Services.h"

void AdsManager::start() {
    platform::RewardedVideo& video = platform::Services::current().rewardedVideo;
    // A gameId already set on the component wins; the settings fill it in when it is empty.
    if (gameId.empty()) gameId = platform::Services::current().settings.adsGameId();
    if (video.supported()) video.initialise(gameId, false);
}

void AdsManager::update() {
    if (engine::Input::hasKeyboard() && engine::DevelopmentKeys::down(engine::KeyCode::Q)) ShowAd();
}

void AdsManager::ShowAd() {
    // The outcome may arrive after this component is gone, so the callback holds a Ref and drops
    // the result when it no longer resolves.
    engine::Ref<AdsManager> me(this);
    platform::Services::current().rewardedVideo.show(placementId, [me](platform::VideoOutcome result) {
        if (AdsManager* ads = me.get()) ads->HandleShowResult(result);
    });
}

void AdsManager::HandleShowResult(platform::VideoOutcome result) {
    switch (result) {
        case platform::VideoOutcome::Finished: {
            // Without the object or its PlayCountCheck component, no play is added.
            engine::GameObject* counter = engine::GameObject::find("PlayCountCheck");
            if (auto* check = counter ? counter->getComponent<PlayCountCheck>() : nullptr) check->AddPlay();
            break;
        }
        case platform::VideoOutcome::Skipped:
            engine::Log::warning("The player skipped the video - DO NOT REWARD!");
            break;
        case platform::VideoOutcome::Failed:
            engine::Log::error("Video failed to show");
            break;
    }
}

void AdsManager::bind(engine::TypeBuilder<AdsManager>& type) {
    type.field("placementId", &AdsManager::placementId)
        .field("gameId", &AdsManager::gameId)
        .method("ShowAd", &AdsManager::ShowAd);
}
