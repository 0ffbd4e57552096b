#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The messaging host's long-term key pair for the key exchange. Clients pin the public half
// (from their settings), so that nobody between them and the host can stand in for it.
class HostKey {
public:
    static constexpr std::size_t kBytes = 32;
    using Bytes = std::array<std::uint8_t, kBytes>;

    static HostKey generate();
    // From the secret half written as 64 hex digits; nullopt for anything else.
    static std::optional<HostKey> fromSecretHex(std::string_view hex);
    // A public key written as 64 hex digits; nullopt for anything else.
    static std::optional<Bytes> publicFromHex(std::string_view hex);
    static std::string toHex(const Bytes& bytes);

    const Bytes& publicKey() const { return public_; }
    const Bytes& secretKey() const { return secret_; }
    std::string publicHex() const { return toHex(public_); }
    std::string secretHex() const { return toHex(secret_); }

private:
    HostKey() = default;

    Bytes public_{};
    Bytes secret_{};
};

}  // namespace platform
