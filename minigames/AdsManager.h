#pragma once
// AdsManager: the runner's rewarded video on the object "AdsManager". A video watched to the end
// gives the play counter one play; a skipped or failed one gives nothing.
#include <string>

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}
namespace platform {
enum class VideoOutcome;
}

class AdsManager : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AdsManager>& type);

    std::string placementId = "rewardedVideo";
    std::string gameId;

    void ShowAd();
    void HandleShowResult(platform::VideoOutcome result);

protected:
    void start() override;
    void update() override;
};
