#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/HostKey.h"
#include "platform/messaging/MessagingTypes.h"
#include "platform/messaging/SecureSession.h"

namespace platform {

// The key exchange that opens every connection, before the hello. The client offers a fresh
// key pair of its own; the host answers with a fresh one of its own. Each side derives the
// session keys from two `crypto_kx` exchanges: the client's key with the host's long-term key
// (which the client pinned: only the true host can derive them) and with the host's fresh key
// (so that every connection has keys of its own: frames of another connection never open in
// this one, and a host key stolen later does not open recorded traffic). Both frames travel in
// the clear; the hello is the first sealed frame.
class ClientHandshake {
public:
    ClientHandshake();
    ~ClientHandshake();
    ClientHandshake(const ClientHandshake&) = delete;
    ClientHandshake& operator=(const ClientHandshake&) = delete;

    // Kind::KeyOffer, the protocol version, the client's public key and a fingerprint of the
    // host key it pins: a host of another key then says so, and a hello that does not open at
    // the host it was meant for is known to be altered or replayed.
    std::vector<std::uint8_t> offer(const HostKey::Bytes& pinned) const;
    // The session keys from the host's challenge, or nullopt with the reason.
    std::optional<SessionKeys> accept(const std::uint8_t* data, std::size_t size, const HostKey::Bytes& pinned,
                                      std::string& why) const;

private:
    HostKey::Bytes public_{};
    HostKey::Bytes secret_{};
};

struct HostHandshake {
    SessionKeys keys;
    std::vector<std::uint8_t> challenge;  // to send back in the clear
};

// Whether a packet has the kind and size of a key offer of this protocol's layout (whatever
// version it names), with or without the pinned key's fingerprint.
bool looksLikeKeyOffer(const std::uint8_t* data, std::size_t size);

// Which host key a key offer says its client pins, against this host's public key. Offers of
// earlier clients name none.
enum class OfferedPin { None, ThisHost, AnotherHost };
OfferedPin offeredPin(const std::uint8_t* data, std::size_t size, const HostKey::Bytes& hostPublic);

// The host's side of the exchange, from the client's first frame. A refusal names its code and
// the reason; a client of the unsealed protocol is told its protocol version is wrong.
std::optional<HostHandshake> answerKeyOffer(const std::uint8_t* data, std::size_t size, const HostKey& key,
                                            RefusalCode& code, std::string& why);

}  // namespace platform
