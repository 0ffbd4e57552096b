#pragma once

#include <string>
#include <string_view>

namespace platform {

// The proof that a sign-in service hands over with a user id. The local sign-in services sign
// the provider's name and the user id with the sign-in key of the settings; the game server
// checks a token with the same key before it trusts the id, so knowing a player's id is not
// enough to log in as that player. Form: 32 hex digits of a random nonce, ".", the
// HMAC-SHA-256 of provider, user id and nonce in hex. Tokens are never logged.
class SignInToken {
public:
    // The providers' names.
    static constexpr const char* kSocial = "social";
    static constexpr const char* kApple = "apple";
    static constexpr const char* kGoogle = "google";

    // Empty when the key is empty: without a key nothing is signed.
    static std::string sign(std::string_view key, std::string_view provider, std::string_view userId);
    // False for an empty key, an empty id or any token this key did not sign for them.
    static bool check(std::string_view key, std::string_view provider, std::string_view userId, std::string_view token);
};

}  // namespace platform
