#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <enet/enet.h>

namespace platform {

// Starts ENet once per process; every client and host calls it before creating an ENet host.
void ensureEnetInitialized();

// Timeouts of one peer: the connection counts as lost once a reliable packet has gone
// unacknowledged for the period; keep-alive pings go out often enough to notice within it.
void applyPeerTimeout(ENetPeer* peer, std::uint32_t timeoutMs);

// Queues one frame for one peer. ENet owns a packet only once it is queued, so a packet
// that could not be queued is destroyed here.
bool sendFrame(ENetPeer* peer, std::uint8_t channel, const std::vector<std::uint8_t>& bytes, bool reliable);

}  // namespace platform
