#pragma once

#include "platform/Journal.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class VideoOutcome { Finished, Skipped, Failed };

// The rewarded-video advertising service: a recording stand-in. A shown video ends at once with
// the outcome chosen by the setting "rewarded_video_outcome" ("finished", "skipped", "failed"),
// or by a test.
class RewardedVideo {
public:
    explicit RewardedVideo(VideoOutcome outcome = VideoOutcome::Finished) : journal_("ads"), outcome_(outcome) {}

    bool supported() const { return supported_; }
    void initialise(const std::string& gameId, bool testMode);
    void show(const std::string& placement, const std::function<void(VideoOutcome)>& finished);

    void setOutcome(VideoOutcome outcome) { outcome_ = outcome; }
    // A test's platform without the service.
    void setSupported(bool supported) { supported_ = supported; }
    bool initialised() const { return initialised_; }
    static std::optional<VideoOutcome> parseOutcome(std::string_view text);
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    VideoOutcome outcome_;
    bool initialised_ = false;
    bool supported_ = true;
};

}  // namespace platform
