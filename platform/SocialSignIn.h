#pragma once

#include "platform/Journal.h"
#include "platform/TestIdentity.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Social-network sign-in with the profile queries and picture: a recording stand-in that signs
// in as the configured test identity (or cancels or fails, as a test chooses). Its access
// token is a SignInToken signed with the settings' sign-in key, which the game server checks.
// Answers come at once, on the caller's thread.
class SocialSignIn {
public:
    struct Result {
        SignInStatus status = SignInStatus::Failed;
        std::string userId;
        std::string accessToken;
    };
    struct Profile {
        bool ok = false;
        std::string name;
        std::string email;
    };

    SocialSignIn(TestIdentity identity, std::string signInKey)
        : journal_("social"), identity_(std::move(identity)), key_(std::move(signInKey)) {}

    bool initialised() const { return initialised_; }
    void initialise(const std::function<void()>& done);
    void activateApp();
    void logIn(const std::vector<std::string>& permissions, const std::function<void(const Result&)>& done);
    // The signed-in user's name and e-mail.
    void requestProfile(const std::function<void(const Profile&)>& done);
    // The bytes of the user's profile picture; empty when there is none.
    std::string profilePicture(const std::string& userId);

    void setOutcome(SignInStatus status) { outcome_ = status; }
    const Journal& journal() const { return journal_; }
    Journal& journal() { return journal_; }

private:
    Journal journal_;
    TestIdentity identity_;
    std::string key_;
    SignInStatus outcome_ = SignInStatus::SignedIn;
    bool initialised_ = false;
    bool signedIn_ = false;
};

}  // namespace platform
