#pragma once

#include "platform/Journal.h"

#include <functional>
#include <string>

namespace platform {

enum class ShareOutcome { Shared, Cancelled, Failed };

// The native share sheet: a recording stand-in that answers at once with the chosen outcome
// (shared unless a test changes it).
class ShareSheet {
public:
    ShareSheet() : journal_("share") {}

    void share(const std::string& subject, const std::string& text, const std::function<void(ShareOutcome)>& done);

    void setOutcome(ShareOutcome outcome) { outcome_ = outcome; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    ShareOutcome outcome_ = ShareOutcome::Shared;
};

}  // namespace platform
