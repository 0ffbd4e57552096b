/*
 * Turns passwords into salted slow hashes with libsodium and checks passwords against them. The
 * stored string carries its own salt and cost limits, so verify() works for hashes made at either
 * strength.
 */
#include "server/PasswordHasher.h"

#include <sodium.h>

namespace server {

PasswordHasher::PasswordHasher(Strength strength) : strength_(strength) {
    // Safe to call more than once and from several threads.
    if (sodium_init() < 0) strength_ = Strength::Interactive;
}

std::string PasswordHasher::hash(std::string_view password) const {
    const bool minimum = strength_ == Strength::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    // Fails mostly for want of memory; the empty string returned then matches no password in
    // verify().
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) != 0) return {};
    return out;
}

bool PasswordHasher::verify(std::string_view password, const std::string& stored) const {
    if (stored.empty()) return false;
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
