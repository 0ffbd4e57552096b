/*
 * Plays a social sign-in from a configured identity, writing each request to the journal before
 * answering it. logIn sets signedIn_ from the chosen outcome, and requestProfile and
 * profilePicture give out data only while it is set, so logIn has to come first.
 */
#include "platform/SocialSignIn.h"

#include "platform/SignInToken.h"

#include <fstream>
#include <sstream>

namespace platform {

void SocialSignIn::initialise(const std::function<void()>& done) {
    journal_.record("initialise");
    initialised_ = true;
    if (done) done();
}

void SocialSignIn::activateApp() { journal_.record("activateApp"); }

void SocialSignIn::logIn(const std::vector<std::string>& permissions, const std::function<void(const Result&)>& done) {
    // The access token is made here and handed over, never recorded.
    journal_.record("logIn", permissions);
    Result result;
    result.status = outcome_;
    // Set anew on every call, so a cancelled or failed attempt after a successful one ends the
    // earlier sign-in.
    signedIn_ = outcome_ == SignInStatus::SignedIn;
    if (signedIn_) {
        result.userId = identity_.id;
        result.accessToken = SignInToken::sign(key_, SignInToken::kSocial, identity_.id);
    }
    if (done) done(result);
}

void SocialSignIn::requestProfile(const std::function<void(const Profile&)>& done) {
    journal_.record("requestProfile");
    Profile profile;
    // Otherwise the profile goes out with ok false and empty fields.
    if (signedIn_) profile = {true, identity_.name, identity_.email};
    if (done) done(profile);
}

std::string SocialSignIn::profilePicture(const std::string& userId) {
    journal_.record("profilePicture", {userId});
    if (!signedIn_ || userId != identity_.id || identity_.picture.empty()) return {};
    std::ifstream in(identity_.picture, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened adds nothing, so the result is empty, as for no picture.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace platform
