/*
 * Turns the preset outcome into a word for the journal, then passes the outcome itself to the
 * callback before share returns.
 */
#include "platform/ShareSheet.h"

namespace platform {

void ShareSheet::share(const std::string& subject, const std::string& text,
                       const std::function<void(ShareOutcome)>& done) {
    const char* outcome = outcome_ == ShareOutcome::Shared      ? "shared"
                          : outcome_ == ShareOutcome::Cancelled ? "cancelled"
                                                                : "failed";
    journal_.record("share", {subject, text, outcome});
    // The callback may be empty; the share is recorded either way.
    if (done) done(outcome_);
}

}  // namespace platform
