#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/messaging/MessagingProtocol.h"

namespace platform {

// Makes libsodium ready once per process; every key, handshake and session calls it first.
void ensureSodiumInitialized();

// The two keys of one connection, as the handshake derives them.
struct SessionKeys {
    std::array<std::uint8_t, 32> send{};
    std::array<std::uint8_t, 32> receive{};
};

// One connection's sealing after the handshake: every packet is sealed with XChaCha20-Poly1305
// under the key of its direction, its nonce made of the channel and a per-channel counter that
// the packet carries in front. A packet opens only on the channel it was sealed for and only
// once: on the reliable channels ENet delivers each packet once and in order, so the counter
// must be the next one; on the unreliable channel ENet may lose packets but never delivers an
// older one after a newer, so the counter must only grow.
//
// Sealing costs about as much for one small frame as for a packet of many, so the frames a
// connection sends on one channel until it next hands its traffic to ENet travel as one sealed
// packet, each frame a 32-bit length and its bytes; the channel's order and reliability stay
// ENet's.
class SecureSession {
public:
    using Key = std::array<std::uint8_t, 32>;
    using Packet = std::vector<std::uint8_t>;
    static constexpr std::size_t kCounterBytes = 8;
    static constexpr std::size_t kTagBytes = 16;
    static constexpr std::size_t kOverhead = kCounterBytes + kTagBytes;
    static constexpr std::size_t kLengthBytes = 4;
    // The largest sealed packet that carries frames of up to `maxFrameBytes`; a packet of
    // several frames stays within it too.
    static constexpr std::size_t sealedLimit(std::size_t maxFrameBytes) {
        return maxFrameBytes + kLengthBytes + kOverhead;
    }

    enum class Failure { None, Malformed, DoesNotOpen, Replayed, OutOfOrder };
    // The reason in words, for the log line of a dropped session.
    static const char* describe(Failure failure);

    explicit SecureSession(const SessionKeys& keys);
    ~SecureSession();
    // One session, one set of counters: a copy would seal under nonces already used.
    SecureSession(const SecureSession&) = delete;
    SecureSession& operator=(const SecureSession&) = delete;

    // Adds a frame to the channel's packet. A packet that would grow past `limit` plain bytes
    // is returned first, unsealed, to be sealed and sent before anything else on the channel.
    std::optional<Packet> add(std::uint8_t channel, const std::vector<std::uint8_t>& frame, std::size_t limit);
    bool pending() const;
    // Every channel's gathered frames, unsealed: (channel, plain bytes) in channel order. The
    // gathering and the sealing touch different parts of the session, so one thread may gather
    // while another seals, as long as the packets are sealed in the order they were taken.
    std::vector<std::pair<std::uint8_t, Packet>> take();
    // take(), each packet sealed.
    std::vector<std::pair<std::uint8_t, Packet>> flush();

    // One packet of exactly these plain bytes.
    Packet seal(std::uint8_t channel, const std::uint8_t* data, std::size_t size);
    // The packet's plain bytes into `plain`; on a failure nothing is taken and the counters stay.
    Failure open(std::uint8_t channel, const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& plain);
    // Calls `each` with every frame of an opened packet until it returns false; false when the
    // packet is not a sequence of frames.
    static bool frames(const std::vector<std::uint8_t>& plain,
                       const std::function<bool(const std::uint8_t*, std::size_t)>& each);

private:
    Key sendKey_;
    Key receiveKey_;
    std::array<std::uint64_t, protocol::kChannelCount> nextSent_{};
    std::array<std::uint64_t, protocol::kChannelCount> nextReceived_{};
    std::array<std::vector<std::uint8_t>, protocol::kChannelCount> gathered_;
};

}  // namespace platform
