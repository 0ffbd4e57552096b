#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/messaging/MessagingProtocol.h"

namespace platform {

// Makes libsodium ready once per process; every key, handshake and session calls it first.
void ensureSodiumInitialized();

// One connection's sealing after the handshake: every frame is sealed with XChaCha20-Poly1305
// under the key of its direction, its nonce made of the channel and a per-channel counter that
// the frame carries in front. A frame opens only on the channel it was sealed for and only
// once: on the reliable channels ENet delivers each frame once and in order, so the counter
// must be the next one; on the unreliable channel ENet may lose frames but never delivers an
// older one after a newer, so the counter must only grow.
// The two keys of one connection, as the handshake derives them.
struct SessionKeys {
    std::array<std::uint8_t, 32> send{};
    std::array<std::uint8_t, 32> receive{};
};

class SecureSession {
public:
    using Key = std::array<std::uint8_t, 32>;
    static constexpr std::size_t kCounterBytes = 8;
    static constexpr std::size_t kTagBytes = 16;
    static constexpr std::size_t kOverhead = kCounterBytes + kTagBytes;

    enum class Failure { None, Malformed, DoesNotOpen, Replayed, OutOfOrder };
    // The reason in words, for the log line of a dropped session.
    static const char* describe(Failure failure);

    explicit SecureSession(const SessionKeys& keys);
    ~SecureSession();
    // One session, one set of counters: a copy would seal under nonces already used.
    SecureSession(const SecureSession&) = delete;
    SecureSession& operator=(const SecureSession&) = delete;

    std::vector<std::uint8_t> seal(std::uint8_t channel, const std::uint8_t* data, std::size_t size);
    std::vector<std::uint8_t> seal(std::uint8_t channel, const std::vector<std::uint8_t>& frame) {
        return seal(channel, frame.data(), frame.size());
    }
    // The frame's plain bytes into `plain`; on a failure nothing is taken and the counters stay.
    Failure open(std::uint8_t channel, const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& plain);

private:
    Key sendKey_;
    Key receiveKey_;
    std::array<std::uint64_t, protocol::kChannelCount> nextSent_{};
    std::array<std::uint64_t, protocol::kChannelCount> nextReceived_{};
};

}  // namespace platform
