#pragma once

#include "platform/Journal.h"
#include "platform/TestIdentity.h"

#include <functional>
#include <string>

namespace platform {

// The phone platforms' own account sign-ins (the iPhone's and Android's): a recording stand-in
// that answers at once with the configured test identity and a SignInToken for it (signed with
// the settings' sign-in key), or with an empty id and token when a test makes the player cancel.
class PlatformSignIn {
public:
    PlatformSignIn(TestIdentity identity, std::string signInKey)
        : journal_("platformSignIn"), identity_(std::move(identity)), key_(std::move(signInKey)) {}

    void signInIphone(const std::function<void(const std::string& userId, const std::string& token)>& done);
    void signInAndroid(
        const std::function<void(const std::string& userId, const std::string& email, const std::string& token)>& done);

    void setOutcome(SignInStatus status) { outcome_ = status; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    TestIdentity identity_;
    std::string key_;
    SignInStatus outcome_ = SignInStatus::SignedIn;
};

}  // namespace platform
