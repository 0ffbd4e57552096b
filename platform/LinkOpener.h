#pragma once

#include "platform/DeviceFacts.h"
#include "platform/Journal.h"

#include <string>

namespace platform {

// Opens the app's store page or a web link in the browser: a recording stand-in. Only https
// links are opened; anything else is refused.
class LinkOpener {
public:
    LinkOpener(std::string androidStorePage, std::string iphoneStorePage)
        : journal_("links"), android_(std::move(androidStorePage)), iphone_(std::move(iphoneStorePage)) {}

    // The iPhone's store page on the iPhone, the Android store page elsewhere.
    void openStorePage(PlatformKind kind);
    bool openLink(const std::string& address);

    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    std::string android_;
    std::string iphone_;
};

}  // namespace platform
