#pragma once

#include "platform/Journal.h"
#include "platform/TestIdentity.h"

#include <functional>
#include <string>

namespace platform {

// The phone platforms' own account sign-ins (the iPhone's and Android's): a recording stand-in
// that answers at once with the configured test identity, or with an empty id when a test makes
// the player cancel.
class PlatformSignIn {
public:
    explicit PlatformSignIn(TestIdentity identity) : journal_("platformSignIn"), identity_(std::move(identity)) {}

    void signInIphone(const std::function<void(const std::string& userId)>& done);
    void signInAndroid(const std::function<void(const std::string& userId, const std::string& email)>& done);

    void setOutcome(SignInStatus status) { outcome_ = status; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    TestIdentity identity_;
    SignInStatus outcome_ = SignInStatus::SignedIn;
};

}  // namespace platform
