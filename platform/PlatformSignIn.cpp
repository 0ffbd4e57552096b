/*
 * Runs the callback before the sign-in method returns: with the test identity while the outcome is
 * SignedIn, with empty strings for any other outcome. The email goes to the Android callback only.
 */
#include "platform/PlatformSignIn.h"

#include "platform/SignInToken.h"

namespace platform {

void PlatformSignIn::signInIphone(const std::function<void(const std::string&, const std::string&)>& done) {
    journal_.record("signInIphone");
    // Read once, so the id and the token are either both given or both empty.
    const bool in = outcome_ == SignInStatus::SignedIn;
    if (done)
        done(in ? identity_.id : std::string(),
             in ? SignInToken::sign(key_, SignInToken::kApple, identity_.id) : std::string());
}

void PlatformSignIn::signInAndroid(
    const std::function<void(const std::string&, const std::string&, const std::string&)>& done) {
    journal_.record("signInAndroid");
    const bool in = outcome_ == SignInStatus::SignedIn;
    if (done)
        done(in ? identity_.id : std::string(), in ? identity_.email : std::string(),
             in ? SignInToken::sign(key_, SignInToken::kGoogle, identity_.id) : std::string());
}

}  // namespace platform
