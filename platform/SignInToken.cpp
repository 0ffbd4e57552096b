/*
 * Signs a provider and user id with HMAC-SHA-256 and checks such tokens again. sign draws a fresh
 * nonce and puts its hex text before the MAC; check takes that text from the token, recomputes the
 * MAC and compares. Nothing is kept between the two, so they share only the key and the byte
 * layout that mac() builds.
 */
#include "platform/SignInToken.h"

#include <sodium.h>

#include <array>
#include <cstddef>

#include "platform/SecureRandom.h"

namespace platform {
namespace {

constexpr std::size_t kNonceBytes = 16;

std::string hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing NUL: 16 bytes need 33 characters, and pop_back leaves
    // 32.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

std::string mac(std::string_view key, std::string_view provider, std::string_view userId, std::string_view nonce) {
    // sodium_init may be called repeatedly and is negative only on failure. The empty result is
    // the failure sign that both callers test.
    if (sodium_init() < 0) return {};
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    // Lengths first, so that no two (provider, id, nonce) triples run together alike.
    for (std::string_view part : {provider, userId, nonce}) {
        // Big-endian length: "ab" then "c" and "a" then "bc" join to the same letters, but the
        // first starts with 0,0,0,2 and the second with 0,0,0,1.
        const std::array<unsigned char, 4> length = {
            static_cast<unsigned char>(part.size() >> 24), static_cast<unsigned char>(part.size() >> 16),
            static_cast<unsigned char>(part.size() >> 8), static_cast<unsigned char>(part.size())};
        crypto_auth_hmacsha256_update(&state, length.data(), length.size());
        crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(part.data()), part.size());
    }
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> out{};
    crypto_auth_hmacsha256_final(&state, out.data());
    return hex(out.data(), out.size());
}

}  // namespace

std::string SignInToken::sign(std::string_view key, std::string_view provider, std::string_view userId) {
    if (key.empty() || userId.empty()) return {};
    std::array<std::byte, kNonceBytes> nonce{};
    SecureRandom::fill(nonce);
    const std::string nonceText = hex(reinterpret_cast<const unsigned char*>(nonce.data()), nonce.size());
    const std::string signature = mac(key, provider, userId, nonceText);
    if (signature.empty()) return {};
    return nonceText + "." + signature;
}

bool SignInToken::check(std::string_view key, std::string_view provider, std::string_view userId,
                        std::string_view token) {
    if (key.empty() || userId.empty()) return false;
    const std::size_t dot = token.find('.');
    // The dot must stand at index 32. This also turns away a token without one, as npos differs,
    // and keeps the substr calls below in range.
    if (dot != kNonceBytes * 2) return false;
    // The nonce goes in as hex text, not decoded, exactly as sign passed it.
    const std::string expected = mac(key, provider, userId, token.substr(0, dot));
    const std::string_view given = token.substr(dot + 1);
    // Sizes are compared first because sodium_memcmp reads expected.size() bytes from both sides.
    // Without the empty test, a failed mac() would match a token that ends at its dot.
    return !expected.empty() && given.size() == expected.size() &&
           sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace platform
