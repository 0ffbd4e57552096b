/*
 * Checks that a signed token is accepted only with the key, provider and id it was made for, and
 * that an empty key signs nothing.
 */
#include "platform/SignInToken.h"

#include <gtest/gtest.h>

#include <string>

using platform::SignInToken;

TEST(SignInToken, ChecksOnlyWhatTheKeySignedForThatProviderAndId) {
    const std::string token = SignInToken::sign("key", SignInToken::kSocial, "user-1");
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(SignInToken::check("key", SignInToken::kSocial, "user-1", token));
    EXPECT_NE(token, SignInToken::sign("key", SignInToken::kSocial, "user-1")) << "each token has its own nonce";

    std::string flipped = token;
    // Picks a digit that differs from the last character, so the text always changes.
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    // The rows vary the accepted call above, so a refusal can be traced to what was changed. The
    // no-id row signs for the empty id itself, and the no-nonce row cuts everything before the
    // first dot.
    struct Case {
        const char* what;
        std::string key, provider, id, token;
    } refused[] = {
        {"another key", "other", SignInToken::kSocial, "user-1", token},
        {"another provider", "key", SignInToken::kApple, "user-1", token},
        {"another id", "key", SignInToken::kSocial, "user-2", token},
        {"a changed signature", "key", SignInToken::kSocial, "user-1", flipped},
        {"no key", "", SignInToken::kSocial, "user-1", token},
        {"no id", "key", SignInToken::kSocial, "", SignInToken::sign("key", SignInToken::kSocial, "")},
        {"no token", "key", SignInToken::kSocial, "user-1", ""},
        {"no nonce", "key", SignInToken::kSocial, "user-1", token.substr(token.find('.'))},
        {"a plain id", "key", SignInToken::kSocial, "user-1", "user-1"},
    };
    for (const Case& c : refused) EXPECT_FALSE(SignInToken::check(c.key, c.provider, c.id, c.token)) << c.what;
    EXPECT_TRUE(SignInToken::sign("", SignInToken::kSocial, "user-1").empty());
}
