#pragma once

#include "platform/Settings.h"

#include <string>

namespace platform {

// The local account that the stand-in sign-ins answer with (settings "test_identity_*").
struct TestIdentity {
    std::string id;
    std::string name;
    std::string email;
    // Path of a picture file used as the profile picture; empty for none.
    std::string picture;

    static TestIdentity fromSettings(const Settings& settings) {
        return {settings.testIdentityId(), settings.testIdentityName(), settings.testIdentityEmail(),
                settings.testIdentityPicture()};
    }
};

enum class SignInStatus { SignedIn, Cancelled, Failed };

}  // namespace platform
