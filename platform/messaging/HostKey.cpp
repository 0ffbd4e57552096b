/*
 * Makes, parses and prints X25519 key pairs with libsodium; a secret half is enough to restore a
 * pair, because the public half is computed from it.
 */
#include "platform/messaging/HostKey.h"

#include <sodium.h>

#include "platform/messaging/SecureSession.h"

namespace platform {
namespace {

bool fromHex(std::string_view hex, HostKey::Bytes& out) {
    if (hex.size() != 2 * HostKey::kBytes) return false;
    // sodium_hex2bin stops at the first character that is no hex digit, so end must have reached
    // the end of the text as well.
    std::size_t length = 0;
    const char* end = nullptr;
    return sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, &end) == 0 &&
           length == out.size() && end == hex.data() + hex.size();
}

}  // namespace

HostKey HostKey::generate() {
    ensureSodiumInitialized();
    HostKey key;
    crypto_kx_keypair(key.public_.data(), key.secret_.data());
    return key;
}

std::optional<HostKey> HostKey::fromSecretHex(std::string_view hex) {
    ensureSodiumInitialized();
    HostKey key;
    if (!fromHex(hex, key.secret_) || crypto_scalarmult_base(key.public_.data(), key.secret_.data()) != 0)
        return std::nullopt;
    return key;
}

std::optional<HostKey::Bytes> HostKey::publicFromHex(std::string_view hex) {
    Bytes key{};
    if (!fromHex(hex, key)) return std::nullopt;
    return key;
}

std::string HostKey::toHex(const Bytes& bytes) {
    // sodium_bin2hex also writes a terminating NUL: 32 bytes take 65 characters, and pop_back()
    // leaves 64.
    std::string hex(2 * kBytes + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

}  // namespace platform
