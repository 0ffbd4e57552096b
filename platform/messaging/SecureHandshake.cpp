/*
 * Derives matching session keys on both ends of a connection from one frame in each direction. A
 * ClientHandshake makes its key pair on construction and sends the public half with `offer`. The
 * host passes that frame to `answerKeyOffer`, which returns its own keys and the challenge to send
 * back. `accept` then has to run on the same ClientHandshake, with the same pinned key, because
 * the host's keys are bound to the pair offered.
 */
#include "platform/messaging/SecureHandshake.h"

#include <sodium.h>

#include <array>

#include "platform/messaging/MessagingProtocol.h"
#include "platform/messaging/WireReader.h"
#include "platform/messaging/WireWriter.h"

namespace platform {
namespace {

using protocol::Kind;
using Key = SecureSession::Key;

// The key types are handed to libsodium as raw pointers, so a size that differed would make it
// read or write past the arrays.
static_assert(HostKey::kBytes == crypto_kx_PUBLICKEYBYTES && HostKey::kBytes == crypto_kx_SECRETKEYBYTES);
static_assert(sizeof(Key) == crypto_kx_SESSIONKEYBYTES);

constexpr std::size_t kFingerprintBytes = crypto_generichash_BYTES_MIN;
// An offer without the fingerprint, as earlier clients send it, and one with it.
constexpr std::size_t kBareOfferBytes = 1 + 2 + HostKey::kBytes;
// With 32-byte keys and a 16-byte fingerprint, a bare offer is 1 + 2 + 32 = 35 bytes, a full one
// 51, and a challenge 33.
constexpr std::size_t kOfferBytes = kBareOfferBytes + kFingerprintBytes;
constexpr std::size_t kChallengeBytes = 1 + HostKey::kBytes;

// One direction's key: the long-term exchange's key, keyed into a hash of the fresh exchange's.
Key combine(const Key& longTerm, const Key& fresh) {
    // The two inputs are not interchangeable: the fresh key is the message and the long-term key
    // is the hash key. Both ends run this same function, so swapping them changes the protocol.
    Key out{};
    crypto_generichash(out.data(), out.size(), fresh.data(), fresh.size(), longTerm.data(), longTerm.size());
    return out;
}

// Receive and send are seen from the calling side. One end's receive key equals the other's send
// key, so the directions must never be mixed here.
SessionKeys combine(const Key& longReceive, const Key& longSend, const Key& freshReceive, const Key& freshSend) {
    SessionKeys keys;
    keys.receive = combine(longReceive, freshReceive);
    keys.send = combine(longSend, freshSend);
    return keys;
}

// Unlike a plain memset, sodium_memzero is not optimized away when the key is not read again.
void wipe(Key& key) { sodium_memzero(key.data(), key.size()); }

std::array<std::uint8_t, kFingerprintBytes> fingerprint(const HostKey::Bytes& publicKey) {
    std::array<std::uint8_t, kFingerprintBytes> out{};
    crypto_generichash(out.data(), out.size(), publicKey.data(), publicKey.size(), nullptr, 0);
    return out;
}

}  // namespace

ClientHandshake::ClientHandshake() {
    ensureSodiumInitialized();
    crypto_kx_keypair(public_.data(), secret_.data());
}

ClientHandshake::~ClientHandshake() { sodium_memzero(secret_.data(), secret_.size()); }

std::vector<std::uint8_t> ClientHandshake::offer(const HostKey::Bytes& pinned) const {
    WireWriter out(Kind::KeyOffer);
    out.u16(protocol::kVersion);
    for (std::uint8_t b : public_) out.u8(b);
    for (std::uint8_t b : fingerprint(pinned)) out.u8(b);
    return out.bytes();
}

std::optional<SessionKeys> ClientHandshake::accept(const std::uint8_t* data, std::size_t size,
                                                   const HostKey::Bytes& pinned, std::string& why) const {
    // The exact size is checked first, which makes both the kind byte and the 32 key bytes after
    // it readable.
    if (size != kChallengeBytes || data[0] != static_cast<std::uint8_t>(Kind::KeyChallenge)) {
        why = "the server's first frame is no key challenge";
        return std::nullopt;
    }
    Key longReceive{}, longSend{}, freshReceive{}, freshSend{};
    // The same client pair enters both exchanges, first against the pinned key, then against the
    // host's fresh one. libsodium returns nonzero for an unacceptable public key, and either
    // failure refuses the challenge.
    const bool ok = crypto_kx_client_session_keys(longReceive.data(), longSend.data(), public_.data(), secret_.data(),
                                                  pinned.data()) == 0 &&
                    crypto_kx_client_session_keys(freshReceive.data(), freshSend.data(), public_.data(), secret_.data(),
                                                  data + 1) == 0;
    std::optional<SessionKeys> keys;
    if (ok) {
        keys = combine(longReceive, longSend, freshReceive, freshSend);
    } else {
        why = "the pinned host key or the server's fresh key is not a usable key";
    }
    // Success and failure both pass here, so the four intermediate keys are wiped either way.
    for (Key* k : {&longReceive, &longSend, &freshReceive, &freshSend}) wipe(*k);
    return keys;
}

bool looksLikeKeyOffer(const std::uint8_t* data, std::size_t size) {
    return (size == kOfferBytes || size == kBareOfferBytes) && data[0] == static_cast<std::uint8_t>(Kind::KeyOffer);
}

OfferedPin offeredPin(const std::uint8_t* data, std::size_t size, const HostKey::Bytes& hostPublic) {
    // A bare offer passes the first test too; the second keeps the comparison below from reading a
    // fingerprint that is not there.
    if (!looksLikeKeyOffer(data, size) || size != kOfferBytes) return OfferedPin::None;
    const auto own = fingerprint(hostPublic);
    return sodium_memcmp(data + kBareOfferBytes, own.data(), own.size()) == 0 ? OfferedPin::ThisHost
                                                                              : OfferedPin::AnotherHost;
}

std::optional<HostHandshake> answerKeyOffer(const std::uint8_t* data, std::size_t size, const HostKey& key,
                                            RefusalCode& code, std::string& why) {
    ensureSodiumInitialized();
    // The default for every refusal below that sets no other code. It also stays set on success,
    // so the caller should read `code` only when nothing is returned.
    code = RefusalCode::ProtocolError;
    if (size == 0 || data[0] != static_cast<std::uint8_t>(Kind::KeyOffer)) {
        // Three bytes are needed because the version is read from bytes 1 and 2, low byte first: 1
        // and 0 give version 1.
        if (size >= 3 && data[0] == static_cast<std::uint8_t>(Kind::Hello)) {
            code = RefusalCode::WrongProtocolVersion;
            why = "an unsealed hello (protocol version " + std::to_string(data[1] | (data[2] << 8)) +
                  "); this host takes sealed sessions only";
        } else {
            why = "no key offer";
        }
        return std::nullopt;
    }
    WireReader in(data + 1, size - 1);
    const std::uint16_t version = in.u16();
    if (!in.ok()) {
        why = "malformed key offer";
        return std::nullopt;
    }
    // Compared before the frame's length, so that an offer of another version with another layout
    // is refused for its version and not as malformed.
    if (version != protocol::kVersion) {
        code = RefusalCode::WrongProtocolVersion;
        why = "protocol version " + std::to_string(version);
        return std::nullopt;
    }
    if (size != kOfferBytes && size != kBareOfferBytes) {
        why = "malformed key offer";
        return std::nullopt;
    }
    // The client's public key follows the kind byte and the two version bytes; the length check
    // above guarantees all of it is present.
    const std::uint8_t* client = data + 3;
    HostKey::Bytes freshPublic{}, freshSecret{};
    crypto_kx_keypair(freshPublic.data(), freshSecret.data());
    Key longReceive{}, longSend{}, freshReceive{}, freshSend{};
    const bool ok = crypto_kx_server_session_keys(longReceive.data(), longSend.data(), key.publicKey().data(),
                                                  key.secretKey().data(), client) == 0 &&
                    crypto_kx_server_session_keys(freshReceive.data(), freshSend.data(), freshPublic.data(),
                                                  freshSecret.data(), client) == 0;
    std::optional<HostHandshake> answer;
    if (ok) {
        answer.emplace();
        answer->keys = combine(longReceive, longSend, freshReceive, freshSend);
        WireWriter out(Kind::KeyChallenge);
        for (std::uint8_t b : freshPublic) out.u8(b);
        answer->challenge = out.bytes();
    } else {
        why = "the client's key is not a usable key";
    }
    // The fresh secret has served its only exchange. Once it is gone, the host's long-term key
    // alone cannot derive these session keys again.
    sodium_memzero(freshSecret.data(), freshSecret.size());
    for (Key* k : {&longReceive, &longSend, &freshReceive, &freshSend}) wipe(*k);
    return answer;
}

}  // namespace platform
