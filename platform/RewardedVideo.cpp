/*
 * Ends a shown video inside show() itself with the outcome currently set. Parsing an outcome
 * compares the text with name(), so the setting and the journal share one spelling.
 */
#include "platform/RewardedVideo.h"

namespace platform {
namespace {

const char* name(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Finished:
            return "finished";
        case VideoOutcome::Skipped:
            return "skipped";
        case VideoOutcome::Failed:
            return "failed";
    }
    return "";
}

}  // namespace

std::optional<VideoOutcome> RewardedVideo::parseOutcome(std::string_view text) {
    // The match is exact: "skipped" gives Skipped, "Skipped" gives nothing. A new outcome needs a
    // place in this list as well as in name().
    for (auto outcome : {VideoOutcome::Finished, VideoOutcome::Skipped, VideoOutcome::Failed})
        if (text == name(outcome)) return outcome;
    return std::nullopt;
}

void RewardedVideo::initialise(const std::string& gameId, bool testMode) {
    journal_.record("initialise", {gameId, testMode ? "test" : "live"});
    initialised_ = true;
}

void RewardedVideo::show(const std::string& placement, const std::function<void(VideoOutcome)>& finished) {
    journal_.record("show", {placement, name(outcome_)});
    if (finished) finished(outcome_);
}

}  // namespace platform
