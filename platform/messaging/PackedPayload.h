#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/messaging/MessagingTypes.h"

namespace platform {

// A payload deflated once to be sent many times: the host's large tables of content that is
// the same for every player, which otherwise went out to each player as some hundred
// datagrams. Pack only what is the same for everyone: the length of a packed frame that
// mixed a secret with text an observer chose could tell that observer about the secret.
struct PackedPayload {
    std::uint32_t size = 0;           // of the payload's encoding
    std::vector<std::uint8_t> bytes;  // that encoding, deflated
};

// The payload packed; null when packing does not make it smaller.
std::shared_ptr<const PackedPayload> packPayload(const EventPayload& payload);
// The encoding a packed payload holds; nothing when `size` is over `limit` or the bytes do not
// inflate to exactly `size` bytes.
std::optional<std::vector<std::uint8_t>> unpackPayload(std::uint32_t size, const std::uint8_t* data, std::size_t length,
                                                       std::size_t limit);

}  // namespace platform
