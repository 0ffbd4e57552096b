/*
 * Journals the page or link asked for; a link must pass a check first, and a refused one is
 * journalled under a call name of its own.
 */
#include "platform/LinkOpener.h"

#include "platform/PlatformLog.h"

#include <algorithm>

namespace platform {

void LinkOpener::openStorePage(PlatformKind kind) {
    journal_.record("openStorePage", {kind == PlatformKind::IPhone ? iphone_ : android_});
}

bool LinkOpener::openLink(const std::string& address) {
    bool https = address.rfind("https://", 0) == 0 && address.size() > 8 &&
                 std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (!https) {
        logError("refused to open a link that is not https");
        journal_.record("refusedLink", {address});
        return false;
    }
    journal_.record("openLink", {address});
    return true;
}

}  // namespace platform
