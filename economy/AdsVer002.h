#pragma once
// AdsVer002 (on the free-gold panel): the rewarded-video service behind three outcome actions.
// A service that is missing or could not be set up reports a failed video, so the panel can
// say so instead of waiting for a video that never comes.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "platform/RewardedVideo.h"

namespace engine {
template <class T> class TypeBuilder;
}

class AdsVer002 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AdsVer002>& type);

    std::string placementId = "rewardedVideo";
    std::function<void()> sussFull;
    std::function<void()> fail;
    std::function<void()> skip;
    std::string gameId;

    // The service is set up and can show a video.
    bool ready() const;
    void ShowAd();
    void HandleShowResult(platform::VideoOutcome result);

protected:
    void awake() override;
    void update() override;
};
