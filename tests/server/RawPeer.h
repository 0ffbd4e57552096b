#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <enet/enet.h>

#include "platform/messaging/EnetLibrary.h"
#include "platform/messaging/HostKey.h"
#include "platform/messaging/SecureHandshake.h"
#include "platform/messaging/SecureSession.h"

// A bare ENet connection to the host that sends whatever bytes a test gives it: unsealed, or,
// once it has agreed keys with the host, sealed as a client seals them.
namespace testbed {

class RawPeer {
public:
    using Bytes = std::vector<std::uint8_t>;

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

    // Sends a key offer; `sealed()` once the host's challenge has come back.
    void offerKeys(const platform::HostKey::Bytes& pinned) {
        pinned_ = pinned;
        handshake_ = std::make_unique<platform::ClientHandshake>();
        sendRaw(handshake_->offer(pinned));
    }
    bool sealed() const { return secure_ != nullptr; }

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
                receive(event.channelID, Bytes(event.packet->data, event.packet->data + event.packet->dataLength));
                enet_packet_destroy(event.packet);
            }
        }
        enet_host_flush(host_);
    }

    // Sealed once keys are agreed; every frame as it went out is kept in `sent`.
    void send(const Bytes& bytes, std::uint8_t channel = 0) { sendRaw(seal(bytes, channel), channel); }
    // The frame as `send` would send it next, for a test to alter or hold back.
    Bytes seal(const Bytes& bytes, std::uint8_t channel = 0) {
        if (!secure_) return bytes;
        secure_->add(channel, bytes, SIZE_MAX);
        return secure_->flush().front().second;
    }
    void sendRaw(const Bytes& bytes, std::uint8_t channel = 0) {
        sent.push_back(bytes);
        if (peer_ != nullptr) platform::sendFrame(peer_, channel, bytes, true);
        enet_host_flush(host_);
    }

    bool connected = false;
    bool disconnected = false;
    std::uint32_t disconnectData = 0;
    std::vector<Bytes> frames;  // opened, once sealed
    std::vector<Bytes> sent;

private:
    void receive(std::uint8_t channel, Bytes bytes) {
        if (handshake_) {
            std::string why;
            const auto keys = handshake_->accept(bytes.data(), bytes.size(), pinned_, why);
            handshake_.reset();
            if (keys) secure_ = std::make_unique<platform::SecureSession>(*keys);
            return;
        }
        if (secure_) {
            Bytes plain;
            if (secure_->open(channel, bytes.data(), bytes.size(), plain) != platform::SecureSession::Failure::None)
                return;
            platform::SecureSession::frames(plain, [&](const std::uint8_t* frame, std::size_t length) {
                frames.emplace_back(frame, frame + length);
                return true;
            });
            return;
        }
        frames.push_back(std::move(bytes));
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    platform::HostKey::Bytes pinned_{};
    std::unique_ptr<platform::ClientHandshake> handshake_;
    std::unique_ptr<platform::SecureSession> secure_;
};

}  // namespace testbed
