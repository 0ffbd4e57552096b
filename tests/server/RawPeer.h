#pragma once

#include <cstdint>
#include <vector>

#include <enet/enet.h>

#include "platform/messaging/EnetLibrary.h"

// A bare ENet connection to the host that sends whatever bytes a test gives it.
namespace testbed {

class RawPeer {
public:
    explicit RawPeer(std::uint16_t port) {
        platform::ensureEnetInitialized();
        host_ = enet_host_create(nullptr, 1, 3, 0, 0);
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        peer_ = enet_host_connect(host_, &address, 3, 0);
    }
    ~RawPeer() {
        if (peer_ != nullptr && connected) enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(host_);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void service() {
        ENetEvent event;
        while (host_ != nullptr && enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                disconnected = true;
                disconnectData = event.data;
                peer_ = nullptr;
                connected = false;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                frames.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
        }
        enet_host_flush(host_);
    }

    void send(const std::vector<std::uint8_t>& bytes, std::uint8_t channel = 0) {
        if (peer_ != nullptr) platform::sendFrame(peer_, channel, bytes, true);
        enet_host_flush(host_);
    }

    bool connected = false;
    bool disconnected = false;
    std::uint32_t disconnectData = 0;
    std::vector<std::vector<std::uint8_t>> frames;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

}  // namespace testbed
