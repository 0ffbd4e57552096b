#include "platform/PlatformSignIn.h"

namespace platform {

void PlatformSignIn::signInIphone(const std::function<void(const std::string&)>& done) {
    journal_.record("signInIphone");
    if (done) done(outcome_ == SignInStatus::SignedIn ? identity_.id : std::string());
}

void PlatformSignIn::signInAndroid(const std::function<void(const std::string&, const std::string&)>& done) {
    journal_.record("signInAndroid");
    bool in = outcome_ == SignInStatus::SignedIn;
    if (done) done(in ? identity_.id : std::string(), in ? identity_.email : std::string());
}

}  // namespace platform
