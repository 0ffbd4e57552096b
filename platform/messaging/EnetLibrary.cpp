/*
 * Wraps the ENet calls for start-up, peer time-outs and sending one frame.
 */
#include "platform/messaging/EnetLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace platform {

void ensureEnetInitialized() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

void applyPeerTimeout(ENetPeer* peer, std::uint32_t timeoutMs) {
    // The ping interval is a quarter of the period, within bounds, and the limit is what remains:
    // 1000 ms gives a ping every 250 ms and a limit of 750 ms, together the full period.
    const std::uint32_t ping = std::clamp<std::uint32_t>(timeoutMs / 4, 10, ENET_PEER_PING_INTERVAL);
    const std::uint32_t limit = timeoutMs > ping ? timeoutMs - ping : timeoutMs;
    enet_peer_ping_interval(peer, ping);
    // With minimum and maximum equal, elapsed time alone decides, not the number of retries.
    enet_peer_timeout(peer, 0, limit, limit);
}

bool sendFrame(ENetPeer* peer, std::uint8_t channel, const std::vector<std::uint8_t>& bytes, bool reliable) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return false;
    if (enet_peer_send(peer, channel, packet) == 0) return true;
    // A packet ENet did not take is ours to destroy.
    enet_packet_destroy(packet);
    return false;
}

}  // namespace platform
