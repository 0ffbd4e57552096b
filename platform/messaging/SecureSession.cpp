/*
 * Gathers outgoing frames per channel, seals the gathered packets with libsodium, and opens and
 * splits what arrives. Outgoing bytes go through add(), then take() and seal(), or flush(), which
 * does both; incoming packets go through open() and then frames(). Sending and receiving share no
 * state, as each direction has its own key and its own counter per channel. Packets must be sent
 * in the order they were sealed, since the peer's open() compares counters.
 */
#include "platform/messaging/SecureSession.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <sodium.h>

namespace platform {
namespace {

static_assert(SecureSession::kTagBytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(sizeof(SecureSession::Key) == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

using Nonce = std::array<std::uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES>;

// The counter fills bytes 0 to 7, low byte first, the channel goes in byte 8, and the rest stay
// zero: channel 1 with counter 258 gives 02 01, six zeros, then 01. seal() and open() must build
// it alike, or no packet opens.
Nonce nonceOf(std::uint8_t channel, std::uint64_t counter) {
    Nonce nonce{};
    for (std::size_t k = 0; k < SecureSession::kCounterBytes; ++k)
        nonce[k] = static_cast<std::uint8_t>(counter >> (8 * k));
    nonce[SecureSession::kCounterBytes] = channel;
    return nonce;
}

}  // namespace

void ensureSodiumInitialized() {
    static std::once_flag once;
    // sodium_init() returns 1 when the library is already set up, so only a negative result is a
    // failure.
    std::call_once(once, [] {
        // Without it nothing here can be trusted: no random keys, no sealing.
        if (sodium_init() < 0) std::abort();
    });
}

const char* SecureSession::describe(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "opened";
        case Failure::Malformed:
            return "a sealed frame too short or on an unknown channel";
        case Failure::DoesNotOpen:
            return "a frame that does not open (altered, or sealed with another key)";
        case Failure::Replayed:
            return "a replayed frame";
        case Failure::OutOfOrder:
            return "a frame out of order";
    }
    return "unknown";
}

// The counters start at zero, so two sessions given the same send key would repeat nonces.
SecureSession::SecureSession(const SessionKeys& keys) : sendKey_(keys.send), receiveKey_(keys.receive) {
    ensureSodiumInitialized();
}

SecureSession::~SecureSession() {
    sodium_memzero(sendKey_.data(), sendKey_.size());
    sodium_memzero(receiveKey_.data(), receiveKey_.size());
}

// With a limit of 100 and 60 bytes gathered, a frame of 40 would make 60 + 4 + 40 = 104, so the 60
// are returned and the frame starts a new packet of 44. An empty packet takes a frame of any size.
std::optional<SecureSession::Packet> SecureSession::add(std::uint8_t channel, const std::vector<std::uint8_t>& frame,
                                                        std::size_t limit) {
    std::vector<std::uint8_t>& gathered = gathered_.at(channel);
    std::optional<Packet> early;
    if (!gathered.empty() && gathered.size() + kLengthBytes + frame.size() > limit) early = std::exchange(gathered, {});
    for (std::size_t k = 0; k < kLengthBytes; ++k)
        gathered.push_back(static_cast<std::uint8_t>(frame.size() >> (8 * k)));
    gathered.insert(gathered.end(), frame.begin(), frame.end());
    return early;
}

bool SecureSession::pending() const {
    for (const auto& gathered : gathered_)
        if (!gathered.empty()) return true;
    return false;
}

std::vector<std::pair<std::uint8_t, SecureSession::Packet>> SecureSession::take() {
    std::vector<std::pair<std::uint8_t, Packet>> packets;
    for (std::uint8_t channel = 0; channel < protocol::kChannelCount; ++channel) {
        if (!gathered_[channel].empty()) packets.emplace_back(channel, std::exchange(gathered_[channel], {}));
    }
    return packets;
}

std::vector<std::pair<std::uint8_t, SecureSession::Packet>> SecureSession::flush() {
    auto packets = take();
    // seal() builds a new vector before the assignment replaces the plain bytes it reads.
    for (auto& [channel, packet] : packets) packet = seal(channel, packet.data(), packet.size());
    return packets;
}

bool SecureSession::frames(const std::vector<std::uint8_t>& plain,
                           const std::function<bool(const std::uint8_t*, std::size_t)>& each) {
    const auto lengthAt = [&](std::size_t at) {
        std::size_t length = 0;
        for (std::size_t k = 0; k < kLengthBytes; ++k) length |= static_cast<std::size_t>(plain[at + k]) << (8 * k);
        return length;
    };
    // The whole packet is checked first: one that does not read changes nothing.
    if (plain.empty()) return false;
    for (std::size_t at = 0; at < plain.size();) {
        if (plain.size() - at < kLengthBytes) return false;
        const std::size_t length = lengthAt(at);
        at += kLengthBytes;
        // Compared with the bytes left, so a huge length cannot wrap the offset.
        if (length > plain.size() - at) return false;
        at += length;
    }
    for (std::size_t at = 0; at < plain.size();) {
        const std::size_t length = lengthAt(at);
        at += kLengthBytes;
        // Stopping early still returns true, as the packet itself was well formed.
        if (!each(plain.data() + at, length)) break;
        at += length;
    }
    return true;
}

SecureSession::Packet SecureSession::seal(std::uint8_t channel, const std::uint8_t* data, std::size_t size) {
    // The counter moves on before sealing, so the next call on this channel gets another nonce.
    const std::uint64_t counter = nextSent_.at(channel)++;
    std::vector<std::uint8_t> out(kOverhead + size);
    for (std::size_t k = 0; k < kCounterBytes; ++k) out[k] = static_cast<std::uint8_t>(counter >> (8 * k));
    const Nonce nonce = nonceOf(channel, counter);
    // The counter travels in clear, but it is part of the nonce, so a changed one makes the tag
    // check fail.
    crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + kCounterBytes, nullptr, data, size, nullptr, 0, nullptr,
                                               nonce.data(), sendKey_.data());
    return out;
}

SecureSession::Failure SecureSession::open(std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                                           std::vector<std::uint8_t>& plain) {
    // The size check also keeps size - kOverhead from wrapping; exactly 24 bytes can open to an
    // empty plain.
    if (channel >= protocol::kChannelCount || size < kOverhead) return Failure::Malformed;
    std::uint64_t counter = 0;
    for (std::size_t k = 0; k < kCounterBytes; ++k) counter |= static_cast<std::uint64_t>(data[k]) << (8 * k);
    const Nonce nonce = nonceOf(channel, counter);
    std::vector<std::uint8_t> opened(size - kOverhead);
    // Opened first, so that only a frame the peer really sealed can count as replayed.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(opened.data(), nullptr, nullptr, data + kCounterBytes,
                                                   size - kCounterBytes, nullptr, 0, nonce.data(),
                                                   receiveKey_.data()) != 0)
        return Failure::DoesNotOpen;
    std::uint64_t& next = nextReceived_[channel];
    if (counter < next) return Failure::Replayed;
    if (counter > next && protocol::isReliableChannel(channel)) return Failure::OutOfOrder;
    // With next at 5 on an unreliable channel, counter 8 opens and moves next to 9, so 5 to 7
    // count as replayed if they come later.
    next = counter + 1;
    plain = std::move(opened);
    return Failure::None;
}

}  // namespace platform
